// The name of the opening in the real window: above the move list as the
// game follows a known line, kept once it leaves it, renewed by a take-back
// and gone with the game; and in the tags of the PGN copied from the game.

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include <QLabel>
#include <QTableView>
#include <QTest>

namespace {

const QLabel* openingLabel(const GameWidget& window)
{
    return window.findChild<QLabel*>(QStringLiteral("openingName"));
}

// What the window shows of the opening; empty when it shows none.
QString shownOpening(const GameWidget& window)
{
    const QLabel* label = openingLabel(window);
    return label && label->isVisible() ? label->text() : QString();
}

}

class OpeningNameTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void nameFollowsTheGameAboveTheMoves();
    void pgnTagsNameTheOpening();
    void anotherOrderOfMovesFindsTheSameName();

private:
    void pressTakeBack();
};

void OpeningNameTest::pressTakeBack()
{
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
}

void OpeningNameTest::nameFollowsTheGameAboveTheMoves()
{
    QVERIFY(startGame());
    const QLabel* label = openingLabel(*m_window);
    QVERIFY(label);
    QCOMPARE(shownOpening(*m_window), QString());

    QVERIFY(play({"e2", "e4", White, Pawn}));
    QTRY_COMPARE(shownOpening(*m_window), QStringLiteral("B00 King's Pawn Game"));
    // Above the list, in the same dock.
    const QTableView* list = moveList(*m_window);
    QCOMPARE(label->parentWidget(), list->parentWidget());
    QVERIFY(label->geometry().bottom() < list->geometry().top());

    QVERIFY(play({"e7", "e5", Black, Pawn}));
    QVERIFY(play({"g1", "f3", White, Knight}));
    QVERIFY(play({"b8", "c6", Black, Knight}));
    QVERIFY(play({"f1", "c4", White, Bishop}));
    QTRY_COMPARE(shownOpening(*m_window), QStringLiteral("C50 Italian Game"));
    QVERIFY(play({"f8", "c5", Black, Bishop}));
    QTRY_COMPARE(shownOpening(*m_window), QStringLiteral("C50 Italian Game: Giuoco Piano"));
    // Out of the known lines the name stays.
    QVERIFY(play({"d1", "e2", White, Queen}));
    QVERIFY(play({"g8", "f6", Black, Knight}));
    QTRY_COMPARE(list->model()->rowCount(), 5);
    QCOMPARE(shownOpening(*m_window), QStringLiteral("C50 Italian Game: Giuoco Piano"));

    // A take-back shows the game on a new record, named from its own moves.
    struct Returned
    {
        const char* square;
        int color;
        int type;
    };
    for (const Returned& piece : {Returned{"g8", Black, Knight}, Returned{"d1", White, Queen}}) {
        pressTakeBack();
        QTRY_VERIFY(board::hasPiece(boardView(*m_window), piece.square, piece.color, piece.type));
        QCOMPARE(shownOpening(*m_window), QStringLiteral("C50 Italian Game: Giuoco Piano"));
    }
    pressTakeBack();
    QTRY_VERIFY(board::hasPiece(boardView(*m_window), "f8", Black, Bishop));
    QCOMPARE(shownOpening(*m_window), QStringLiteral("C50 Italian Game"));

    // A new game has no name until it follows a line.
    QVERIFY(startGame());
    QCOMPARE(shownOpening(*m_window), QString());
    QVERIFY(play({"d2", "d4", White, Pawn}));
    QTRY_COMPARE(shownOpening(*m_window), QStringLiteral("A40 Queen's Pawn Game"));
}

void OpeningNameTest::pgnTagsNameTheOpening()
{
    QVERIFY(startGame());
    QAction* copyPgn = menuAction(*m_window, QStringLiteral("Copy &PGN"));
    QVERIFY(copyPgn);
    // Before any known line, no tag.
    copyPgn->trigger();
    QVERIFY2(!clipboardText().contains(QStringLiteral("[ECO ")), qPrintable(clipboardText()));
    QVERIFY(!clipboardText().contains(QStringLiteral("[Opening ")));

    for (const PlayedMove& move : {PlayedMove{"e2", "e4", White, Pawn}, PlayedMove{"c7", "c5", Black, Pawn},
                                   PlayedMove{"g1", "f3", White, Knight}, PlayedMove{"d7", "d6", Black, Pawn},
                                   PlayedMove{"d2", "d4", White, Pawn}, PlayedMove{"c5", "d4", Black, Pawn},
                                   PlayedMove{"f3", "d4", White, Knight}, PlayedMove{"g8", "f6", Black, Knight},
                                   PlayedMove{"b1", "c3", White, Knight}, PlayedMove{"a7", "a6", Black, Pawn},
                                   PlayedMove{"h2", "h3", White, Pawn}})
        QVERIFY(play(move));
    QTRY_COMPARE(moveList(*m_window)->model()->rowCount(), 7);
    copyPgn->trigger();
    const QString pgn = clipboardText();
    QVERIFY2(pgn.contains(QStringLiteral("[Result \"*\"]\n[ECO \"B90\"]\n"
                                         "[Opening \"Sicilian Defence: Najdorf Variation\"]\n\n1. e4 c5")),
             qPrintable(pgn));
}

void OpeningNameTest::anotherOrderOfMovesFindsTheSameName()
{
    QVERIFY(startGame());
    QVERIFY(play({"e2", "e4", White, Pawn}));
    QVERIFY(play({"e7", "e5", Black, Pawn}));
    QVERIFY(play({"f1", "c4", White, Bishop}));
    QTRY_COMPARE(shownOpening(*m_window), QStringLiteral("C23 Bishop's Opening"));
    QVERIFY(play({"b8", "c6", Black, Knight}));
    QVERIFY(play({"g1", "f3", White, Knight}));
    QTRY_COMPARE(shownOpening(*m_window), QStringLiteral("C50 Italian Game"));
}

REGISTER_QT_TEST(tst_openingname, OpeningNameTest)
#include "tst_openingname.moc"

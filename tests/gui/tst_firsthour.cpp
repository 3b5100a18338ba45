// What a newcomer meets: a real board the right way up, the engine at a
// level they can beat, and a game in progress never thrown away unasked.

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include <QTest>

namespace {

// These tests drive the real window through its menu and commands while m_answerer replies to the
// dialogs it opens. Replies have to be queued before the command that needs them, because a modal
// dialog holds the call until it is closed. The question about discarding is tested from both
// sides: it has to come when moves would be lost, and must not come for a game without moves or
// one that is over. The rest looks at the first board, at a finished game from a file and at the
// filters of the Load dialog.
const QString discardQuestion = QStringLiteral("Discard the game in progress?");

}

class FirstHourTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void discardQuestionGuardsTheGame_data();
    void discardQuestionGuardsTheGame();
    void savedGameMayGo();
    void nothingToLoseNothingAsked();
    void firstBoardIsARealOne();
    void finishedGameIsShownWithoutAskingWhoPlays();
    void loadOffersEveryGameFileFirst();
};

void FirstHourTest::discardQuestionGuardsTheGame_data()
{
    QTest::addColumn<QString>("action");
    // The title of the dialog the action opens next; none for Quit.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("reply");
    const QList<QPair<QString, QString>> actions{{"&New Game", "New Game"},
                                                 {"New Game From Pos&ition…", "New Game From Position"},
                                                 {"&Load", "Load game"},
                                                 {"&Quit", ""}};
    for (const auto& [action, dialog] : actions) {
        // Four actions with two replies each make eight rows. The reply is kept as an int, a type
        // that test data can carry without being registered.
        QTest::addRow("%s, Cancel", qPrintable(action)) << action << dialog << int(QMessageBox::Cancel);
        QTest::addRow("%s, Discard", qPrintable(action)) << action << dialog << int(QMessageBox::Discard);
    }
}

void FirstHourTest::discardQuestionGuardsTheGame()
{
    QFETCH(QString, action);
    QFETCH(QString, dialog);
    QFETCH(int, reply);
    QVERIFY(startGame());
    QVERIFY(play({"e2", "e4", White, Pawn}));
    // The game runs on its own thread; the status shows that it has taken the move, so there is
    // now something to lose when the action is triggered.
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("Black to move"));
    m_answerer->replyToQuestions(QMessageBox::StandardButton(reply));
    QString opened;
    // Quit opens no further dialog, so no answer is queued for it.
    if (!dialog.isEmpty()) {
        // Notes the title and closes the dialog at once, so the row ends without starting another
        // game. After Cancel this is not reached and the title stays empty.
        m_answerer->expect([&opened](QWidget* pModal) {
            opened = pModal->windowTitle();
            static_cast<QDialog*>(pModal)->reject();
        });
    }

    menuAction(*m_window, action)->trigger();

    QCOMPARE(m_answerer->messageTexts(), QStringList{discardQuestion});
    const bool isDiscarded = reply == QMessageBox::Discard;
    // Quit is judged by the window, which closes only after Discard; the other actions by the
    // dialog that opened or did not.
    if (dialog.isEmpty())
        QCOMPARE(m_window->isVisible(), !isDiscarded);
    else
        QTRY_COMPARE(opened, isDiscarded ? dialog : QString());
    if (!isDiscarded) {
        // The game goes on as it was.
        QVERIFY(play({"e7", "e5", Black, Pawn}));
    }
}

void FirstHourTest::savedGameMayGo()
{
    QVERIFY(startGame());
    QVERIFY(play({"e2", "e4", White, Pawn}));
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("Black to move"));
    // Save leads through three dialogs: this reply answers the question, then the two queued
    // answers serve the file dialog and New Game, in that order.
    m_answerer->replyToQuestions(QMessageBox::Save);
    m_answerer->expect(answers::chooseFile(m_folder->filePath(QStringLiteral("savedGames/kept.chess"))));
    m_answerer->expect(answers::choosePlayers({person, person}));

    m_window->newGame();

    QCOMPARE(m_answerer->messageTexts(), QStringList{discardQuestion});
    // Only White has moved, so the file holds a single half move and no " - ".
    QCOMPARE(savedMoves(m_folder->read(QStringLiteral("savedGames/kept.chess"))), QStringLiteral("e2e4"));
    QVERIFY(!m_answerer->hasPendingAnswers());
    // The pawn back on e2 shows that the new game has replaced the one just saved.
    QTRY_VERIFY(board::hasPiece(boardView(*m_window), "e2", White, Pawn));
}

void FirstHourTest::nothingToLoseNothingAsked()
{
    // A game without moves, and a game that is over.
    QVERIFY(startGame());
    // Replaces the game started just above, which has no moves yet.
    QVERIFY(startGame());
    QVERIFY(play({"f2", "f3", White, Pawn}));
    QVERIFY(play({"e7", "e5", Black, Pawn}));
    QVERIFY(play({"g2", "g4", White, Pawn}));
    QVERIFY(play({"d8", "h4", Black, Queen}));
    QTRY_COMPARE(m_answerer->messageTexts(), QStringList{"Black wins by checkmate"});
    QVERIFY(startGame());
    // Still only the announcement of the mate: starting another game after it added no question.
    QCOMPARE(m_answerer->messageTexts(), QStringList{"Black wins by checkmate"});
}

void FirstHourTest::firstBoardIsARealOne()
{
    QVERIFY(startGame());
    const Qt2DDisplay* view = boardView(*m_window);
    QCOMPARE(view->getOrientation(), BoardOrientation::WhiteAtBottom);
    // a1 bottom left, h8 top right, on square squares.
    const QPointF a1 = view->getSquareCenter(board::square("a1"));
    const QPointF h8 = view->getSquareCenter(board::square("h8"));
    // Widget coordinates grow downwards, so the bottom row has the larger y.
    QVERIFY(a1.x() < h8.x() && a1.y() > h8.y());
    QCOMPARE(view->getSquareWidth(), view->getSquareHeight());
}

void FirstHourTest::finishedGameIsShownWithoutAskingWhoPlays()
{
    // An engine could continue a game that were not over.
    QVERIFY(m_folder->write(enginePath, QByteArray()));
    // A complete game, one pair of moves on each line, that ends in mate. Only the file dialog
    // gets an answer below, since no dialog about the players should follow it.
    QVERIFY(m_folder->write(QStringLiteral("savedGames/mate.chess"), "f2f3 - e7e5\ng2g4 - d8h4\n"));
    m_answerer->expect(answers::chooseFile(m_folder->filePath(QStringLiteral("savedGames/mate.chess"))));

    m_window->loadGame();

    QVERIFY(!m_answerer->hasPendingAnswers());
    QTRY_COMPARE(m_answerer->messageTexts(), QStringList{"Black wins by checkmate"});
    // Both sides are shown as "Player" even though an engine was available.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Player vs Player — mate.chess"));
    QTRY_VERIFY(board::hasPiece(boardView(*m_window), "h4", Black, Queen));
}

void FirstHourTest::loadOffersEveryGameFileFirst()
{
    QStringList filters;
    m_answerer->expect([&filters](QWidget* pModal) {
        auto* dialog = qobject_cast<QFileDialog*>(pModal);
        QVERIFY(dialog);
        filters = dialog->nameFilters();
        // Closing the dialog without a file ends loadGame with nothing loaded.
        dialog->reject();
    });

    m_window->loadGame();

    // The first filter is the one a file dialog starts with, so a newcomer sees both kinds of file
    // without changing it.
    QCOMPARE(filters, (QStringList{"Game files (*.chess *.pgn)", "Chess games (*.chess)", "PGN (*.pgn)"}));
}

REGISTER_QT_TEST(tst_firsthour, FirstHourTest)
#include "tst_firsthour.moc"

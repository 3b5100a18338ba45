// The pieces each side has taken and the material ahead, beside the board
// of the real window, for the position it shows: as the game is played,
// under review and after a take-back.

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include <QDockWidget>
#include <QLabel>
#include <QTableView>

namespace {

const QString whitePawn = QStringLiteral("\u2659");
const QString blackPawn = QStringLiteral("\u265F");
const QString whiteKnight = QStringLiteral("\u2658");
const QString blackKnight = QStringLiteral("\u265E");

// What each side's line says, White's first.
QStringList taken(const GameWidget& window)
{
    const auto* white = window.findChild<QLabel*>(QStringLiteral("takenByWhite"));
    const auto* black = window.findChild<QLabel*>(QStringLiteral("takenByBlack"));
    if (!white || !black)
        return {QStringLiteral("(no lines)")};
    return {white->text(), black->text()};
}

bool isShown(const GameWidget& window)
{
    const auto* dock = window.findChild<QDockWidget*>(QStringLiteral("materialDock"));
    return dock && dock->isVisible();
}

}

class MaterialTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void followsTheGameReviewAndTakeBack();
};

void MaterialTest::init()
{
    setUp();
}

void MaterialTest::cleanup()
{
    tearDown();
}

void MaterialTest::followsTheGameReviewAndTakeBack()
{
    QVERIFY(!isShown(*m_window));
    QVERIFY(startGame());
    QVERIFY(isShown(*m_window));
    QCOMPARE(taken(*m_window), (QStringList{"", ""}));

    QVERIFY(play({"e2", "e4", White, Pawn}));
    QVERIFY(play({"d7", "d5", Black, Pawn}));
    QVERIFY(play({"e4", "d5", White, Pawn}));
    QTRY_COMPARE(taken(*m_window), (QStringList{blackPawn + "  +1", ""}));
    QVERIFY(play({"g8", "f6", Black, Knight}));
    QVERIFY(play({"b1", "c3", White, Knight}));
    QVERIFY(play({"f6", "d5", Black, Knight}));
    QTRY_COMPARE(taken(*m_window), (QStringList{blackPawn, whitePawn}));
    QVERIFY(play({"c3", "d5", White, Knight}));
    const QStringList afterKnightTaken{blackKnight + blackPawn + "  +3", whitePawn};
    QTRY_COMPARE(taken(*m_window), afterKnightTaken);
    QVERIFY(play({"d8", "d5", Black, Queen}));
    const QStringList even{blackKnight + blackPawn, whiteKnight + whitePawn};
    QTRY_COMPARE(taken(*m_window), even);

    // A past position under review, then the game again.
    QTableView* list = moveList(*m_window);
    // Under the start position's row.
    const QModelIndex knightTakes = list->model()->index(4, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(knightTakes).center());
    QCOMPARE(taken(*m_window), afterKnightTaken);
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(taken(*m_window), (QStringList{"", ""}));
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(taken(*m_window), even);

    m_window->takeBack();
    // The start position's row and four of moves.
    QTRY_COMPARE(moveList(*m_window)->model()->rowCount(), 5);
    QTRY_COMPARE(taken(*m_window), afterKnightTaken);
}

REGISTER_QT_TEST(tst_material, MaterialTest)
#include "tst_material.moc"

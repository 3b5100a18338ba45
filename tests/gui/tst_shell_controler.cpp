// The person's player: the hand-over of dragged moves from the GUI thread
// to the game thread.

#include "Controlers/QtControler.h"
#include "Game/Game.h"
#include "Game/GameLauncher.h"
#include "Game/MoveText.h"
#include "Game/Rules/ChessRules.h"

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include <QScopeGuard>
#include <QTest>

#include <chrono>
#include <future>
#include <sstream>

using ChessGame = Game<ChessBoard, ChessRules>;
using GameMove = Move<ChessBoard::Coords>;

namespace {

constexpr std::chrono::milliseconds stillBlocked(100);
constexpr std::chrono::milliseconds prompt(5000);

// getMove() on a thread of its own, as the game thread calls it.
std::future<GameMove> askForMove(QtControler& controler)
{
    return std::async(std::launch::async, [&controler] { return controler.getMove(); });
}

QString text(const GameMove& move)
{
    if (!move.m_isValid)
        return QStringLiteral("not valid");
    std::ostringstream stream;
    stream << move;
    return QString::fromStdString(stream.str()) + (move.m_color == White ? " by White" : " by Black");
}

QStringList texts(const std::vector<GameMove>& moves)
{
    QStringList result;
    for (const GameMove& move : moves)
        result.append(text(move));
    return result;
}

// Two people at one board, the game on its own thread, every reported
// move recorded.
struct TwoPeople
{
    TwoPeople() : white(new QtControler()), black(new QtControler()), launcher(&game)
    {
        game.addControler(white);
        game.addControler(black);
        game.addRenderer(&renderer);
        launcher.start();
    }
    ~TwoPeople()
    {
        game.stop();
        launcher.wait();
    }
    // As the view does: every drop goes to both players.
    void drop(const char* move, int color)
    {
        const GameMove played = parseMove(move, color);
        white->moveReceiver(played);
        black->moveReceiver(played);
    }

    ChessGame game;
    QtControler* white;
    QtControler* black;
    RecordingRenderer renderer;
    GameLauncher launcher;
};

}

class ControlerTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsOnlyMovesOfItsSide_data();
    void keepsOnlyMovesOfItsSide();
    void sideWithoutColourKeepsNothing();
    void returnsQueuedMovesInOrder();
    void keepsThePromotionChoice();
    void stopReleasesWaitingGetMove();
    void premoveWaitsForItsTurn();
    void refusedMoveIsConsumed();
    void cancelDropsEveryWaitingMove();
    void cancelledPremoveIsNotPlayed();
    void cancelRacingWithGetMove();
};

void ControlerTest::keepsOnlyMovesOfItsSide_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("expected");
    QTest::newRow("White") << int(White) << QStringLiteral("e2e4 by White");
    QTest::newRow("Black") << int(Black) << QStringLiteral("e7e5 by Black");
}

void ControlerTest::keepsOnlyMovesOfItsSide()
{
    QFETCH(int, side);
    QFETCH(QString, expected);
    QtControler controler;
    controler.setColor(side);
    // The other side's move arrives first; it must not be the one returned.
    controler.moveReceiver(parseMove(side == White ? "e7e5" : "e2e4", 1 - side));
    controler.moveReceiver(parseMove(side == White ? "e2e4" : "e7e5", side));

    std::future<GameMove> move = askForMove(controler);
    QCOMPARE(move.wait_for(prompt), std::future_status::ready);
    QCOMPARE(text(move.get()), expected);

    // Nothing else was kept.
    std::future<GameMove> next = askForMove(controler);
    QCOMPARE(next.wait_for(stillBlocked), std::future_status::timeout);
    controler.stop();
    QCOMPARE(next.wait_for(prompt), std::future_status::ready);
    QCOMPARE(text(next.get()), QStringLiteral("not valid"));
}

void ControlerTest::sideWithoutColourKeepsNothing()
{
    QtControler controler;
    controler.moveReceiver(parseMove("e2e4", White));
    controler.moveReceiver(parseMove("e7e5", Black));

    std::future<GameMove> move = askForMove(controler);
    QCOMPARE(move.wait_for(stillBlocked), std::future_status::timeout);
    controler.stop();
    QCOMPARE(move.wait_for(prompt), std::future_status::ready);
    QVERIFY(!move.get().m_isValid);
}

void ControlerTest::returnsQueuedMovesInOrder()
{
    QtControler controler;
    controler.setColor(White);
    controler.moveReceiver(parseMove("e2e4", White));
    controler.moveReceiver(parseMove("d2d4", White));

    std::future<GameMove> first = askForMove(controler);
    QCOMPARE(first.wait_for(prompt), std::future_status::ready);
    QCOMPARE(text(first.get()), QStringLiteral("e2e4 by White"));
    std::future<GameMove> second = askForMove(controler);
    QCOMPARE(second.wait_for(prompt), std::future_status::ready);
    QCOMPARE(text(second.get()), QStringLiteral("d2d4 by White"));
    controler.stop();
}

void ControlerTest::keepsThePromotionChoice()
{
    QtControler controler;
    controler.setColor(White);
    GameMove promotion = parseMove("a7a8", White);
    promotion.setProperty("promotion", Knight);
    controler.moveReceiver(promotion);

    std::future<GameMove> move = askForMove(controler);
    QCOMPARE(move.wait_for(prompt), std::future_status::ready);
    const GameMove taken = move.get();
    QVERIFY(taken.hasProperty("promotion"));
    QCOMPARE(taken.getProperty("promotion"), int(Knight));
}

void ControlerTest::stopReleasesWaitingGetMove()
{
    QtControler controler;
    controler.setColor(Black);
    std::future<GameMove> waiting = askForMove(controler);
    QCOMPARE(waiting.wait_for(stillBlocked), std::future_status::timeout);

    controler.stop();
    QCOMPARE(waiting.wait_for(prompt), std::future_status::ready);
    QVERIFY(!waiting.get().m_isValid);

    // Once stopped, a player gives no more moves, not even queued ones.
    controler.moveReceiver(parseMove("e7e5", Black));
    std::future<GameMove> after = askForMove(controler);
    QCOMPARE(after.wait_for(prompt), std::future_status::ready);
    QVERIFY(!after.get().m_isValid);
}

void ControlerTest::premoveWaitsForItsTurn()
{
    TwoPeople people;
    QTRY_COMPARE(people.renderer.count(), std::size_t(1));
    // Black drags before White has moved: the move waits for Black's turn.
    people.drop("e7e5", Black);
    people.drop("e2e4", White);

    QTRY_COMPARE(people.renderer.count(), std::size_t(3));
    QCOMPARE(texts(people.renderer.getMoves()),
             (QStringList{"not valid", "e2e4 by White", "e7e5 by Black"}));
}

void ControlerTest::refusedMoveIsConsumed()
{
    TwoPeople people;
    people.drop("e2e5", White);
    QTRY_COMPARE(people.renderer.count(), std::size_t(2));
    // The refused move is gone: the game waits for White's next drop.
    QCOMPARE(people.launcher.wait(100), false);
    QCOMPARE(people.renderer.count(), std::size_t(2));

    people.drop("e2e4", White);
    QTRY_COMPARE(people.renderer.count(), std::size_t(3));
    QCOMPARE(texts(people.renderer.getMoves()), (QStringList{"not valid", "not valid", "e2e4 by White"}));
}

void ControlerTest::cancelDropsEveryWaitingMove()
{
    QtControler controler;
    controler.setColor(White);
    controler.moveReceiver(parseMove("e2e4", White));
    controler.moveReceiver(parseMove("d2d4", White));
    controler.cancelMoves();

    // Neither a dropped move nor a move that is not valid: the next one.
    std::future<GameMove> move = askForMove(controler);
    QCOMPARE(move.wait_for(stillBlocked), std::future_status::timeout);
    controler.moveReceiver(parseMove("g1f3", White));
    QCOMPARE(move.wait_for(prompt), std::future_status::ready);
    QCOMPARE(text(move.get()), QStringLiteral("g1f3 by White"));

    // A cancel does not take away the wake-up of stop().
    controler.moveReceiver(parseMove("c2c4", White));
    controler.stop();
    controler.cancelMoves();
    std::future<GameMove> stopped = askForMove(controler);
    QCOMPARE(stopped.wait_for(prompt), std::future_status::ready);
    QVERIFY(!stopped.get().m_isValid);
}

void ControlerTest::cancelledPremoveIsNotPlayed()
{
    TwoPeople people;
    QTRY_COMPARE(people.renderer.count(), std::size_t(1));
    // Black's move waits for White's; the person takes it back, as the view
    // tells both players.
    people.drop("e7e5", Black);
    people.white->cancelMoves();
    people.black->cancelMoves();
    people.drop("e2e4", White);
    QTRY_COMPARE(people.renderer.count(), std::size_t(2));
    QCOMPARE(people.launcher.wait(100), false);
    QCOMPARE(people.renderer.count(), std::size_t(2));

    people.drop("d7d5", Black);
    QTRY_COMPARE(people.renderer.count(), std::size_t(3));
    QCOMPARE(texts(people.renderer.getMoves()), (QStringList{"not valid", "e2e4 by White", "d7d5 by Black"}));
}

void ControlerTest::cancelRacingWithGetMove()
{
    QtControler controler;
    controler.setColor(White);
    const GameMove waiting = parseMove("e2e4", White);
    const QString last = QStringLiteral("g1f3 by White");
    // The game thread takes moves until the last one, or one not valid.
    std::future<QStringList> taken = std::async(std::launch::async, [&controler, last] {
        QStringList moves;
        do
            moves.append(text(controler.getMove()));
        while (moves.last() != last && moves.last() != QStringLiteral("not valid"));
        return moves;
    });
    auto stopOnFailure = qScopeGuard([&controler] { controler.stop(); });

    // Moves and cancels in quick succession keep the lock busy, so that the
    // game thread often holds the count of a move that a cancel drops before
    // it gets the lock: it must wait again, and still see the last move.
    for (int round = 0; round < 50000; ++round) {
        for (int i = 0; i < 3; ++i)
            controler.moveReceiver(waiting);
        controler.cancelMoves();
    }
    controler.moveReceiver(parseMove("g1f3", White));
    QCOMPARE(taken.wait_for(prompt), std::future_status::ready);
    const QStringList moves = taken.get();
    QCOMPARE(moves.last(), last);
    QVERIFY(moves.count(last) == 1 && moves.count(text(waiting)) == moves.size() - 1);
}

REGISTER_QT_GUILESS_TEST(tst_shell_controler, ControlerTest)
#include "tst_shell_controler.moc"

// The game thread and the game factory: what a launcher reports for each
// way a game can end, and that a stopped game ends its thread at once.

#include "Controlers/QtControler.h"
#include "Game/Game.h"
#include "Game/GameLauncher.h"
#include "Game/MoveText.h"
#include "Game/Rules/ChessRules.h"
#include "GameFactory.h"
#include "QtTestRunner.h"
#include "Renderers/CMove.h"

#include "ScriptedControler.h"
#include "ShellTestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

// The "moves" column carries this type through QVariant, for addColumn() as well as for QFETCH, so
// Qt's meta-type system has to know it before either is used.
Q_DECLARE_METATYPE(std::vector<std::string>)

class LauncherTest : public QObject
{
    Q_OBJECT

private slots:
    void chessHasTwoPlayers();
    void gameWithOnePlayerReportsNothing();
    void reportsHowTheGameEnded_data();
    void reportsHowTheGameEnded();
    void stoppedGameEndsItsThreadAtOnce();
};

void LauncherTest::chessHasTwoPlayers()
{
    // Asks once with the named constant and once with the plain number 0; both must give two
    // players.
    QCOMPARE(GameFactory::getPlayerCount(GameFactory::chess), 2);
    QCOMPARE(GameFactory::getPlayerCount(0), 2);
}

// A game with a single player has to finish its thread unaided, as no stop() is called here, and
// leave all three signals unsent.
void LauncherTest::gameWithOnePlayerReportsNothing()
{
    ChessGame game;
    game.addControler(new ScriptedControler({"e2e4"}));
    // Held by pointer so that the test can delete it before reading the spies. Being declared
    // after the game, it is also destroyed before it when a failed check returns early.
    auto launcher = std::make_unique<GameLauncher>(&game);
    QSignalSpy draws(launcher.get(), &GameLauncher::gameDraw);
    QSignalSpy victories(launcher.get(), &GameLauncher::gameVictory);
    QSignalSpy ends(launcher.get(), &GameLauncher::gameEnded);

    launcher->start();
    QVERIFY(launcher->wait(5000));
    launcher.reset();
    QCOMPARE(draws.count(), 0);
    QCOMPARE(victories.count(), 0);
    QCOMPARE(ends.count(), 0);
}

// Each row lists the moves in playing order, White's first. Winners are colour numbers, 0 for
// White and 1 for Black, and the first field of the end is the side whose turn it would be: after
// the seven moves of the scholar's mate that is Black, after the four of the fool's mate White.
void LauncherTest::reportsHowTheGameEnded_data()
{
    QTest::addColumn<std::vector<std::string>>("moves");
    QTest::addColumn<int>("draws");
    QTest::addColumn<QList<int>>("winners");
    // How the game ended, as gameEnded() tells it; none when it is not sent.
    QTest::addColumn<GameState>("end");

    // The starting position stands on the board before the first move, after the fourth and after
    // the eighth, which makes the third occurrence and one draw.
    QTest::newRow("knights shuffle back and forth")
        << std::vector<std::string>{"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"} << 1 << QList<int>{}
        << GameState{White, false, -1, GameEnd::Repetition};
    QTest::newRow("fool's mate") << std::vector<std::string>{"f2f3", "e7e5", "g2g4", "d8h4"} << 0 << QList<int>{1}
                                 << GameState{White, true, Black, GameEnd::Checkmate};
    QTest::newRow("scholar's mate") << std::vector<std::string>{"e2e4", "e7e5", "f1c4", "b8c6", "d1h5", "g8f6", "h5f7"}
                                    << 0 << QList<int>{0} << GameState{Black, true, White, GameEnd::Checkmate};
    // The queen's shuffle between e7 and h4 ends in mate: a win, not also a draw.
    QTest::newRow("mate on a shuffle")
        << std::vector<std::string>{"a2a3", "e7e5", "a3a4", "d8e7", "g2g4", "e7h4", "b2b3", "h4e7", "f2f3", "e7h4"} << 0
        << QList<int>{1} << GameState{White, true, Black, GameEnd::Checkmate};
    // Both scripts run out after one move each. The default GameState is not over, so the test
    // expects no gameEnded() at all.
    QTest::newRow("unfinished game") << std::vector<std::string>{"e2e4", "e7e5"} << 0 << QList<int>{} << GameState{};
}

void LauncherTest::reportsHowTheGameEnded()
{
    QFETCH(std::vector<std::string>, moves);
    QFETCH(int, draws);
    QFETCH(QList<int>, winners);
    QFETCH(GameState, end);

    ChessGame game;
    addScriptedSides(game, moves);
    auto launcher = std::make_unique<GameLauncher>(&game);
    // The spies are connected before start(), so that a short game cannot end unobserved.
    QSignalSpy drawSpy(launcher.get(), &GameLauncher::gameDraw);
    QSignalSpy victorySpy(launcher.get(), &GameLauncher::gameVictory);
    QSignalSpy endSpy(launcher.get(), &GameLauncher::gameEnded);

    launcher->start();
    QVERIFY(launcher->wait(5000));
    // Deleting the launcher joins its thread: what it recorded is ours now.
    launcher.reset();
    QCOMPARE(drawSpy.count(), draws);
    QList<int> reportedWinners;
    // Each entry of the spy is the argument list of one emission. Collecting them all catches a
    // second victory as well as a wrong winner.
    for (const QList<QVariant>& arguments : victorySpy)
        reportedWinners.append(arguments.at(0).toInt());
    QCOMPARE(reportedWinners, winners);
    if (end.isOver()) {
        QCOMPARE(endSpy.count(), 1);
        QCOMPARE(endSpy.at(0).at(0).value<GameState>(), end);
    } else {
        QCOMPARE(endSpy.count(), 0);
    }
}

// Black never gets a move, so the game thread is blocked in Black's getMove() when stop() is
// called, and only that call can end it.
void LauncherTest::stoppedGameEndsItsThreadAtOnce()
{
    ChessGame game;
    auto* white = new QtControler();
    game.addControler(white);
    game.addControler(new QtControler());
    RecordingRenderer renderer;
    game.addRenderer(&renderer);
    auto launcher = std::make_unique<GameLauncher>(&game);
    QSignalSpy draws(launcher.get(), &GameLauncher::gameDraw);
    QSignalSpy victories(launcher.get(), &GameLauncher::gameVictory);
    QSignalSpy ends(launcher.get(), &GameLauncher::gameEnded);
    launcher->start();
    white->moveReceiver(parseMove("e2e4", White));
    // The set-up and White's move have been reported: the game waits for Black.
    QTRY_COMPARE(renderer.count(), std::size_t(2));

    game.stop();
    QVERIFY(launcher->wait(5000));
    launcher.reset();
    // Being stopped is no result: neither a draw, a victory nor an end may be reported.
    QCOMPARE(draws.count(), 0);
    QCOMPARE(victories.count(), 0);
    QCOMPARE(ends.count(), 0);
}

REGISTER_QT_GUILESS_TEST(tst_shell_launcher, LauncherTest)
#include "tst_shell_launcher.moc"

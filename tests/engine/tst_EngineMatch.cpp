// GNU Chess against itself through the real game loop and the real
// bridge: every move the engine plays must pass our rules.

#include "EngineTestSupport.h"
#include "QtTestRunner.h"
#include "RecordingRenderer.h"

#include "Game/Game.h"
#include "Game/MoveText.h"
#include "Game/Rules/ChessRules.h"

#include <QDir>
#include <QTest>

namespace
{
// Enough moves to end the wait; a game still running at this point counts as passed.
constexpr int wantedHalfMoves = 200;
// The least a game must reach if it stops without a winner or a draw.
constexpr int requiredHalfMoves = 60;

using ChessGame = Game<ChessBoard, ChessRules>;

// The moves the game showed, accepted or refused, past the first showing,
// which only sets the board up.
QStringList movesShown(const RecordingRenderer& recorder, bool isAccepted)
{
    // Index 0 is the first showing, so the loop starts at 1; with an empty record it does not run
    // at all.
    const std::vector<RecordingRenderer::GameMove> moves = recorder.getMoves();
    QStringList texts;
    for (std::size_t i = 1; i < moves.size(); ++i) {
        if (moves[i].m_isValid == isAccepted)
            texts.append(QString::fromStdString(writeMove(moves[i])));
    }
    return texts;
}
}

class TestEngineMatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyEngineMovePassesOurRules_data();
    void everyEngineMovePassesOurRules();
};

void TestEngineMatch::initTestCase()
{
    DebugLog::install();
    // A failure in initTestCase() makes Qt Test skip the other tests, so a missing engine gives
    // this one message instead of a timeout in every row.
    QVERIFY2(QtGNUChessControler::isEngineAvailable(),
             qPrintable("no engine at " + QString::fromLatin1(QtGNUChessControler::enginePath) + " in " +
                        QDir::currentPath() + ": build the target gnuchess-bridge"));
}

// Each thinking time leads the engine into another game.
void TestEngineMatch::everyEngineMovePassesOurRules_data()
{
    QTest::addColumn<QByteArray>("moveTime");
    QTest::newRow("10 ms") << QByteArray("10");
    QTest::newRow("25 ms") << QByteArray("25");
    QTest::newRow("40 ms") << QByteArray("40");
}

void TestEngineMatch::everyEngineMovePassesOurRules()
{
    QFETCH(QByteArray, moveTime);
    // Set before startEngine(), so that a process started there inherits it. It stays set until
    // the next row overwrites it.
    qputenv("SIXTYFOUR_MOVE_TIME_MS", moveTime);
    ChessGame game;
    FailureLog failures;
    for (int side = 0; side < 2; ++side) {
        auto* pEngine = new QtGNUChessControler;
        // Both engines report to the same log, and each is watched before it starts.
        failures.watch(*pEngine);
        pEngine->startEngine();
        game.addControler(pEngine);
    }
    RecordingRenderer recorder;
    game.addRenderer(&recorder);
    {
        GameRun run(game);
        // Stops at whichever comes first: the end of the game, enough moves, a refused move or a
        // failure. The last two only end the wait early; the checks below report them. None within
        // 90 seconds fails here.
        QTRY_VERIFY_WITH_TIMEOUT(run.isDone() || movesShown(recorder, true).size() >= wantedHalfMoves ||
                                     !movesShown(recorder, false).isEmpty() || !failures.reasons().isEmpty(),
                                 90000);
    }
    // Read after the block has ended the run, so the list no longer grows while it is checked.
    const QStringList accepted = movesShown(recorder, true);
    const bool isOver = game.hasWinner() || game.isDraw();
    qInfo() << "Half-moves played:" << accepted.size() << (isOver ? "(game over)" : "") << accepted.join(' ');
    QVERIFY2(failures.reasons().isEmpty(), qPrintable(failures.reasons().join('\n') + "\nafter " + accepted.join(' ') +
                                                      "\nlast messages:\n" + DebugLog::lastMessages(30).join('\n')));
    QVERIFY2(movesShown(recorder, false).isEmpty(),
             qPrintable("refused engine moves: " + movesShown(recorder, false).join(' ') + " after " + accepted.join(' ')));
    // A short game is fine if it was decided or drawn. One that just stopped, say after 40
    // half-moves, fails.
    QVERIFY(isOver || accepted.size() >= requiredHalfMoves);
}

REGISTER_QT_GUILESS_TEST(tst_EngineMatch, TestEngineMatch)
#include "tst_EngineMatch.moc"

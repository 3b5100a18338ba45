// Every position of a game analysed in turn, over a device in memory: the
// positions sent one after the other, the scores turned to White's side,
// and an analysis cancelled, failed or met by a silent engine.

#include "MemoryEngine.h"

#include "Controlers/QtGameAnalyser.h"
#include "Game/Boards/ChessBoard.h"
#include "Game/FenWriter.h"
#include "QtTestRunner.h"

#include <QTest>

#include <memory>

namespace
{
// One game at three successive half-moves: White to move, Black to move after e2e4, White to move
// again after e7e5. The order counts, because sentFor() indexes this array for the text expected
// of each step.
const char* const fens[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1",
    "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2",
};

// Parses the texts in array order, so that the position at index i is the one whose commands
// sentFor(i) spells out.
std::vector<FenPosition> threePositions()
{
    std::vector<FenPosition> positions;
    for (const char* fen : fens) {
        FenPosition position;
        std::string error;
        readFen(fen, position, error);
        positions.push_back(position);
    }
    return positions;
}

// What the analyser told, in order: "progress 1/3", "scores +0.20 −0.30 | e2e4 e7e5", "failed: REASON".
class AnalyserLog : public QObject
{
public:
    // The three signals append to one list, so comparing it checks their order and number as well
    // as their content. A signal sent twice, or a finish after a failure, would show as an extra
    // entry.
    explicit AnalyserLog(QtGameAnalyser& analyser)
    {
        connect(&analyser, &QtGameAnalyser::progressed, this,
                [this](int done, int total) { told.append(QString("progress %1/%2").arg(done).arg(total)); });
        connect(&analyser, &QtGameAnalyser::finished, this,
                [this](const std::vector<WhiteScore>& scores, const std::vector<std::string>& bestMoves) {
                    QStringList words{"scores"};
                    for (const WhiteScore& score : scores)
                        words.append(QString::fromStdString(writeScore(score)));
                    // The bar parts the scores from the moves, and an empty move is written "-",
                    // so that a position without a best move keeps its place in the line.
                    words.append("|");
                    for (const std::string& move : bestMoves)
                        words.append(move.empty() ? QString("-") : QString::fromStdString(move));
                    told.append(words.join(' '));
                });
        connect(&analyser, &QtGameAnalyser::failed, this,
                [this](const QString& reason) { told.append("failed: " + reason); });
    }

    QStringList told;
};

// The analyser is given parsed positions, not text, so this matches only if the FEN it sends is
// the same, character for character, as the one read. The 250 is the time the tests pass to
// analyse().
QByteArray sentFor(int index)
{
    return QByteArray("position fen ") + fens[index] + "\ngo movetime 250\n";
}
}

class TestGameAnalyser : public QObject
{
    Q_OBJECT

private slots:
    void analysesEachPositionInTurn()
    {
        MemoryEngineLog log;
        auto factory = std::make_unique<MemoryEngineFactory>(log);
        // The factory is moved into the analyser below, so a plain pointer is kept to make the
        // engine speak. It must not be used once the analyser is gone.
        MemoryEngineFactory* pFactory = factory.get();
        QtGameAnalyser analyser(std::move(factory), "Fake");
        AnalyserLog told(analyser);
        analyser.analyse(threePositions(), 250);
        QVERIFY(analyser.isAnalysing());
        pFactory->engine().say("uciok\n");
        // Only the first position is out at this point: the second is held back until the engine
        // has given its best move for the first.
        QCOMPARE(log.received, "uci\n" + sentFor(0));
        // Both lines arrive in one piece. The score is kept from the info line and "bestmove"
        // closes the position. White is to move, so 20 centipawns stay +0.20.
        pFactory->engine().say("info depth 12 score cp 20 pv e2e4 e7e5\nbestmove e2e4 ponder e7e5\n");
        QCOMPARE(log.received, "uci\n" + sentFor(0) + sentFor(1));
        // Black to move: the engine's +0.30 is Black's.
        pFactory->engine().say("info depth 12 score cp 30 pv e7e5\nbestmove e7e5\n");
        // Nothing said of the last position: it is taken to stand as the one before.
        pFactory->engine().say("bestmove (none)\n");
        QCOMPARE(told.told, (QStringList{"progress 1/3", "progress 2/3", "progress 3/3",
                                         "scores +0.20 \u22120.30 \u22120.30 | e2e4 e7e5 -"}));
        QVERIFY(!analyser.isAnalysing());
        QCOMPARE(log.retired, 1);
    }

    void tellsNothingOnceCancelled()
    {
        MemoryEngineLog log;
        auto factory = std::make_unique<MemoryEngineFactory>(log);
        MemoryEngineFactory* pFactory = factory.get();
        QtGameAnalyser analyser(std::move(factory), "Fake");
        AnalyserLog told(analyser);
        analyser.analyse(threePositions(), 250);
        // The handshake and the whole first answer come at once, so cancel() falls while the
        // second position is being analysed.
        pFactory->engine().say("uciok\ninfo depth 3 score cp 20 pv e2e4\nbestmove e2e4\n");
        analyser.cancel();
        QVERIFY(!analyser.isAnalysing());
        QCOMPARE(log.retired, 1);
        // The retired engine still answers and then ends. Neither may add a progress, a score or a
        // failure to what was told before the cancel.
        pFactory->engine().say("info depth 3 score cp 30 pv e7e5\nbestmove e7e5\n");
        pFactory->end("Fake has stopped (exit code 0).");
        QCOMPARE(told.told, QStringList{"progress 1/3"});
    }

    void failsOnceWhenTheEngineIsLost()
    {
        MemoryEngineLog log;
        auto factory = std::make_unique<MemoryEngineFactory>(log);
        MemoryEngineFactory* pFactory = factory.get();
        QtGameAnalyser analyser(std::move(factory), "Fake");
        AnalyserLog told(analyser);
        analyser.analyse(threePositions(), 250);
        // The first position is complete, so the engine is lost during the second. The mate score
        // already found is not handed out: the failure takes the place of the scores.
        pFactory->engine().say("uciok\ninfo depth 3 score mate 2 pv e2e4\nbestmove e2e4\n");
        pFactory->end("Fake has stopped: it crashed.");
        QCOMPARE(told.told, (QStringList{"progress 1/3", "failed: Fake has stopped: it crashed."}));
        QVERIFY(!analyser.isAnalysing());
    }
};

REGISTER_QT_TEST(tst_GameAnalyser, TestGameAnalyser)
#include "tst_GameAnalyser.moc"

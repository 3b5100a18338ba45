// Analysing positions with a UCI engine over a device in memory: what is
// sent and when, what is made of the engine's lines, that a search given up
// is not heard of again, that a flood of lines is told at most ten times a
// second, and how a timed analysis and a lost engine end.

#include "MemoryEngine.h"

#include "Controlers/QtUciAnalyser.h"
#include "Game/Boards/ChessBoard.h"
#include "QtTestRunner.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Plays the engine's part by script: a test feeds text through the factory's engine, then compares
// what the analyser wrote to the log, what getAnalysis() holds and what its signals carried. The
// engine is spoken to only after a first analyse(), and the position goes out only after "uciok",
// so ReadyEngine takes those two steps for the tests about later behaviour. Analyses are compared
// as text, which linesOf() makes from the evaluations. The last test needs no engine and checks
// the parsing and wording of scores directly.
Q_DECLARE_METATYPE(UciAnalysis)

namespace
{
const QByteArray startFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// The position after e2e4 with Black to move, so a reply such as c7c5 can belong only to this one
// and not to startFen.
const QByteArray otherFen = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";

// Writes the parsed lines back as text, so a failed comparison shows readable words. Fields
// outside the evaluation drop out: "info depth 8 seldepth 7 multipv 1 score cp 26 nodes 5791 ..."
// comes back as "depth 8 score cp 26 pv g1f3 g8f6". The calls that pass strings use another
// overload, which gives bytes.
QStringList linesOf(const UciAnalysis& analysis)
{
    QStringList lines;
    for (const EngineEvaluation& line : analysis.lines)
        lines.append(QString::fromStdString(writeEngineEvaluation(line)));
    return lines;
}

// An analyser of three lines over an engine in memory that has said "uciok".
struct ReadyEngine
{
    // Leaves an endless search of startFen running and the log empty. A test that calls analyse()
    // again therefore gives up this search first, and has its "bestmove" to account for.
    ReadyEngine()
    {
        auto factory = std::make_unique<MemoryEngineFactory>(log);
        pFactory = factory.get();
        analyser = std::make_unique<QtUciAnalyser>(std::move(factory), "Fake", 3);
        analyser->analyse(startFen);
        pFactory->engine().say("id name Fake\nuciok\n");
        log.received.clear();
    }

    // Declared before the analyser, so destroyed after it: the factory the analyser owns still has
    // a log while the analyser is torn down.
    MemoryEngineLog log;
    // Not owned: the factory is moved into the analyser, so this pointer is good only as long as
    // the analyser keeps it.
    MemoryEngineFactory* pFactory = nullptr;
    std::unique_ptr<QtUciAnalyser> analyser;
};
}

// Defined in a source file with Q_OBJECT, which is why the moc output is included at the end.
class TestUciAnalyser : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy records arguments by their registered type, so this must run before the first spy
    // on a signal carrying a UciAnalysis.
    void initTestCase() { qRegisterMetaType<UciAnalysis>(); }

    void sendsThePositionOnceTheEngineIsReady()
    {
        MemoryEngineLog log;
        auto factory = std::make_unique<MemoryEngineFactory>(log);
        MemoryEngineFactory* pFactory = factory.get();
        QtUciAnalyser analyser(std::move(factory), "Fake", 3);
        analyser.analyse(startFen);
        // Only the last position asked for before the engine is ready is searched.
        analyser.analyse(otherFen);
        QCOMPARE(log.received, QByteArray("uci\n"));
        pFactory->engine().say("id name Fake\noption name MultiPV type spin default 1 min 1 max 500\n");
        // Naming itself and listing options does not make the engine ready; only "uciok" releases
        // the waiting position.
        QCOMPARE(log.received, QByteArray("uci\n"));
        pFactory->engine().say("uciok\n");
        QCOMPARE(log.received, linesOf({"uci", "setoption name MultiPV value 3", "position fen " + otherFen,
                                        "go infinite"}));
        log.received.clear();
        analyser.analyse(startFen, 300);
        // A new request does not wait for the old search's "bestmove": "stop" and the new position
        // go out together. MultiPV is not set again, and the time given turns "go infinite" into
        // "go movetime 300".
        QCOMPARE(log.received, linesOf({"stop", "position fen " + startFen, "go movetime 300"}));
        analyser.stop();
        // Compares just the last five bytes, leaving open what stop() sends ahead of "quit".
        QCOMPARE(log.received.right(5), QByteArray("quit\n"));
        QCOMPARE(log.retired, 1);
        QVERIFY(!analyser.isRunning());
    }

    void asksForOneLineWithoutSettingAnOption()
    {
        MemoryEngineLog log;
        auto factory = std::make_unique<MemoryEngineFactory>(log);
        MemoryEngineFactory* pFactory = factory.get();
        QtUciAnalyser analyser(std::move(factory), "Fake");
        analyser.analyse(startFen);
        pFactory->engine().say("uciok\n");
        QCOMPARE(log.received, linesOf({"uci", "position fen " + startFen, "go infinite"}));
    }

    // In the last two columns, -1 means that the engine has reported no such figure.
    void readsWhatTheEngineSays_data()
    {
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<qlonglong>("nodes");
        QTest::addColumn<qlonglong>("speed");

        QTest::newRow("one line") << QStringList{"info depth 8 seldepth 7 multipv 1 score cp 26 nodes 5791 nps "
                                                 "206821 time 28 pv g1f3 g8f6"}
                                  << QStringList{"depth 8 score cp 26 pv g1f3 g8f6"} << 5791LL << 206821LL;
        // ReadyEngine asks for three lines, so multipv 4 is dropped.
        QTest::newRow("three lines, a fourth not asked for")
            << QStringList{"info depth 9 multipv 1 score cp 30 pv e2e4", "info depth 9 multipv 2 score cp 20 pv d2d4",
                           "info depth 9 multipv 3 score mate -4 pv a2a4", "info depth 9 multipv 4 score cp 5 pv h2h4"}
            << QStringList{"depth 9 score cp 30 pv e2e4", "depth 9 multipv 2 score cp 20 pv d2d4",
                           "depth 9 multipv 3 score mate -4 pv a2a4"}
            << -1LL << -1LL;
        QTest::newRow("a line with a gap before it")
            << QStringList{"info depth 9 multipv 2 score cp 20 pv d2d4", "info depth 9 multipv 1 score cp 30 pv e2e4"}
            << QStringList{"depth 9 score cp 30 pv e2e4"} << -1LL << -1LL;
        QTest::newRow("a deeper best line, the others kept")
            << QStringList{"info depth 9 multipv 1 score cp 30 pv e2e4", "info depth 9 multipv 2 score cp 20 pv d2d4",
                           "info depth 10 multipv 1 score cp 41 pv d2d4 d7d5"}
            << QStringList{"depth 10 score cp 41 pv d2d4 d7d5", "depth 9 multipv 2 score cp 20 pv d2d4"} << -1LL
            << -1LL;
        // The exact 45 replaces the bound of 49 at the same depth, but the later bound of 60 does
        // not replace it, even at depth 12. The node count of that refused line is still taken,
        // hence 900.
        QTest::newRow("a bound kept only without an exact score")
            << QStringList{"info depth 11 score cp 49 lowerbound pv b5a4", "info depth 11 score cp 45 pv b5a4 g8f6",
                           "info depth 12 score cp 60 upperbound nodes 900 pv b5a4"}
            << QStringList{"depth 11 score cp 45 pv b5a4 g8f6"} << 900LL << -1LL;
        QTest::newRow("progress without a score, text and noise")
            << QStringList{"info depth 5 score cp 10 pv e2e4", "info nodes 120000 nps 2000000 time 60",
                           "info currmove e2e4 currmovenumber 1", "info string score cp 999 pv a2a3",
                           "readyok", "Illegal move", "info depth x score cp 900"}
            << QStringList{"depth 5 score cp 10 pv e2e4"} << 120000LL << 2000000LL;
    }

    void readsWhatTheEngineSays()
    {
        QFETCH(QStringList, said);
        QFETCH(QStringList, lines);
        QFETCH(qlonglong, nodes);
        QFETCH(qlonglong, speed);
        ReadyEngine engine;
        engine.pFactory->engine().say(linesOf(said));
        // Read without waiting for a signal: the analysis is up to date as soon as say() returns,
        // though updated() may come later.
        QCOMPARE(linesOf(engine.analyser->getAnalysis()), lines);
        QCOMPARE(engine.analyser->getAnalysis().progress.nodes, nodes);
        QCOMPARE(engine.analyser->getAnalysis().progress.nodesPerSecond, speed);
    }

    void ignoresTheSearchItGaveUp()
    {
        ReadyEngine engine;
        QSignalSpy updates(engine.analyser.get(), &QtUciAnalyser::updated);
        engine.pFactory->engine().say("info depth 12 score cp 30 pv e2e4\n");
        engine.analyser->analyse(otherFen);
        QVERIFY(engine.analyser->getAnalysis().lines.empty());
        // Said before the engine read "stop": the position searched is no longer the one shown.
        engine.pFactory->engine().say("info depth 13 score cp 35 nodes 5000 pv e2e4\nbestmove e2e4\n");
        // Everything up to and including the old search's "bestmove" is discarded, its node count
        // too.
        QVERIFY(engine.analyser->getAnalysis().lines.empty());
        QCOMPARE(engine.analyser->getAnalysis().progress.nodes, -1LL);
        // Waits for a first update, so that last() below is not called on an empty list.
        QTRY_VERIFY(!updates.isEmpty());
        engine.pFactory->engine().say("info depth 1 score cp -20 pv c7c5\n");
        QCOMPARE(linesOf(engine.analyser->getAnalysis()), QStringList{"depth 1 score cp -20 pv c7c5"});
        QTRY_COMPARE(linesOf(updates.last().at(0).value<UciAnalysis>()), QStringList{"depth 1 score cp -20 pv c7c5"});
    }

    void tellsAFloodAtMostTenTimesASecond()
    {
        ReadyEngine engine;
        QSignalSpy updates(engine.analyser.get(), &QtUciAnalyser::updated);
        QElapsedTimer elapsed;
        elapsed.start();
        int depth = 0;
        while (elapsed.elapsed() < 450) {
            QByteArray burst;
            for (int i = 0; i < 200; ++i) {
                ++depth;
                burst += "info depth " + QByteArray::number(depth) + " score cp 12 nodes "
                       + QByteArray::number(depth * 1000) + " pv e2e4\n";
            }
            engine.pFactory->engine().say(burst);
            // Lets timers fire between bursts; without it no delayed report could come out during
            // the flood.
            QCoreApplication::processEvents();
        }
        const qint64 milliseconds = elapsed.elapsed();
        // The extra one allows for a report at the very start: with a period of 100 ms, 450 ms
        // permit 450 / 100 + 1 = 5 updates.
        QVERIFY2(updates.size() <= milliseconds / QtUciAnalyser::reportMilliseconds + 1,
                 qPrintable(QString("%1 updates in %2 ms").arg(updates.size()).arg(milliseconds)));
        // The last of the flood is told once it stops.
        const QString last = QString("depth %1 score cp 12 pv e2e4").arg(depth);
        QTRY_COMPARE(linesOf(updates.last().at(0).value<UciAnalysis>()), QStringList{last});
        QCOMPARE(updates.last().at(0).value<UciAnalysis>().progress.nodes, depth * 1000LL);
    }

    void endsATimedAnalysisWithTheBestMove()
    {
        ReadyEngine engine;
        QSignalSpy finished(engine.analyser.get(), &QtUciAnalyser::finished);
        engine.analyser->analyse(startFen, 300);
        // Two searches are now given up, the endless one from ReadyEngine and the timed one of
        // startFen. The first two "bestmove" lines answer those, and only the third ends the
        // analysis.
        engine.analyser->analyse(otherFen, 300);
        engine.pFactory->engine().say("info depth 3 score cp 80 pv d2d4\nbestmove d2d4\n");
        engine.pFactory->engine().say("info depth 3 score cp 90 pv g1f3\nbestmove g1f3\n");
        QCOMPARE(finished.size(), 0);
        engine.pFactory->engine().say("info depth 7 score cp -25 pv c7c5\nbestmove c7c5 ponder g1f3\n");
        QCOMPARE(finished.size(), 1);
        QCOMPARE(linesOf(finished.at(0).at(0).value<UciAnalysis>()), QStringList{"depth 7 score cp -25 pv c7c5"});
        // A mated position: a score, no line, no move.
        engine.analyser->analyse(startFen, 300);
        // "bestmove (none)" ends the analysis like a real move, and a score without a pv is kept
        // as a line.
        engine.pFactory->engine().say("info depth 0 score mate 0\nbestmove (none)\n");
        QCOMPARE(finished.size(), 2);
        QCOMPARE(linesOf(finished.at(1).at(0).value<UciAnalysis>()), QStringList{"depth 0 score mate 0"});
    }

    void failsOnceWhenTheEngineEnds()
    {
        ReadyEngine engine;
        QSignalSpy failures(engine.analyser.get(), &QtUciAnalyser::failed);
        engine.pFactory->end("Fake has stopped (exit code 1).");
        QCOMPARE(failures.size(), 1);
        QCOMPARE(failures.at(0).at(0).toString(), QString("Fake has stopped (exit code 1)."));
        QVERIFY(!engine.analyser->isRunning());
        QCOMPARE(engine.log.retired, 1);
    }

    // UCI gives scores from the side to move, so the sign turns when Black is to move: cp -35
    // becomes +0.35 for White.
    void scoresFromWhitesSide_data()
    {
        QTest::addColumn<QString>("said");
        QTest::addColumn<int>("sideToMove");
        QTest::addColumn<QString>("score");

        QTest::newRow("White better, White to move") << "score cp 35" << int(White) << "+0.35";
        QTest::newRow("White better, Black to move") << "score cp -35" << int(Black) << "+0.35";
        // The expected minus is the character U+2212, not the ASCII hyphen.
        QTest::newRow("Black better, Black to move") << "score cp 120" << int(Black) << "\u22121.20";
        QTest::newRow("White mates") << "score mate 3" << int(White) << "White mates in 3";
        QTest::newRow("Black mates, on her move") << "score mate 2" << int(Black) << "Black mates in 2";
        QTest::newRow("White mated") << "score mate -2" << int(White) << "Black mates in 2";
        QTest::newRow("Black mated") << "score mate -1" << int(Black) << "White mates in 1";
        // Zero has no sign to turn, so the side to move alone decides: it is the one that has been
        // mated.
        QTest::newRow("mate on the board, White to move") << "score mate 0" << int(White) << "Black has mated";
        QTest::newRow("mate on the board, Black to move") << "score mate 0" << int(Black) << "White has mated";
    }

    void scoresFromWhitesSide()
    {
        QFETCH(QString, said);
        QFETCH(int, sideToMove);
        QFETCH(QString, score);
        const std::optional<EngineEvaluation> evaluation = parseEngineEvaluation("info depth 5 " + said.toStdString());
        // Returns from the test when parsing fails, before the optional is dereferenced.
        QVERIFY(evaluation);
        QCOMPARE(QString::fromStdString(writeScore(whiteScoreOf(*evaluation, sideToMove))), score);
    }
};

REGISTER_QT_TEST(tst_UciAnalyser, TestUciAnalyser)
#include "tst_UciAnalyser.moc"

// Asking an engine for a move without playing it: the lines sent for a
// position, what is made of the answer, and that a request cancelled,
// replaced, failed or timed out tells nothing but its one failure. Over a
// device in memory, and over the scripted fake engine as a real process.

#include "EngineTestSupport.h"
#include "MemoryEngine.h"

#include "Controlers/QtEngineProcessFactory.h"
#include "Controlers/QtMoveSuggester.h"
#include "CurrentFolder.h"
#include "Game/MoveText.h"
#include "QtTestRunner.h"
#include "ScratchFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <memory>
#include <vector>

namespace
{
// What the suggester told, in order: "move g1f3" or "failed: REASON".
class Outcomes : public QObject
{
public:
    // Both connections use this object as their context, so destroying it ends the recording even
    // if the suggester lives on. It has to exist before the first suggest(), or what is told
    // earlier goes unrecorded.
    explicit Outcomes(QtMoveSuggester& suggester)
    {
        // The move is written back to text, so that tests compare plain strings and a promotion
        // letter is compared along with the squares.
        connect(&suggester, &QtMoveSuggester::suggested, this, [this](const CMove& move) {
            m_told.append("move " + QString::fromStdString(writeMove(move)));
        });
        connect(&suggester, &QtMoveSuggester::failed, this,
                [this](const QString& reason) { m_told.append("failed: " + reason); });
    }
    const QStringList& told() const { return m_told; }

private:
    QStringList m_told;
};

// The moves, sides taking turns from the first.
std::vector<CMove> movesOf(const QStringList& texts, int first = White)
{
    // A move's colour follows from how many are already stored: with first = 1, three texts get
    // the colours 1, 0 and 1.
    std::vector<CMove> moves;
    for (const QString& text : texts)
        moves.push_back(parseMove(text.toStdString(), static_cast<int>((first + moves.size()) % 2)));
    return moves;
}
}

// A typical test calls suggest(), reads in m_log what was sent, plays the engine's part with
// engine().say() or the factory's end(), and then compares m_outcomes. The two process tests at
// the end build suggesters of their own instead.
class TestMoveSuggester : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sendsThePositionAndReadsTheMove_data();
    void sendsThePositionAndReadsTheMove();
    void setPositionIsSentWithSetboard_data();
    void setPositionIsSentWithSetboard();
    void failureIsToldOnceWithoutAMove_data();
    void failureIsToldOnceWithoutAMove();
    void endOfTheEngineIsAFailure();
    void silenceTimesOut();
    void cancelledAnswerIsDropped();
    void secondRequestReplacesTheFirst();

    void realProcessIsAskedAndQuits();
    void crashAndMissingProgramAreTold();

private:
    // Looked up at each call, because a new request brings a new engine. A test that still needs
    // the earlier one has to take its reference before it calls suggest() again.
    MemoryEngine& engine() const { return m_pFactory->engine(); }

    // One log for all the engines of a test, so it also shows the order in which a replaced engine
    // and its successor were written to.
    MemoryEngineLog m_log;
    // Not owned: the factory belongs to the suggester, so this pointer is good from init() until
    // cleanup() destroys the suggester.
    MemoryEngineFactory* m_pFactory = nullptr;
    std::unique_ptr<QtMoveSuggester> m_suggester;
    std::unique_ptr<Outcomes> m_outcomes;
};

// Qt Test calls this before each test and each data row, so every row begins with a new suggester
// and no outcomes.
void TestMoveSuggester::init()
{
    // The member lasts from one test to the next. Without this, received and retired would still
    // hold what the previous row left.
    m_log = MemoryEngineLog();
    auto factory = std::make_unique<MemoryEngineFactory>(m_log);
    // Taken before the std::move below, which leaves the local pointer null.
    m_pFactory = factory.get();
    m_suggester = std::make_unique<QtMoveSuggester>(std::move(factory), QStringLiteral("GNU Chess"));
    m_outcomes = std::make_unique<Outcomes>(*m_suggester);
}

void TestMoveSuggester::cleanup()
{
    // The listener goes first, so nothing the suggester might tell while it is destroyed can reach
    // it.
    m_outcomes.reset();
    m_suggester.reset();
}

void TestMoveSuggester::sendsThePositionAndReadsTheMove_data()
{
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("told");

    QTest::newRow("White at the start") << QStringList{} << "My move is: g1f3" << "move g1f3";
    // Two variations at once: a blank before the colon and a carriage return at the end. Neither
    // may end up in the move.
    QTest::newRow("Black after e2e4") << QStringList{"e2e4"} << "My move is : e7e5\r" << "move e7e5";
    QTest::newRow("White after four moves")
        << QStringList{"e2e4", "e7e5", "g1f3", "b8c6"} << "My move is: f1b5" << "move f1b5";
    // White's pawn goes a2, a4, b5, a6, a7 while Black's knight steps out and back. After these
    // eight moves White is to play and can take on b8, which gives a five-letter answer.
    QTest::newRow("a promotion") << QStringList{"a2a4", "b7b5", "a4b5", "a7a6", "b5a6", "g8f6", "a6a7", "f6g8"}
                                 << "My move is: a7b8q" << "move a7b8q";
}

void TestMoveSuggester::sendsThePositionAndReadsTheMove()
{
    QFETCH(QStringList, moves);
    QFETCH(QString, answer);
    QFETCH(QString, told);
    // Without a set position White begins, so the side to move is the parity of the moves: 0 after
    // none or four, 1 after one.
    m_suggester->suggest(movesOf(moves), moves.size() % 2);
    // "force" has to come first, so that the engine takes the moves without answering them. "go"
    // then makes it play the side to move. No waiting is needed, as the device in memory has the
    // lines as soon as suggest() returns.
    QCOMPARE(m_log.received, linesOf(QStringList{"force"} + moves + QStringList{"go"}));
    QVERIFY(m_suggester->isAsking());

    // The line before the answer is chatter, which must be passed over without being told as a
    // move or a failure.
    engine().say("thinking...\n" + answer.toLatin1() + '\n');
    QCOMPARE(m_outcomes->told(), QStringList{told});
    // Once answered, the engine is sent away: nothing else is sent, "go" never again.
    QCOMPARE(m_log.received, linesOf(QStringList{"force"} + moves + QStringList{"go", "quit"}));
    QCOMPARE(m_log.retired, 1);
    QVERIFY(!m_suggester->isAsking());
    // The engine object can still speak after it was retired. A second answer must not add a
    // second outcome.
    engine().say("My move is: d2d4\n");
    QCOMPARE(m_outcomes->told(), QStringList{told});
}

void TestMoveSuggester::setPositionIsSentWithSetboard_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("sent");

    // Black is to move here, so the colours in the rows below start from 1 and not from 0.
    const QString middlegame = QStringLiteral("r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 12");
    QTest::newRow("Black at the start") << middlegame << QStringList{} << "My move is: f8c5"
                                        << QStringList{"force", "setboard " + middlegame, "go"};
    // Black's one move hands the turn to White, whose answer is castling, written as the king's
    // move from e1 to g1.
    QTest::newRow("White after Black's move") << middlegame << QStringList{"f8c5"} << "My move is: e1g1"
                                              << QStringList{"force", "setboard " + middlegame, "f8c5", "go"};
    // Set, but the standard position all the same: sent as any game is.
    QTest::newRow("the standard position") << "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
                                           << QStringList{"e2e4"} << "My move is: e7e5"
                                           << QStringList{"force", "e2e4", "go"};
}

void TestMoveSuggester::setPositionIsSentWithSetboard()
{
    QFETCH(QString, start);
    QFETCH(QStringList, moves);
    QFETCH(QString, answer);
    QFETCH(QStringList, sent);
    FenPosition position;
    std::string error;
    QVERIFY2(readFen(start.toStdString(), position, error), error.c_str());
    // The set position decides who begins: with Black to move (1) and one move played, (1 + 1) % 2
    // = 0, so White is asked.
    const int side = (position.m_sideToMove + static_cast<int>(moves.size())) % 2;
    m_suggester->suggest(movesOf(moves, position.m_sideToMove), side, position);
    QCOMPARE(m_log.received, linesOf(sent));

    engine().say(answer.toLatin1() + '\n');
    // The last word of the answer is the move: "My move is: f8c5" gives "f8c5".
    QCOMPARE(m_outcomes->told(), QStringList{"move " + answer.section(' ', -1)});
    QCOMPARE(m_log.received, linesOf(sent + QStringList{"quit"}));
}

void TestMoveSuggester::failureIsToldOnceWithoutAMove_data()
{
    QTest::addColumn<QByteArray>("said");
    QTest::addColumn<QString>("told");

    // The engine's own reason is passed on, with a full stop added. The reason for having no move,
    // in the next row, is passed on without one.
    QTest::newRow("engine error") << QByteArray("Error (engine): GNU Chess stopped unexpectedly\n")
                                  << "failed: GNU Chess stopped unexpectedly.";
    QTest::newRow("no move") << QByteArray("Error (no move): checkmate\n")
                             << "failed: GNU Chess has no move to play: checkmate";
    QTest::newRow("garbage for a move") << QByteArray("My move is: knight\n")
                                        << "failed: GNU Chess sent a move that cannot be read: 'knight'.";
    // There is no line end within these 5000 bytes, so the limit of 4096 is passed before any line
    // could be read.
    QTest::newRow("a line without end") << QByteArray(5000, 'x')
                                        << "failed: GNU Chess wrote a line longer than 4096 bytes.";
    // Each line is short, so only their number can stop this: the 301st is too many, and the move
    // after the 400th is not reached.
    QTest::newRow("chatter without a move") << QByteArray("thinking\n").repeated(400)
                                            << "failed: GNU Chess wrote more than 300 lines without a move.";
}

void TestMoveSuggester::failureIsToldOnceWithoutAMove()
{
    QFETCH(QByteArray, said);
    QFETCH(QString, told);
    m_suggester->suggest({}, 0);
    // A move after the failure is heard by no one.
    engine().say(said + "My move is: e2e4\n");
    QCOMPARE(m_outcomes->told(), QStringList{told});
    QCOMPARE(m_log.retired, 1);
    // A failed engine is told to quit just like one that answered.
    QVERIFY(m_log.received.endsWith("go\nquit\n"));
}

void TestMoveSuggester::endOfTheEngineIsAFailure()
{
    m_suggester->suggest({}, 0);
    // The last line, without its line end, is read before the end is told.
    engine().say("info\nMy move is: d2d4");
    // The end arrives while the move is still an unfinished line. The move counts as the answer,
    // so the end adds no failure.
    m_pFactory->end("GNU Chess has stopped (exit code 0).");
    QCOMPARE(m_outcomes->told(), QStringList{"move d2d4"});

    // The same suggester can be asked again after an answer. The outcomes are not emptied in
    // between, so the last comparison sees both requests.
    m_suggester->suggest({}, 0);
    m_pFactory->end("GNU Chess has stopped: it crashed.");
    // Ending twice must still give one failure, since the first end has already closed the
    // request.
    m_pFactory->end("GNU Chess has stopped: it crashed.");
    QCOMPARE(m_outcomes->told(), (QStringList{"move d2d4", "failed: GNU Chess has stopped: it crashed."}));
}

void TestMoveSuggester::silenceTimesOut()
{
    // In milliseconds; the message gives it in seconds, so 100 becomes "0.1 s".
    m_suggester->setTimeLimit(100);
    m_suggester->suggest({}, 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_outcomes->told(), QStringList{"failed: GNU Chess suggested no move within 0.1 s."},
                              10000);
    QCOMPARE(m_log.retired, 1);
    engine().say("My move is: e2e4\n");
    QCOMPARE(m_outcomes->told().size(), 1);
}

void TestMoveSuggester::cancelledAnswerIsDropped()
{
    // Kept short so that it would run out during the wait below if cancel() left the timer
    // running.
    m_suggester->setTimeLimit(100);
    m_suggester->suggest({}, 0);
    m_suggester->cancel();
    QVERIFY(!m_suggester->isAsking());
    QCOMPARE(m_log.retired, 1);
    QVERIFY(m_log.received.endsWith("go\nquit\n"));
    // Both an answer and a crash follow the cancelling, and neither may be told.
    engine().say("My move is: e2e4\n");
    m_pFactory->end("GNU Chess has stopped: it crashed.");
    // Long enough for the time limit of the cancelled request to have passed.
    QTest::qWait(500);
    QCOMPARE(m_outcomes->told(), QStringList{});
}

void TestMoveSuggester::secondRequestReplacesTheFirst()
{
    m_suggester->suggest({}, 0);
    // Kept now, because after the next suggest() engine() gives the second engine.
    MemoryEngine& first = engine();
    m_suggester->suggest(movesOf({"e2e4"}), 1);
    QCOMPARE(m_log.retired, 1);
    // The first engine's "quit" stands before the second's "force": the old request is closed
    // before the new one is sent.
    QCOMPARE(m_log.received, linesOf({"force", "go", "quit", "force", "e2e4", "go"}));
    // The replaced engine answers late. Its move belongs to the position before e2e4 and must not
    // pass for the answer to the second request.
    first.say("My move is: d2d4\n");
    QCOMPARE(m_outcomes->told(), QStringList{});
    engine().say("My move is: c7c5\n");
    QCOMPARE(m_outcomes->told(), QStringList{"move c7c5"});
}

void TestMoveSuggester::realProcessIsAskedAndQuits()
{
    ScratchFolder folder;
    CurrentFolder current(folder.path());
    // Three reads for the three lines "force", "d2d4" and "go", so the fake answers only once it
    // has been asked. The script must be in place before suggest() starts the process.
    writeFile(folder.path("fake-script.txt"), "read\nread\nread\nsay My move is: g8f6\n");
    QtMoveSuggester suggester(
        std::make_unique<QtEngineProcessFactory>(QStringLiteral(FAKE_ENGINE_PATH), QStringList{}), "GNU Chess");
    Outcomes outcomes(suggester);
    suggester.suggest(movesOf({"d2d4"}), 1);
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.told(), QStringList{"move g8f6"}, 10000);
    // The fake ends on "quit", which it logs.
    QTRY_COMPARE_WITH_TIMEOUT(QByteArray::fromStdString(readFile(folder.path("fake-input.log"))),
                              QByteArray("force\nd2d4\ngo\nquit\n"), 10000);
}

void TestMoveSuggester::crashAndMissingProgramAreTold()
{
    ScratchFolder folder;
    CurrentFolder current(folder.path());
    // The fake takes one line and crashes, so the process had started and the failure is its end,
    // not its start.
    writeFile(folder.path("fake-script.txt"), "read\ncrash\n");
    QtMoveSuggester crashing(
        std::make_unique<QtEngineProcessFactory>(QStringLiteral(FAKE_ENGINE_PATH), QStringList{}), "GNU Chess");
    Outcomes crashed(crashing);
    crashing.suggest({}, 0);
    QTRY_COMPARE_WITH_TIMEOUT(crashed.told(), QStringList{"failed: GNU Chess has stopped: it crashed."}, 10000);

    // Nothing was created under this name in the scratch folder, so the start itself fails. The
    // factory gets the engine's name too, as the expected message begins with it.
    QtMoveSuggester missing(std::make_unique<QtEngineProcessFactory>(folder.path("none").c_str(), QStringList{},
                                                                     QStringLiteral("Stockfish")),
                            "Stockfish");
    Outcomes notStarted(missing);
    missing.suggest({}, 0);
    QTRY_COMPARE_WITH_TIMEOUT(notStarted.told().size(), 1, 10000);
    // Only the beginning is compared, because the path that follows depends on the scratch folder.
    QVERIFY2(notStarted.told()[0].startsWith("failed: Stockfish could not be started from "),
             qPrintable(notStarted.told()[0]));
    QVERIFY(!missing.isAsking());
}

REGISTER_QT_TEST(tst_MoveSuggester, TestMoveSuggester)
#include "tst_MoveSuggester.moc"

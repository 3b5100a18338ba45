// The engine player against a scripted stand-in for GNU Chess: what it
// sends, to the byte, what it reads, and how it copes with a broken engine.

#include "CurrentFolder.h"
#include "EngineTestSupport.h"
#include "PipedProcess.h"
#include "QtTestRunner.h"
#include "RecordingRenderer.h"
#include "ScratchFolder.h"

#include "Game/Game.h"
#include "Game/MoveText.h"
#include "Game/Rules/ChessRules.h"
#include "Renderers/Renderer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <vector>

#include <cstdlib>

namespace
{
// A folder to run in, holding the fake engine where the player looks for
// GNU Chess, its script and what it received.
class EngineFolder
{
public:
    // Entering the scratch folder is what keeps a test to itself: the engine path is relative, so
    // it leads into this folder.
    EngineFolder() : m_current(m_folder.path())
    {
        // Creates the folders above the engine file but not the file, so that a test can put the
        // fake there, write a file of its own, or leave the engine missing.
        QDir().mkpath(QFileInfo(QString::fromLatin1(QtGNUChessControler::enginePath)).path());
    }

    // To be called before startEngine(). One call serves several engines, which then run the same
    // link and the same script.
    void installFake(const QStringList& script)
    {
        QFile::link(QStringLiteral(FAKE_ENGINE_PATH), QString::fromLatin1(QtGNUChessControler::enginePath));
        writeFile(m_folder.path("fake-script.txt"), script.join('\n').toStdString() + '\n');
    }
    // Everything received so far, not just what is new, so each comparison covers the whole
    // conversation from its first byte.
    QByteArray input() const { return QByteArray::fromStdString(readFile(m_folder.path("fake-input.log"))); }
    // The fake's process id, once it has started.
    pid_t pid() const { return static_cast<pid_t>(std::atoi(readFile(m_folder.path("fake-pid.txt")).c_str())); }

private:
    // Must stay declared before m_current, which is built from its path. Destruction runs the
    // other way round, so m_current goes while the folder still exists.
    ScratchFolder m_folder;
    CurrentFolder m_current;
};

bool isProcessGone(pid_t pid)
{
    // A pid of 0 means that no process has been seen yet, which must not count as one that is
    // gone.
    return pid > 0 && !processExists(pid);
}

// The other side of a game: plays its moves in turn, then waits for the end.
class ScriptedControler : public Controler<ChessBoard>
{
public:
    // With no moves given, the first getMove() already waits for stop(), which suits a side that
    // is never meant to play.
    explicit ScriptedControler(QStringList moves = {}) : m_moves(std::move(moves)) {}
    void notify(const GameMove&) override {}
    GameMove getMove() override
    {
        // One move is used up per call and read with this side's colour. Legality is left to the
        // rules of the game.
        if (!m_moves.isEmpty())
            return parseMove(m_moves.takeFirst().toStdString(), m_color);
        std::unique_lock<std::mutex> lock(m_mutex);
        // The condition is checked before sleeping and after each wake-up, so a stop() that came
        // earlier ends the wait at once and a spurious wake-up does not.
        m_stopped.wait(lock, [this] { return isStopped(); });
        return GameMove();
    }
    void stop() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Set under the mutex. Otherwise the stop could fall between the waiting thread's
            // check and its sleep, and the wake-up below would be lost.
            Controler<ChessBoard>::stop();
        }
        // Called after the lock is released, so that the woken thread can take the mutex straight
        // away.
        m_stopped.notify_all();
    }

private:
    // Not covered by the mutex: after construction only getMove() touches it.
    QStringList m_moves;
    std::mutex m_mutex;
    std::condition_variable m_stopped;
};

// The moves the game accepted.
QStringList acceptedMoves(const RecordingRenderer& moves)
{
    // Keeps the order of play, so a comparison checks both which moves were accepted and whose
    // turn came when.
    QStringList accepted;
    for (const CMove& move : moves.getMoves()) {
        if (move.m_isValid)
            accepted.append(QString::fromStdString(writeMove(move)));
    }
    return accepted;
}

// How many moves the game refused; the set-up is shown as a default move.
int refusedMoves(const RecordingRenderer& moves)
{
    // Counts moves that are marked invalid yet have a real start square. The test on x leaves out
    // the default move of the set-up, which is invalid as well.
    const std::vector<CMove> shown = moves.getMoves();
    return static_cast<int>(std::count_if(shown.begin(), shown.end(),
                                          [](const CMove& move) { return !move.m_isValid && move.m_start.x >= 0; }));
}
}

// Most tests script the fake, start the controler, choose its colour and then act as the game,
// through notifyFromGameThread and MoveRequest. The last ones that need real rules hand the
// controler to a Game instead.
class TestQtGNUChessControler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void isEngineAvailable_data();
    void isEngineAvailable();
    void firstSideIsToldWhiteAndGoBeforeAnyMove();
    void secondSideHearsOnlyTheOtherSidesMoves();
    void otherSidesMoveIsSentInCoordinateNotation_data();
    void otherSidesMoveIsSentInCoordinateNotation();
    void engineReplyGivesTheMove_data();
    void engineReplyGivesTheMove();
    void everyStepIsLogged();
    void brokenEngineIsReportedOnceAndGameStopsPromptly_data();
    void brokenEngineIsReportedOnceAndGameStopsPromptly();
    void engineThatCannotStartIsReportedAndNothingSpins_data();
    void engineThatCannotStartIsReportedAndNothingSpins();
    void refusedEngineMoveIsReportedOnce();
    void movePrintedTwiceIsPlayedOnce();
    void lateCopyOfTheLastMoveIsNoAnswer();
    void stoppedControlerDoesNotReport();
    void noEngineProcessOutlivesTheControler_data();
    void noEngineProcessOutlivesTheControler();
    void enginesIgnoringQuitDoNotHoldTheWindow();

private:
    // Starts the controler with the fake engine playing `script`.
    void startWithFake(const QStringList& script);
    // Asserts that the controler neither returns nor spins for a while.
    void verifyParked(const MoveRequest& request);
    void verifyStopsPromptly(MoveRequest& request);

    // Declared first and so destroyed last, because the controler and its engine work inside this
    // folder.
    std::unique_ptr<EngineFolder> m_folder;
    // Null once a test has reset it or released it to a game, which cleanup() allows for.
    std::unique_ptr<QtGNUChessControler> m_controler;
    std::unique_ptr<FailureLog> m_failures;
};

void TestQtGNUChessControler::initTestCase()
{
    // Done once for the whole class. The log therefore runs on across tests, and those that use it
    // compare with a count taken beforehand or look for a message.
    DebugLog::install();
}

void TestQtGNUChessControler::init()
{
    // The folder comes first, since making it also changes the current folder that the engine path
    // is resolved against.
    m_folder = std::make_unique<EngineFolder>();
    m_controler = std::make_unique<QtGNUChessControler>();
    m_failures = std::make_unique<FailureLog>();
    // Watching begins before any test can start the engine, so even a failure to start is
    // recorded.
    m_failures->watch(*m_controler);
}

void TestQtGNUChessControler::cleanup()
{
    // Stopped before it is destroyed, so that a getMove() still waiting after a failed check is
    // released.
    if (m_controler)
        m_controler->stop();
    m_controler.reset();
    m_failures.reset();
    m_folder.reset();
}

void TestQtGNUChessControler::startWithFake(const QStringList& script)
{
    // The link and the script have to be there first, as startEngine() looks for the program at
    // that path.
    m_folder->installFake(script);
    m_controler->startEngine();
}

// Takes half a second, with the event loop running. A failed check returns from this helper alone:
// the test is marked as failed, but its caller goes on.
void TestQtGNUChessControler::verifyParked(const MoveRequest& request)
{
    const int passes = DebugLog::countPasses();
    QTest::qWait(500);
    // One more pass is allowed, for a getMove() that was just entering its wait when the count was
    // taken. A polling loop would add many.
    QVERIFY2(DebugLog::countPasses() - passes <= 1, "getMove keeps polling an engine that cannot answer");
    QVERIFY(!request.isDone());
}

// For a request that is parked in getMove(): stop() has to wake it, and what it brings back must
// not be a valid move.
void TestQtGNUChessControler::verifyStopsPromptly(MoveRequest& request)
{
    m_controler->stop();
    QTRY_VERIFY_WITH_TIMEOUT(request.isDone(), 5000);
    QVERIFY(!request.getMove().m_isValid);
}

void TestQtGNUChessControler::isEngineAvailable_data()
{
    QTest::addColumn<bool>("isInstalled");
    QTest::newRow("engine present") << true;
    QTest::newRow("engine missing") << false;
}

void TestQtGNUChessControler::isEngineAvailable()
{
    QFETCH(bool, isInstalled);
    // The script does not matter here, as nothing is started: the answer depends on the file at
    // the engine path.
    if (isInstalled)
        m_folder->installFake({});
    QCOMPARE(QtGNUChessControler::isEngineAvailable(), isInstalled);
}

void TestQtGNUChessControler::firstSideIsToldWhiteAndGoBeforeAnyMove()
{
    startWithFake({});
    // Colour 0 makes the engine the first side, which has to be told so and set going, as no move
    // from the other side will prompt it.
    m_controler->setColor(0);
    notifyFromGameThread(*m_controler, moveOf("e7e5", 1));
    QTRY_COMPARE(m_folder->input(), QByteArray("white\ngo\ne7e5\n"));
    // Destroying the controler is what sends "quit", and it must come after everything already
    // sent.
    m_controler.reset();
    QTRY_COMPARE(m_folder->input(), QByteArray("white\ngo\ne7e5\nquit\n"));
    QVERIFY(m_failures->reasons().isEmpty());
}

void TestQtGNUChessControler::secondSideHearsOnlyTheOtherSidesMoves()
{
    // The fake waits for White's move before it answers, as an engine playing Black does.
    startWithFake({"read", "say My move is: e7e5"});
    m_controler->setColor(1);
    notifyFromGameThread(*m_controler, moveOf("e2e4", 0));
    QTRY_COMPARE(m_folder->input(), QByteArray("e2e4\n"));
    {
        MoveRequest request(*m_controler);
        QTRY_VERIFY(request.isDone());
        // The reply text names no side, so the colour must come from setColor().
        QCOMPARE(request.getMove().m_color, 1);
        // The game announces every move to both sides, so the engine's own move comes back here.
        // It must not be sent to the engine again.
        notifyFromGameThread(*m_controler, request.getMove());
    }
    notifyFromGameThread(*m_controler, moveOf("g1f3", 0));
    // Moves are sent in order, so had e7e5 been passed on, it would stand between these two lines.
    QTRY_COMPARE(m_folder->input(), QByteArray("e2e4\ng1f3\n"));
    m_controler.reset();
    QTRY_COMPARE(m_folder->input(), QByteArray("e2e4\ng1f3\nquit\n"));
}

void TestQtGNUChessControler::otherSidesMoveIsSentInCoordinateNotation_data()
{
    QTest::addColumn<int>("engineColor");
    QTest::addColumn<QString>("move");
    QTest::addColumn<bool>("isValidated");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("plain move") << 1 << "g1f3" << false << QByteArray("g1f3\n");
    // Such a move need not be legal: no game or rules take part, and the row checks how the
    // outermost files and ranks are written.
    QTest::newRow("corner squares") << 0 << "h8a1" << false << QByteArray("h8a1\n");
    QTest::newRow("queen promotion") << 0 << "a2a1q" << false << QByteArray("a2a1q\n");
    QTest::newRow("knight promotion") << 1 << "b7b8n" << false << QByteArray("b7b8n\n");
    // The rules add "promotionID" to an accepted promotion; only the
    // letter is sent.
    QTest::newRow("validated promotion") << 1 << "h7h8r" << true << QByteArray("h7h8r\n");
}

void TestQtGNUChessControler::otherSidesMoveIsSentInCoordinateNotation()
{
    QFETCH(int, engineColor);
    QFETCH(QString, move);
    QFETCH(bool, isValidated);
    QFETCH(QByteArray, expected);
    startWithFake({});
    m_controler->setColor(engineColor);
    // The other side's colour: 1 when the engine has 0, and 0 when it has 1.
    CMove played = moveOf(move.toLatin1().constData(), 1 - engineColor);
    if (isValidated)
        played.setProperty("promotionID", Rook);
    notifyFromGameThread(*m_controler, played);
    // An engine playing White was sent its two opening lines first, while one playing Black has
    // received nothing before this move.
    const QByteArray before = engineColor == 0 ? QByteArray("white\ngo\n") : QByteArray();
    QTRY_COMPARE(m_folder->input(), before + expected);
}

void TestQtGNUChessControler::engineReplyGivesTheMove_data()
{
    QTest::addColumn<QStringList>("reply");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("failures");
    QTest::newRow("as the bridge writes it") << QStringList{"say My move is: e2e4"} << "e2e4" << 0;
    QTest::newRow("blank before the colon") << QStringList{"say My move is : e2e4"} << "e2e4" << 0;
    // The doubled backslash puts a backslash and an r into the script file, not the byte itself;
    // the fake turns them into a carriage return.
    QTest::newRow("carriage return") << QStringList{"say My move is: e2e4\\r"} << "e2e4" << 0;
    QTest::newRow("promotion and carriage return") << QStringList{"say My move is: a7a8q\\r"} << "a7a8q" << 0;
    // "put" writes without ending the line, and the pause lets the first piece arrive by itself.
    // The reader must keep "My mo" until the rest of the line is there.
    QTest::newRow("split inside the marker")
        << QStringList{"put My mo", "pause 300", "say ve is: e2e4"} << "e2e4" << 0;
    // The first piece already looks like the start of an answer. Reading it before the line ends
    // would give "a7" as the move.
    QTest::newRow("split inside the move")
        << QStringList{"put My move is: a7", "pause 300", "say a8n"} << "a7a8n" << 0;
    // The second line holds a well-formed move without the marker, so g1f3 must not be played.
    QTest::newRow("other output first")
        << QStringList{"say feature done=1", "say 1. ... g1f3", "say My move is : d2d4"} << "d2d4" << 0;
    // The unfinished line is read when the engine ends, so the move still counts. The end itself
    // is then reported, hence the one failure.
    QTest::newRow("last line without line end") << QStringList{"put My move is: e2e4", "exit 0"} << "e2e4" << 1;
}

void TestQtGNUChessControler::engineReplyGivesTheMove()
{
    QFETCH(QStringList, reply);
    QFETCH(QString, expected);
    QFETCH(int, failures);
    // Two reads for "white" and "go", so that the reply comes only after the engine was asked.
    startWithFake(QStringList{"read", "read"} + reply);
    m_controler->setColor(0);
    MoveRequest request(*m_controler);
    QTRY_VERIFY(request.isDone());
    const CMove move = request.getMove();
    // Built from the expected text with the same colour, so that squares and promotion can be
    // compared one by one.
    const CMove wanted = moveOf(expected.toLatin1().constData(), 0);
    QVERIFY(move.m_isValid);
    QCOMPARE(move.m_color, 0);
    QCOMPARE(move.m_start, wanted.m_start);
    QCOMPARE(move.m_end, wanted.m_end);
    QCOMPARE(move.hasProperty("promotion"), wanted.hasProperty("promotion"));
    QCOMPARE(move.getProperty("promotion"), wanted.getProperty("promotion"));
    // Waits because the engine's end may be noticed after its move was handed over. Where 0 is
    // expected, this passes at once unless a failure is already there.
    QTRY_COMPARE(m_failures->reasons().size(), failures);
}

void TestQtGNUChessControler::everyStepIsLogged()
{
    startWithFake({"read", "read", "say My move is: e2e4"});
    // Messages from earlier tests are still in the log, so only those after this mark are
    // searched.
    const int before = static_cast<int>(DebugLog::messages().size());
    m_controler->setColor(0);
    {
        MoveRequest request(*m_controler);
        QTRY_VERIFY(request.isDone());
    }
    const QStringList messages = DebugLog::messages().mid(before);
    const QStringList expected = {"Send to GNUChess :  \"white\\n\"",
                                  "Sent",
                                  "Send to GNUChess :  \"go\\n\"",
                                  "Starting to wait",
                                  "ReadReady",
                                  "Read: \"My move is: e2e4\""};
    // Checks that each message is there, not their order or number, so further messages do no
    // harm.
    for (const QString& message : expected)
        QVERIFY2(messages.contains(message), qPrintable("missing debug message: " + message));
}

void TestQtGNUChessControler::brokenEngineIsReportedOnceAndGameStopsPromptly_data()
{
    // Short only where silence is the fault, so that a slow start cannot pass for it.
    QTest::addColumn<int>("answerLimit");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("reason");
    QTest::newRow("dies with a reason") << 30000 << QStringList{"say Error (engine): gnuchess was not found", "exit 1"}
                                        << "gnuchess was not found";
    QTest::newRow("dies") << 30000 << QStringList{"exit 3"} << "exit code 3";
    QTest::newRow("crashes") << 30000 << QStringList{"crash"} << "crashed";
    QTest::newRow("has no move") << 30000 << QStringList{"say Error (no move): mate"} << "no move to play: mate";
    QTest::newRow("unreadable move") << 30000 << QStringList{"say My move is: z9z9"} << "cannot be read: 'z9z9'";
    // An empty script never answers. The limit is in milliseconds and the message in seconds, so
    // 300 is told as "0.3 s".
    QTest::newRow("silent") << 300 << QStringList{} << "has not answered for 0.3 s";
    // Every line is complete and short, so the number of lines is what must end this one.
    QTest::newRow("floods lines") << 30000 << QStringList{"repeat thinking..."} << "more than 300 lines without a move";
    // The text goes on without a line end, so no line is ever counted and only the length limit
    // can stop it.
    QTest::newRow("floods bytes") << 30000 << QStringList{"stream thinking..."} << "a line longer than 4096 bytes";
}

// The engine plays Black; White's first move makes it answer per script.
// Meanwhile the window's thread keeps running and holds no more than one
// line of what the engine wrote.
void TestQtGNUChessControler::brokenEngineIsReportedOnceAndGameStopsPromptly()
{
    QFETCH(int, answerLimit);
    QFETCH(QStringList, script);
    QFETCH(QString, reason);
    // The added "read" holds the fault back until White's move has arrived, by which time the game
    // is waiting for an answer.
    startWithFake(QStringList{"read"} + script);
    m_controler->setAnswerLimit(answerLimit);
    m_controler->setColor(1);
    WindowWatch watch(*m_controler);
    notifyFromGameThread(*m_controler, moveOf("e2e4", 0));
    {
        MoveRequest request(*m_controler);
        // Waits for the first report; the count is checked again below, after half a second, to
        // catch one that is repeated.
        QTRY_COMPARE(m_failures->reasons().size(), 1);
        const QString told = m_failures->reasons().first();
        QVERIFY2(told.startsWith("GNU Chess") && told.contains(reason), qPrintable(told));
        // After the failure the request must sleep, neither returning a move nor asking again,
        // until the game is stopped.
        verifyParked(request);
        QCOMPARE(m_failures->reasons().size(), 1);
        verifyStopsPromptly(request);
    }
    // verifyParked() alone runs the event loop for half a second, so a window's thread that is not
    // held up has time for many more ticks than this.
    QVERIFY2(watch.ticks() >= 20, qPrintable(QString("the window's timer fired %1 times").arg(watch.ticks())));
    // A flood must not pile up in memory: however much the engine writes, no more than one longest
    // line may be held.
    QVERIFY2(watch.mostBuffered() <= QtGNUChessControler::maxLineBytes,
             qPrintable(QString("%1 bytes held").arg(watch.mostBuffered())));
    m_controler.reset();
}

void TestQtGNUChessControler::engineThatCannotStartIsReportedAndNothingSpins_data()
{
    QTest::addColumn<bool>("isFilePresent");
    QTest::newRow("missing") << false;
    QTest::newRow("not a program") << true;
}

void TestQtGNUChessControler::engineThatCannotStartIsReportedAndNothingSpins()
{
    QFETCH(bool, isFilePresent);
    // The file exists but holds plain text, so finding it is not enough: starting it must fail and
    // be reported like a missing one. It is closed at the end of this block, before startEngine().
    if (isFilePresent) {
        QFile file(QString::fromLatin1(QtGNUChessControler::enginePath));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a program\n");
    }
    m_controler->startEngine();
    m_controler->setColor(0);
    MoveRequest request(*m_controler);
    QTRY_COMPARE(m_failures->reasons().size(), 1);
    QVERIFY2(m_failures->reasons().first().startsWith("GNU Chess could not be started from ./data/bin/win/gnuchess.exe"),
             qPrintable(m_failures->reasons().first()));
    QVERIFY(DebugLog::messages().filter(QStringLiteral("Error occurred: 0")).size() >= 1);
    verifyParked(request);
    verifyStopsPromptly(request);
    // Counted once more at the end, because stopping must not add a report of its own.
    QCOMPARE(m_failures->reasons().size(), 1);
}

void TestQtGNUChessControler::refusedEngineMoveIsReportedOnce()
{
    // The text reads well as a move, so the reader passes it on; it is the rules that refuse a
    // pawn going from e2 to e5.
    startWithFake({"read", "read", "say My move is: e2e5"});
    // Releasing leaves m_controler null, so cleanup() neither stops nor deletes an engine that now
    // belongs to the game. The failure log goes on watching it.
    auto* pEngine = m_controler.release();
    Game<ChessBoard, ChessRules> game;
    // The order of adding decides the sides: the engine comes first and plays White, which is why
    // its script reads two lines.
    game.addControler(pEngine);
    game.addControler(new ScriptedControler);
    RecordingRenderer moves;
    game.addRenderer(&moves);
    // Declared last, so it is destroyed first, while the game and the renderer it uses still
    // exist.
    GameRun run(game);
    QTRY_COMPARE(m_failures->reasons().size(), 1);
    const QString told = m_failures->reasons().first();
    QVERIFY2(told.startsWith("GNU Chess played e2e5") && told.contains("refuse"), qPrintable(told));
    const int passes = DebugLog::countPasses();
    QTest::qWait(500);
    QCOMPARE(m_failures->reasons().size(), 1);
    // Stricter than verifyParked(): after a refused move not one further pass is allowed, so the
    // same move is not fetched again.
    QCOMPARE(DebugLog::countPasses(), passes);
    QCOMPARE(refusedMoves(moves), 1);
    game.stop();
    QTRY_VERIFY_WITH_TIMEOUT(run.isDone(), 5000);
    QVERIFY(!run.getResult());
}

// GNU Chess in xboard mode prints its move twice: the copy is no answer to
// White's next move.
void TestQtGNUChessControler::movePrintedTwiceIsPlayedOnce()
{
    // The doubled backslash before the n makes a single "say" write two lines, so the move and its
    // copy arrive together. The second "read" then waits for White's next move.
    startWithFake({"read", "say My move is: e7e5\\nMy move is: e7e5", "read", "say My move is: g8f6"});
    Game<ChessBoard, ChessRules> game;
    game.addControler(new ScriptedControler({"e2e4", "d2d4"}));
    game.addControler(m_controler.release());
    RecordingRenderer moves;
    game.addRenderer(&moves);
    GameRun run(game);
    // If the copy were taken as the answer to d2d4, it would be refused, as e7 is empty by then,
    // and g8f6 would not follow as the fourth move.
    QTRY_COMPARE(acceptedMoves(moves), QStringList({"e2e4", "e7e5", "d2d4", "g8f6"}));
    QCOMPARE(refusedMoves(moves), 0);
    QCOMPARE(m_failures->reasons(), QStringList());
}

// The copy may also come late, after White's next move was sent: it is
// still no answer, and the engine's real one is played.
void TestQtGNUChessControler::lateCopyOfTheLastMoveIsNoAnswer()
{
    // The second "read" takes g1f3, so the copy comes when a new answer is due. The pause keeps it
    // apart from the real move, so the copy has to be passed over by itself.
    startWithFake({"read", "say My move is: e7e5", "read", "say My move is: e7e5", "pause 100",
                   "say My move is: b8c6"});
    Game<ChessBoard, ChessRules> game;
    game.addControler(new ScriptedControler({"e2e4", "g1f3"}));
    game.addControler(m_controler.release());
    RecordingRenderer moves;
    game.addRenderer(&moves);
    GameRun run(game);
    QTRY_COMPARE(acceptedMoves(moves), QStringList({"e2e4", "e7e5", "g1f3", "b8c6"}));
    // Leaving the copy to the rules would not do: they would refuse it, and this count and the
    // failure log would both show it.
    QCOMPARE(refusedMoves(moves), 0);
    QCOMPARE(m_failures->reasons(), QStringList());
}

// Once the game is being torn down nobody is to be told about its engine.
void TestQtGNUChessControler::stoppedControlerDoesNotReport()
{
    startWithFake({"read", "exit 3"});
    m_controler->setColor(1);
    // The process must be known to run before the controler is stopped, or there would be no pid
    // to follow.
    QTRY_VERIFY(m_folder->pid() > 0);
    const pid_t pid = m_folder->pid();
    // The script ends the engine only after it has read a line, and the first line is sent below,
    // so the exit falls after the stop.
    m_controler->stop();
    notifyFromGameThread(*m_controler, moveOf("e2e4", 0));
    QTRY_VERIFY(isProcessGone(pid));
    // Delivers whatever is still queued for this thread, so that a late report would be seen by
    // the check below.
    QCoreApplication::processEvents();
    QVERIFY(m_failures->reasons().isEmpty());
}

void TestQtGNUChessControler::noEngineProcessOutlivesTheControler_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::newRow("engine quits") << QStringList{};
    QTest::newRow("engine ignores quit") << QStringList{"hang"};
}

void TestQtGNUChessControler::noEngineProcessOutlivesTheControler()
{
    QFETCH(QStringList, script);
    startWithFake(script);
    // Colour 1 sends nothing at the start, so "quit" is all that the engine should receive.
    m_controler->setColor(1);
    QTRY_VERIFY(m_folder->pid() > 0);
    const pid_t pid = m_folder->pid();
    // Shows that the process was alive just before the controler went, so that its end can be put
    // down to the destruction.
    QVERIFY(!isProcessGone(pid));
    m_controler.reset();
    // Told to quit, and killed a second later if it did not.
    QTRY_VERIFY_WITH_TIMEOUT(isProcessGone(pid), 3000);
    // Compared only for the engine that heeds "quit". Its process is gone by now, so the log is
    // complete and needs no waiting.
    if (script.isEmpty())
        QCOMPARE(m_folder->input(), QByteArray("quit\n"));
}

// New Game deletes both engines at once: the window may not wait for
// either while they ignore "quit".
void TestQtGNUChessControler::enginesIgnoringQuitDoNotHoldTheWindow()
{
    m_folder->installFake({"hang"});
    std::vector<std::unique_ptr<QtGNUChessControler>> engines;
    std::vector<pid_t> pids;
    for (int color = 0; color < 2; ++color) {
        engines.push_back(std::make_unique<QtGNUChessControler>());
        engines.back()->startEngine();
        engines.back()->setColor(color);
        // Both engines write their pid to the same file, which holds the first one's number until
        // the second has started. Waiting for a number not seen before keeps the two apart.
        QTRY_VERIFY(m_folder->pid() > 0 && std::find(pids.begin(), pids.end(), m_folder->pid()) == pids.end());
        pids.push_back(m_folder->pid());
    }
    // Destroys both controlers in this thread, which stands for the window's.
    engines.clear();
    // Both processes must still be alive straight after. Were one gone already, the destructor
    // would have waited for it to be killed.
    for (pid_t pid : pids)
        QVERIFY2(!isProcessGone(pid), "the window waited for an engine to end");
    // Not waiting must not mean forgetting them: both still have to end within the time allowed.
    for (pid_t pid : pids)
        QTRY_VERIFY_WITH_TIMEOUT(isProcessGone(pid), 3000);
}

REGISTER_QT_GUILESS_TEST(tst_QtGNUChessControler, TestQtGNUChessControler)
#include "tst_QtGNUChessControler.moc"

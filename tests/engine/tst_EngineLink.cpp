// The engine player's transport over a device in memory: the exact bytes it
// writes, lines however they arrive, the bound on what it holds, and the
// hand-over of answers and failures to the game thread.

#include "EngineTestSupport.h"
#include "MemoryEngine.h"

#include "Game/MoveText.h"
#include "QtTestRunner.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>
#include <thread>

// Each test plays the engine's part with engine().say() and reads what the controller wrote from
// m_log. init() builds a new controller, factory and failure log for every test and every data
// row. Answers and failures arrive through the event loop, hence the QTRY macros, which keep it
// running while they wait.
class TestEngineLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void writesTheDialogueToTheByte();
    void readsLinesHoweverTheyArrive_data();
    void readsLinesHoweverTheyArrive();
    void holdsNoMoreThanOneBoundedLine_data();
    void holdsNoMoreThanOneBoundedLine();
    void floodOfLinesIsToldOnce();
    void endOfTheEngineIsToldOnceAfterItsLastLine();
    void lineBeforeItsTurnIsNoAnswer();
    void noMoveIsToldOnlyWhenTheGameAsks();
    void keepsTheLastEvaluationOfItsMoves();

private:
    // The engine plays Black and has been sent White's e2e4.
    void startAsBlack();
    // Usable only while m_controler lives, since the factory goes with it.
    MemoryEngine& engine() const { return m_pFactory->engine(); }

    // Kept outside the controller so that a test can still read the last bytes after destroying
    // it.
    MemoryEngineLog m_log;
    // Does not own: init() hands the factory to the controller and keeps this pointer to reach the
    // engine.
    MemoryEngineFactory* m_pFactory = nullptr;
    std::unique_ptr<QtGNUChessControler> m_controler;
    std::unique_ptr<FailureLog> m_failures;
};

void TestEngineLink::initTestCase()
{
    DebugLog::install();
}

void TestEngineLink::init()
{
    // Cleared before the new factory gets it, or bytes of the previous test would spoil the exact
    // comparisons.
    m_log = MemoryEngineLog();
    auto factory = std::make_unique<MemoryEngineFactory>(m_log);
    // Taken before the move below, which leaves the unique_ptr empty.
    m_pFactory = factory.get();
    m_controler = std::make_unique<QtGNUChessControler>(std::move(factory));
    m_failures = std::make_unique<FailureLog>();
    // Watching starts before the engine does, so that a failure during the start is recorded too.
    m_failures->watch(*m_controler);
    m_controler->startEngine();
}

void TestEngineLink::cleanup()
{
    // A test may have destroyed the controller already, as writesTheDialogueToTheByte() does.
    if (m_controler)
        m_controler->stop();
    m_controler.reset();
    m_failures.reset();
}

void TestEngineLink::startAsBlack()
{
    m_controler->setColor(1);
    notifyFromGameThread(*m_controler, moveOf("e2e4", 0));
    // Waits until the move has been written, so that what a test says next falls within the
    // engine's turn. A timeout here fails the test but returns only from this helper.
    QTRY_COMPARE(m_log.received, QByteArray("e2e4\n"));
}

void TestEngineLink::writesTheDialogueToTheByte()
{
    m_controler->setColor(0);
    // The engine's own side: the move must not be written back, though it does bring out "white"
    // and "go" ahead of Black's move.
    notifyFromGameThread(*m_controler, moveOf("e2e4", 0));
    notifyFromGameThread(*m_controler, moveOf("e7e8n", 1));
    QTRY_COMPARE(m_log.received, QByteArray("white\ngo\ne7e8n\n"));
    // Destroying the controller must itself send "quit" and retire the engine, without a call to
    // stop().
    m_controler.reset();
    QCOMPARE(m_log.received, QByteArray("white\ngo\ne7e8n\nquit\n"));
    QCOMPARE(m_log.retired, 1);
}

void TestEngineLink::readsLinesHoweverTheyArrive_data()
{
    QTest::addColumn<QByteArrayList>("pieces");
    QTest::newRow("one line") << QByteArrayList{"My move is: e7e5\n"};
    // The cuts fall inside the marker, inside the move and between the carriage return and the
    // newline.
    QTest::newRow("cut in the marker and the move") << QByteArrayList{"My mo", "ve is: e7", "e5\r", "\n"};
    QTest::newRow("after other lines, in one piece") << QByteArrayList{"feature done=1\n\nMy move is: e7e5\n"};
    QTest::newRow("with a stale copy") << QByteArrayList{"My move is: e7e5\nMy move is: e7e5\n"};
}

void TestEngineLink::readsLinesHoweverTheyArrive()
{
    QFETCH(QByteArrayList, pieces);
    startAsBlack();
    MoveRequest request(*m_controler);
    for (const QByteArray& piece : pieces) {
        // Checked before each piece, so a request answered by an unfinished line fails here; the
        // answer may come only after the last piece.
        QVERIFY(!request.isDone());
        engine().say(piece);
    }
    QTRY_VERIFY(request.isDone());
    QCOMPARE(QString::fromStdString(writeMove(request.getMove())), QString("e7e5"));
    QCOMPARE(request.getMove().m_color, 1);
    // Nothing may stay behind: a stale second copy has to be consumed with the rest.
    QCOMPARE(m_controler->bufferedBytes(), 0);
    QCOMPARE(m_failures->reasons(), QStringList());
}

void TestEngineLink::holdsNoMoreThanOneBoundedLine_data()
{
    // The bound counts the bytes of a line without its newline, so the first row, with one byte
    // more in all, still passes.
    const qsizetype bound = QtGNUChessControler::maxLineBytes;
    QTest::addColumn<QByteArrayList>("pieces");
    QTest::addColumn<bool>("isTooLong");
    QTest::newRow("a line as long as the bound") << QByteArrayList{QByteArray(bound, 'x') + "\n"} << false;
    QTest::newRow("unfinished as long as the bound") << QByteArrayList{QByteArray(bound, 'x')} << false;
    QTest::newRow("unfinished, one byte more") << QByteArrayList{QByteArray(bound, 'x'), "x"} << true;
    // A newline at the end of the same piece does not help: the line itself is five times the
    // bound.
    QTest::newRow("a long line in one piece") << QByteArrayList{QByteArray(5 * bound, 'x') + '\n'} << true;
    // The bound of 4096 is crossed by the fifth piece: four make 4000 bytes, five make 5000. The
    // other 35 arrive after that.
    QTest::newRow("endless bytes in pieces") << QByteArrayList(40, QByteArray(1000, 'x')) << true;
}

void TestEngineLink::holdsNoMoreThanOneBoundedLine()
{
    QFETCH(QByteArrayList, pieces);
    QFETCH(bool, isTooLong);
    startAsBlack();
    MoveRequest request(*m_controler);
    for (const QByteArray& piece : pieces) {
        engine().say(piece);
        // Checked after each piece, so the buffer may not exceed the bound even for a moment
        // between two pieces.
        QVERIFY(m_controler->bufferedBytes() <= QtGNUChessControler::maxLineBytes);
    }
    if (!isTooLong) {
        // The leading newline ends a line left unfinished by the row; after a finished one it is
        // just an empty line. The move behind it shows that the link still works.
        engine().say("\nMy move is: e7e5\n");
        QTRY_VERIFY(request.isDone());
        QCOMPARE(QString::fromStdString(writeMove(request.getMove())), QString("e7e5"));
        QCOMPARE(m_failures->reasons(), QStringList());
        return;
    }
    QTRY_COMPARE(m_failures->reasons(), QStringList{"GNU Chess wrote a line longer than 4096 bytes."});
    // Given up: told to quit and no longer heard.
    QCOMPARE(m_log.received, QByteArray("e2e4\nquit\n"));
    QCOMPARE(m_log.retired, 1);
    // A perfectly good move, but too late: it must be neither buffered nor handed to the waiting
    // request.
    engine().say("\nMy move is: e7e5\n");
    QCOMPARE(m_controler->bufferedBytes(), 0);
    // That nothing happens cannot be waited for, so the event loop gets 100 ms in which a late
    // answer or a second failure could show up.
    QTest::qWait(100);
    QVERIFY(!request.isDone());
    QCOMPARE(m_failures->reasons().size(), 1);
}

void TestEngineLink::floodOfLinesIsToldOnce()
{
    startAsBlack();
    MoveRequest request(*m_controler);
    QByteArray flood;
    for (int i = 0; i < 1000; ++i)
        flood += "thinking...\n";
    // The 301st line of this piece already breaks the bound. The second piece repeats the flood
    // and adds a valid move, which must bring neither another failure nor an answer.
    engine().say(flood);
    engine().say(flood + "My move is: e7e5\n");
    QTRY_COMPARE(m_failures->reasons(), QStringList{"GNU Chess wrote more than 300 lines without a move."});
    QCOMPARE(m_log.retired, 1);
    QCOMPARE(m_controler->bufferedBytes(), 0);
    QTest::qWait(100);
    QVERIFY(!request.isDone());
    QCOMPARE(m_failures->reasons().size(), 1);
}

void TestEngineLink::endOfTheEngineIsToldOnceAfterItsLastLine()
{
    startAsBlack();
    // No newline: the end of the engine has to complete the line, or its last move would be lost.
    engine().say("My move is: e7e5");
    m_pFactory->end("GNU Chess has stopped (exit code 0).");
    // A second end with another reason; only the first may be told.
    m_pFactory->end("GNU Chess has stopped: it crashed.");
    {
        // The request starts after the engine has ended and still gets the move said before that.
        MoveRequest request(*m_controler);
        QTRY_VERIFY(request.isDone());
        QCOMPARE(QString::fromStdString(writeMove(request.getMove())), QString("e7e5"));
    }
    QTRY_COMPARE(m_failures->reasons(), QStringList{"GNU Chess has stopped (exit code 0)."});
    QCOMPARE(m_log.retired, 1);
}

void TestEngineLink::lineBeforeItsTurnIsNoAnswer()
{
    m_controler->setColor(1);
    // Said before White has moved, so it must be dropped and not saved for the request below.
    engine().say("My move is: e7e5\n");
    notifyFromGameThread(*m_controler, moveOf("e2e4", 0));
    MoveRequest request(*m_controler);
    QTest::qWait(100);
    QVERIFY(!request.isDone());
    engine().say("My move is: c7c5\n");
    QTRY_VERIFY(request.isDone());
    QCOMPARE(QString::fromStdString(writeMove(request.getMove())), QString("c7c5"));
}

// After a mate the game asks no more, and the loser's engine saying it has
// no move is no news.
void TestEngineLink::noMoveIsToldOnlyWhenTheGameAsks()
{
    startAsBlack();
    // White's move has begun the engine's turn, yet without a request nothing is told.
    engine().say("Error (no move): the engine has no move in this position\n");
    QTest::qWait(100);
    QCOMPARE(m_failures->reasons(), QStringList());
    // Asking is what releases the reason held back until now.
    MoveRequest request(*m_controler);
    QTRY_COMPARE(m_failures->reasons(),
                 QStringList{"GNU Chess has no move to play: the engine has no move in this position"});
    // The failure does not answer the request, as there is no move to hand over.
    QVERIFY(!request.isDone());
}

namespace
{
// Read from the game thread, as a draw offer would ask it.
QString lastEvaluation(const QtGNUChessControler& controler)
{
    std::optional<EngineEvaluation> evaluation;
    // The join both waits for the result and makes it visible here. It also blocks this thread's
    // event loop, so getLastEvaluation() must be able to return without it.
    std::thread gameThread([&] { evaluation = controler.getLastEvaluation(); });
    gameThread.join();
    return evaluation ? QString::fromStdString(writeEngineEvaluation(*evaluation)) : QString("none");
}
}

// An evaluation counts on the engine's turn only, and is kept until the
// next one, whatever moves come without one.
void TestEngineLink::keepsTheLastEvaluationOfItsMoves()
{
    m_controler->setColor(1);
    // White has not moved yet, so this evaluation is dropped and there is none to keep.
    engine().say("Evaluation: depth 3 score cp 10 pv e7e5\n");
    QCOMPARE(lastEvaluation(*m_controler), QString("none"));
    // One full move of the game: White's move, what the engine says in its turn, its move, and the
    // evaluation expected afterwards.
    struct Turn
    {
        const char* whiteMove;
        QByteArray said;
        const char* blackMove;
        QString kept;
    };
    const QString first = "depth 12 score cp -35 upperbound pv e7e5 g1f3";
    // The first turn sets an evaluation, the second brings none and keeps it, and the third brings
    // two, of which the later one wins.
    const Turn turns[] = {
        {"e2e4", "Evaluation: depth 12 score cp -35 upperbound pv e7e5 g1f3\nMy move is: e7e5\n", "e7e5", first},
        {"g1f3", "My move is: b8c6\n", "b8c6", first},
        {"f1c4", "Evaluation: depth 9 score mate -3 pv g8f6 f3g5\nEvaluation: depth 10 score cp -20 pv g8f6\n"
                 "My move is: g8f6\n",
         "g8f6", "depth 10 score cp -20 pv g8f6"},
    };
    for (const Turn& turn : turns) {
        notifyFromGameThread(*m_controler, moveOf(turn.whiteMove, 0));
        // White's move reached the engine: its turn has begun.
        QTRY_VERIFY(m_log.received.endsWith(QByteArray(turn.whiteMove) + '\n'));
        engine().say(turn.said);
        // Black's move applied by the game ends the engine's turn, so the evaluation said further
        // down comes off its turn.
        notifyFromGameThread(*m_controler, moveOf(turn.blackMove, 1));
        QCOMPARE(lastEvaluation(*m_controler), turn.kept);
        // Its turn is over: no news.
        engine().say("Evaluation: depth 1 score cp 500 pv a7a6\n");
        // The same value as before: the score of 500 must not have replaced it.
        QCOMPARE(lastEvaluation(*m_controler), turn.kept);
    }
    QCOMPARE(m_failures->reasons(), QStringList());
}

REGISTER_QT_GUILESS_TEST(tst_EngineLink, TestEngineLink)
#include "tst_EngineLink.moc"

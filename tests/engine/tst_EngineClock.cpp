// The engine player on a clock: the control once at the start, then both
// sides' time before each of the engine's turns, to the byte, over a device
// in memory.

#include "EngineTestSupport.h"
#include "MemoryEngine.h"

#include "Controlers/QtEngineDialogue.h"
#include "Game/MoveText.h"
#include "QtTestRunner.h"

#include <QTest>

#include <array>
#include <chrono>
#include <memory>
#include <thread>

using namespace std::chrono_literals;

namespace
{
// The thread is joined before returning, so two calls in a row reach the controler in the order
// written.
void notifyFromGameThread(QtGNUChessControler& controler, const char* move, int color)
{
    std::thread gameThread([&] { controler.notify(parseMove(move, color)); });
    gameThread.join();
}
}

// Each test sets up the clock and the engine's colour, starts a turn through notify() or
// getMove(), and compares everything the engine has received since the start. The comparison
// covers the whole log, so an extra, missing or misplaced line fails it.
class TestEngineClock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clockLinesInCentiseconds_data();
    void clockLinesInCentiseconds();
    void whiteEngineHearsItsTimeBeforeItsFirstTurn();
    void whiteEngineHearsTheTimesAsTheyStandAfterBlacksMove();
    void blackEngineHearsItsTimeBeforeEachTurn();
    void noClockNoClockLines();

private:
    void playOnClock(const TimeControl& control);

    // Declared before the controler and so destroyed after it, because the device writes into this
    // log through a reference.
    MemoryEngineLog m_log;
    std::unique_ptr<QtGNUChessControler> m_controler;
    // What the window's clock says for each side, changed by the tests.
    std::array<std::chrono::milliseconds, 2> m_remaining{};
};

void TestEngineClock::init()
{
    // Emptied before the engine starts, so each test compares from the first byte.
    m_log = MemoryEngineLog();
    m_controler = std::make_unique<QtGNUChessControler>(std::make_unique<MemoryEngineFactory>(m_log));
    m_controler->startEngine();
}

void TestEngineClock::cleanup()
{
    m_controler->stop();
    m_controler.reset();
}

void TestEngineClock::playOnClock(const TimeControl& control)
{
    m_remaining = {std::chrono::milliseconds(control.getBase()), std::chrono::milliseconds(control.getBase())};
    // The callback reads m_remaining when it is called, not now, so a test can change the times
    // between turns. Index 0 is White and 1 is Black.
    m_controler->playOnClock(control, [this](int side) { return m_remaining[side]; });
}

void TestEngineClock::clockLinesInCentiseconds_data()
{
    QTest::addColumn<int>("own");
    QTest::addColumn<int>("opponent");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::newRow("whole minutes") << 60000 << 180000 << QByteArrayList{"time 6000", "otim 18000"};
    // Division by 10 drops the rest: 59999 ms becomes 5999 and 5 ms becomes 0. Rounding would give
    // 6000 and 1.
    QTest::newRow("parts of a centisecond drop") << 59999 << 5 << QByteArrayList{"time 5999", "otim 0"};
    QTest::newRow("out of time") << 0 << 1230 << QByteArrayList{"time 0", "otim 123"};
}

void TestEngineClock::clockLinesInCentiseconds()
{
    QFETCH(int, own);
    QFETCH(int, opponent);
    QFETCH(QByteArrayList, lines);
    QCOMPARE(QtEngineDialogue::clockBeforeTurn(std::chrono::milliseconds(own), std::chrono::milliseconds(opponent)),
             lines);
}

void TestEngineClock::whiteEngineHearsItsTimeBeforeItsFirstTurn()
{
    playOnClock(TimeControl(3min, 2s));
    m_controler->setColor(White);
    // The engine is told its side when the game first asks it for a move.
    MoveRequest request(*m_controler);
    // 3 minutes are 180000 ms and so 18000 centiseconds for both sides. The level line gives the
    // base in minutes and the increment in seconds. QTRY_COMPARE keeps the event loop running
    // until the bytes match or its time is up.
    QTRY_COMPARE(m_log.received, QByteArray("level 0 3 2\ntime 18000\notim 18000\nwhite\ngo\n"));
}

void TestEngineClock::whiteEngineHearsTheTimesAsTheyStandAfterBlacksMove()
{
    playOnClock(TimeControl(3min, 2s));
    m_controler->setColor(White);
    // Its own move starts no turn; Black's does, with the times as they stand.
    notifyFromGameThread(*m_controler, "e2e4", White);
    // 181500 ms must show as 18150 and 176250 ms as 17625. The starting 18000 in their place would
    // mean the times were read too early.
    m_remaining = {181500ms, 176250ms};
    notifyFromGameThread(*m_controler, "e7e5", Black);
    // White's own e2e4 is not sent back to the engine. The level line stands once at the front,
    // and the times come before the turn, ahead of the colour and the move.
    QTRY_COMPARE(m_log.received, QByteArray("level 0 3 2\ntime 18150\notim 17625\nwhite\ngo\ne7e5\n"));
}

void TestEngineClock::blackEngineHearsItsTimeBeforeEachTurn()
{
    playOnClock(TimeControl(1min, 0s));
    m_controler->setColor(Black);
    // The sides differ so that a swap shows. Black's engine gets its own 60000 ms as time 6000 and
    // White's 58000 ms as otim 5800.
    m_remaining = {58000ms, 60000ms};
    notifyFromGameThread(*m_controler, "e2e4", White);
    // Black's engine starts its turn on White's move alone, with no colour line and no go.
    QTRY_COMPARE(m_log.received, QByteArray("level 0 1 0\ntime 6000\notim 5800\ne2e4\n"));
}

void TestEngineClock::noClockNoClockLines()
{
    m_controler->setColor(White);
    notifyFromGameThread(*m_controler, "e2e4", White);
    notifyFromGameThread(*m_controler, "e7e5", Black);
    // Without playOnClock() there is neither a level line nor any times, and the rest is the same
    // as with a clock.
    QTRY_COMPARE(m_log.received, QByteArray("white\ngo\ne7e5\n"));
}

REGISTER_QT_TEST(tst_EngineClock, TestEngineClock)
#include "tst_EngineClock.moc"

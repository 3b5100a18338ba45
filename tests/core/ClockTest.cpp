// Time controls and the chess clock, driven by a time the tests choose.

#include "Game/ChessClock.h"
#include "Game/TimeControl.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using Duration = ChessClock::Duration;

namespace
{
// An arbitrary fixed origin. The clock is handed the time with each call, so no test has to sleep
// and the results are exact.
const ChessClock::TimePoint t0{};

// Milliseconds after t0.
ChessClock::TimePoint at(Duration elapsed)
{
    return t0 + elapsed;
}
}

TEST(TimeControlTest, PresetsInTheOrderOffered)
{
    std::vector<std::string> texts;
    for (const TimeControl& control : TimeControl::getPresets())
        texts.push_back(control.getText());
    EXPECT_EQ(texts, (std::vector<std::string>{"1+0", "3+2", "5+0", "10+5", "15+10"}));
    // The text gives minutes before the plus and seconds after it, so 3+2 is three minutes with
    // two seconds a move.
    const TimeControl& fast = TimeControl::getPresets()[1];
    EXPECT_EQ(fast.getBase(), 3min);
    EXPECT_EQ(fast.getIncrement(), 2s);
}

TEST(TimeControlTest, NoneIsTheDefault)
{
    EXPECT_TRUE(TimeControl().isNone());
    EXPECT_EQ(TimeControl().getText(), "none");
    EXPECT_FALSE(TimeControl(1min, 0s).isNone());
    EXPECT_NE(TimeControl(), TimeControl(1min, 0s));
}

TEST(TimeControlTest, ReadsBackItsOwnTextAndNothingElse)
{
    struct Case
    {
        const char* text;
        std::optional<TimeControl> control;
    };
    // Both limits are tried from either side: 180 is accepted and 181 refused, for the base and
    // for the increment. The twenty-digit number does not fit in 64 bits, so it must be refused
    // and not wrap round to some smaller value.
    const Case cases[] = {
        {"none", TimeControl()},
        {"5+0", TimeControl(5min, 0s)},
        {"15+10", TimeControl(15min, 10s)},
        {"7+30", TimeControl(7min, 30s)},
        {"180+180", TimeControl(180min, 180s)},
        {"1+0", TimeControl(1min, 0s)},
        {"0+1", std::nullopt},   // no time to start with
        {"181+0", std::nullopt}, // past the longest base
        {"5+181", std::nullopt}, // past the largest increment
        {"5", std::nullopt},
        {"5+", std::nullopt},
        {"+5", std::nullopt},
        {"-5+0", std::nullopt},
        {"5+-1", std::nullopt},
        {" 5+0", std::nullopt},
        {"5+0+1", std::nullopt},
        {"a+b", std::nullopt},
        {"", std::nullopt},
        {"99999999999999999999+0", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeControl::fromText(c.text), c.control) << c.text;
        // An accepted text must come back unchanged, so a setting has one spelling and can be
        // stored as text and read again.
        if (c.control) {
            EXPECT_EQ(c.control->getText(), c.text);
        }
    }
}

// Each case plays moves on a 3+2 clock after White's first move at t0, which
// starts Black's time, and reads both clocks and the flag at a given time.
TEST(ChessClockTest, ChargesTheSideToMoveAndAddsTheIncrement)
{
    struct Step
    {
        int side; // the side that moves
        Duration when;
    };
    // Sides are 0 for White and 1 for Black. In running and flag, -1 means neither.
    struct Case
    {
        const char* what;
        std::vector<Step> moves;
        Duration readAt;
        Duration white;
        Duration black;
        int running;
        int flag;
    };
    // Traced for the three-move case: Black uses 10 s and earns 2, leaving 172; White uses 10 s
    // and earns 2, also 172; Black uses 30 s and earns 2, leaving 144. White has then run for 10 s
    // at the reading, which gives 162.
    const Case cases[] = {
        {"Black's time runs after White's first move", {}, 10s, 180s, 170s, 1, -1},
        {"a move adds the increment and starts the other side", {{1, 10s}}, 10s, 180s, 172s, 0, -1},
        {"White's time runs after Black's move", {{1, 10s}}, 25s, 165s, 172s, 0, -1},
        {"each move adds the increment again", {{1, 10s}, {0, 20s}, {1, 50s}}, 60s, 162s, 144s, 0, -1},
        {"a move of the side not running is no move of its own", {{0, 10s}}, 10s, 180s, 170s, 1, -1},
        {"the flag is not down a moment before zero", {}, 180s - 1ms, 180s, 1ms, 1, -1},
        {"the flag falls exactly at zero", {}, 180s, 180s, 0s, 1, 1},
        {"a late clock never reads below zero", {}, 500s, 180s, 0s, 1, 1},
        // Whether it came in time is the game's to say: the clock lets it count.
        {"a move recorded at zero earns the increment", {{1, 180s}}, 190s, 170s, 2s, 0, -1},
        {"White's flag after Black's move", {{1, 1s}}, 181s, 0s, 181s, 0, 0},
    };
    for (const Case& c : cases) {
        ChessClock clock(TimeControl(3min, 2s));
        // Starts Black's time at t0 without giving White the increment, which is why White reads
        // 180 s and not 182 s in the first case.
        clock.recordMove(0, t0);
        for (const Step& move : c.moves)
            clock.recordMove(move.side, at(move.when));
        EXPECT_EQ(clock.getRemaining(0, at(c.readAt)), c.white) << c.what;
        EXPECT_EQ(clock.getRemaining(1, at(c.readAt)), c.black) << c.what;
        EXPECT_EQ(clock.getRunningSide(), c.running) << c.what;
        EXPECT_EQ(clock.getFlag(at(c.readAt)), c.flag) << c.what;
    }
}

TEST(ChessClockTest, TheFirstMoveStartsAClockThatWasNotRunning)
{
    ChessClock clock(TimeControl(1min, 5s));
    EXPECT_EQ(clock.getRunningSide(), -1);
    EXPECT_EQ(clock.getRemaining(0, at(30s)), 60s);
    // Far more than the whole minute has gone by, yet no flag falls, since neither side's time
    // runs before the first move.
    EXPECT_EQ(clock.getFlag(at(500s)), -1);
    // White's first move took no time off and earns nothing.
    clock.recordMove(0, at(30s));
    EXPECT_EQ(clock.getRunningSide(), 1);
    // Still 60 s and not 65 s, while Black has been charged for the 10 s since the move.
    EXPECT_EQ(clock.getRemaining(0, at(40s)), 60s);
    EXPECT_EQ(clock.getRemaining(1, at(40s)), 50s);
}

TEST(ChessClockTest, StopFreezesBothSidesForGood)
{
    ChessClock clock(TimeControl(1min, 0s));
    clock.recordMove(0, t0);
    clock.recordMove(1, at(10s));
    // Black used 10 s of the minute and White 15 s, from 10 s to 25 s, so 50 s and 45 s are what
    // must stay.
    clock.stop(at(25s));
    EXPECT_TRUE(clock.isStopped());
    EXPECT_EQ(clock.getRunningSide(), -1);
    for (Duration later : {25s, 100s}) {
        EXPECT_EQ(clock.getRemaining(0, at(later)), 45s);
        EXPECT_EQ(clock.getRemaining(1, at(later)), 50s);
        EXPECT_EQ(clock.getFlag(at(later)), -1);
    }
    // No move starts it again.
    clock.recordMove(0, at(30s));
    // Both sides are tried because a clock that was never started also reports -1, yet starts on
    // White's move; a stopped one must not.
    clock.recordMove(1, at(30s));
    EXPECT_EQ(clock.getRunningSide(), -1);
    EXPECT_EQ(clock.getRemaining(0, at(100s)), 45s);
    EXPECT_EQ(clock.getRemaining(1, at(100s)), 50s);
}

TEST(ChessClockTest, APauseHoldsTheTimeWhileMovesStillPassTheTurn)
{
    ChessClock clock(TimeControl(1min, 3s));
    clock.recordMove(0, t0);
    clock.pause(at(10s));
    EXPECT_TRUE(clock.isPaused());
    // Black is charged up to the pause at 10 s only. Without the pause the minute would be used up
    // by now and the flag down.
    EXPECT_EQ(clock.getRemaining(1, at(100s)), 50s);
    EXPECT_EQ(clock.getFlag(at(100s)), -1);
    // A move that arrives meanwhile: Black earns the increment, White's
    // time waits for the resume.
    clock.recordMove(1, at(100s));
    // During a pause the running side tells whose turn it is, not that time is being taken off.
    EXPECT_EQ(clock.getRunningSide(), 0);
    EXPECT_EQ(clock.getRemaining(1, at(200s)), 53s);
    EXPECT_EQ(clock.getRemaining(0, at(200s)), 60s);
    // White is charged from here and not from 100 s, when Black moved: 15 s later 45 s are left,
    // and the flag falls at 260 s.
    clock.resume(at(200s));
    EXPECT_FALSE(clock.isPaused());
    EXPECT_EQ(clock.getRemaining(0, at(215s)), 45s);
    EXPECT_EQ(clock.getFlag(at(260s)), 0);
}

TEST(ChessClockTest, AStopAfterTheFlagKeepsTheFlag)
{
    ChessClock clock(TimeControl(1min, 0s));
    clock.recordMove(0, t0);
    clock.stop(at(61s));
    // Black's minute ran out one second before the stop. A stop with time left reports -1, but a
    // flag already down has to survive it, and the time reads 0 s, not -1 s.
    EXPECT_EQ(clock.getFlag(at(70s)), 1);
    EXPECT_EQ(clock.getRemaining(1, at(70s)), 0s);
}

TEST(ChessClockTest, ARestoredClockRunsOnFromTheTimesItWasGiven)
{
    // Moves replayed before the clock is taken up cost nothing, and neither
    // does a pause or a stop of the clock that was put aside.
    for (const bool isStoppedFirst : {false, true}) {
        ChessClock clock(TimeControl(5min, 2s));
        clock.recordMove(0, t0);
        clock.recordMove(1, at(40s));
        clock.pause(at(50s));
        if (isStoppedFirst)
            clock.stop(at(60s));
        clock.restore({100s, 70s}, 1, at(500s));
        EXPECT_FALSE(clock.isPaused());
        EXPECT_FALSE(clock.isStopped());
        EXPECT_EQ(clock.getRunningSide(), 1);
        EXPECT_EQ(clock.getRemaining(0, at(520s)), 100s);
        EXPECT_EQ(clock.getRemaining(1, at(520s)), 50s);
        clock.recordMove(1, at(530s));
        EXPECT_EQ(clock.getRemaining(1, at(600s)), 42s);
        EXPECT_EQ(clock.getRemaining(0, at(600s)), 30s);
        EXPECT_EQ(clock.getFlag(at(630s)), 0);
    }
    // A clock no move had started yet stays so.
    ChessClock waiting(TimeControl(1min, 0s));
    waiting.recordMove(0, t0);
    waiting.restore({60s, 60s}, -1, at(5s));
    EXPECT_EQ(waiting.getRunningSide(), -1);
    EXPECT_EQ(waiting.getRemaining(1, at(100s)), 60s);
}

#pragma once

#include "TimeControl.h"

#include <array>
#include <chrono>

// Both sides' time in a game on a clock. The side to move's time runs; its
// move stops it, adds the increment and starts the other side's. The clock
// only says whose time ran out: whether a move came in time is the game's
// to judge, so a move counts whenever it is recorded. Every call is told the
// time, so that any time source can drive the clock.
class ChessClock
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Duration = std::chrono::milliseconds;

    // A control with a clock (not none); neither side's time runs yet.
    explicit ChessClock(const TimeControl& control);

    // That side has moved. Before any time runs, the other side's starts;
    // a move of the side whose time does not run changes nothing.
    void recordMove(int side, TimePoint now);
    // No time runs until resume(); moves still pass the turn.
    void pause(TimePoint now);
    void resume(TimePoint now);
    // Neither side's time runs any more, for good.
    void stop(TimePoint now);
    // Takes up a clock as it stood when a game was put aside: each side's
    // time left, and the side whose time runs from now (-1 for none).
    void restore(const std::array<Duration, 2>& remaining, int runningSide, TimePoint now);

    // Never below zero.
    Duration getRemaining(int side, TimePoint now) const;
    // The side whose time runs (or would, but for a pause), -1 for none.
    int getRunningSide() const { return m_runningSide; }
    // The side whose time has run out by now (at zero exactly too), -1
    // while both have time.
    int getFlag(TimePoint now) const;
    bool isStopped() const { return m_isStopped; }
    bool isPaused() const { return m_isPaused; }

private:
    // Charges the running side for the time since it started.
    void charge(TimePoint now);
    Duration getElapsed(TimePoint now) const;

    std::array<Duration, 2> m_remaining;
    Duration m_increment;
    int m_runningSide = -1;
    TimePoint m_runningSince;
    bool m_isPaused = false;
    bool m_isStopped = false;
    // The side out of time when the clock stopped.
    int m_stoppedFlag = -1;
};

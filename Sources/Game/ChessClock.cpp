/*
 * Time is worked out on demand: m_remaining holds what each side had at m_runningSince, and
 * queries subtract what has elapsed since. Recording the running side's move, pausing and stopping
 * first call charge(), which books that time and restarts the count from now.
 */
#include "ChessClock.h"

#include <algorithm>
#include <cassert>

ChessClock::ChessClock(const TimeControl& control)
    : m_remaining{control.getBase(), control.getBase()}, m_increment(control.getIncrement())
{
    assert(!control.isNone());
}

void ChessClock::recordMove(int side, TimePoint now)
{
    assert(side == 0 || side == 1);
    if (m_isStopped || m_runningSide == 1 - side)
        return;
    if (m_runningSide == side) {
        charge(now);
        // The charge has already stopped at zero: with 500 ms left, a move after 2 s and a 3 s
        // increment leaves 3000 ms, not 1500.
        m_remaining[side] += m_increment;
    }
    m_runningSide = 1 - side;
    m_runningSince = now;
}

void ChessClock::pause(TimePoint now)
{
    // Must precede the pause mark, under which getElapsed() gives zero and the time used would be
    // lost.
    charge(now);
    m_isPaused = true;
}

void ChessClock::resume(TimePoint now)
{
    m_isPaused = false;
    m_runningSince = now;
}

void ChessClock::stop(TimePoint now)
{
    if (m_isStopped)
        return;
    charge(now);
    // Read before the two lines below, which would make getFlag() miss the running side.
    m_stoppedFlag = getFlag(now);
    m_runningSide = -1;
    m_isStopped = true;
}

void ChessClock::restore(const std::array<Duration, 2>& remaining, int runningSide, TimePoint now)
{
    assert(runningSide >= -1 && runningSide <= 1);
    m_remaining = remaining;
    m_runningSide = runningSide;
    m_runningSince = now;
    m_isPaused = false;
    m_isStopped = false;
    m_stoppedFlag = -1;
}

ChessClock::Duration ChessClock::getRemaining(int side, TimePoint now) const
{
    assert(side == 0 || side == 1);
    Duration remaining = m_remaining[side];
    if (side == m_runningSide)
        remaining -= getElapsed(now);
    return std::max(remaining, Duration::zero());
}

int ChessClock::getFlag(TimePoint now) const
{
    if (m_isStopped)
        return m_stoppedFlag;
    if (m_runningSide != -1 && getRemaining(m_runningSide, now) == Duration::zero())
        return m_runningSide;
    return -1;
}

void ChessClock::charge(TimePoint now)
{
    if (m_runningSide != -1)
        m_remaining[m_runningSide] = getRemaining(m_runningSide, now);
    m_runningSince = now;
}

ChessClock::Duration ChessClock::getElapsed(TimePoint now) const
{
    if (m_isPaused)
        return Duration::zero();
    // Drops fractions: 1.9 ms counts as 1.
    return std::chrono::duration_cast<Duration>(now - m_runningSince);
}

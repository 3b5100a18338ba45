/*
 * Drives a chess clock from a time source and a repeating timer. Each change of the clock ends in
 * update(), which runs the timer only while a side's time runs, then calls tick() at once so that
 * listeners need not wait for the next interval. A slot on changed() must therefore not change the
 * clock, or it would recurse.
 */
#include "GameClock.h"

GameClock::GameClock(const TimeControl& control, Source source, QObject* pParent)
    : QObject(pParent), m_control(control), m_source(source ? std::move(source) : Source(&std::chrono::steady_clock::now)),
      m_clock(control)
{
    m_timer.setInterval(tickMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &GameClock::tick);
}

ChessClock::Duration GameClock::getRemaining(int side) const
{
    return m_clock.getRemaining(side, m_source());
}

int GameClock::getRunningSide() const
{
    return m_clock.getRunningSide();
}

void GameClock::recordMove(int side)
{
    const int runningBefore = m_clock.getRunningSide();
    m_clock.recordMove(side, m_source());
    // Another side's time runs now, so its flag may be told anew.
    if (m_clock.getRunningSide() != runningBefore)
        m_hasToldFlag = false;
    update();
}

void GameClock::pause()
{
    m_clock.pause(m_source());
    update();
}

void GameClock::resume()
{
    m_clock.resume(m_source());
    update();
}

void GameClock::stop()
{
    m_clock.stop(m_source());
    update();
}

void GameClock::restore(const std::array<ChessClock::Duration, 2>& remaining, int runningSide)
{
    m_clock.restore(remaining, runningSide, m_source());
    m_hasToldFlag = false;
    update();
}

void GameClock::tick()
{
    emit changed();
    const int flag = m_clock.getFlag(m_source());
    if (flag != -1 && !m_hasToldFlag && !m_clock.isStopped()) {
        // Set before the signal, since a slot that stops or pauses the clock comes back into
        // tick().
        m_hasToldFlag = true;
        emit flagFell(flag);
    }
}

void GameClock::update()
{
    const bool isRunning = m_clock.getRunningSide() != -1 && !m_clock.isPaused() && !m_clock.isStopped();
    if (isRunning && !m_timer.isActive())
        m_timer.start();
    else if (!isRunning)
        m_timer.stop();
    tick();
}

// Holds no clock if it was paused already, so the destructor resumes only what this object paused.
GameClock::Pause::Pause(GameClock* pClock) : m_clock(pClock && !pClock->isPaused() ? pClock : nullptr)
{
    if (m_clock)
        m_clock->pause();
}

GameClock::Pause::~Pause()
{
    if (m_clock)
        m_clock->resume();
}

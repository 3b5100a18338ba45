#pragma once

#include "Game/ChessClock.h"
#include "Game/TimeControl.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

// The clock of the game in the window: the chess clock read from a time
// source (the steady clock, or a test's), a tick that redraws it and the
// news of a flag. White's first move starts it, taking no time. GUI thread.
class GameClock : public QObject
{
    Q_OBJECT

public:
    using Source = std::function<ChessClock::TimePoint()>;

    // How often the time shown changes, and how late a flag can be seen.
    static constexpr int tickMilliseconds = 100;

    // A control with a clock; no source means the steady clock.
    explicit GameClock(const TimeControl& control, Source source = {}, QObject* pParent = nullptr);

    const TimeControl& getControl() const { return m_control; }
    ChessClock::Duration getRemaining(int side) const;
    // The side whose time runs, -1 for none.
    int getRunningSide() const;

    // A move the game accepted.
    void recordMove(int side);
    void pause();
    void resume();
    bool isPaused() const { return m_clock.isPaused(); }
    void stop();
    // Takes up the clock of a game put aside: each side's time left and the
    // side whose time runs from now, -1 for none.
    void restore(const std::array<ChessClock::Duration, 2>& remaining, int runningSide);

    // Holds the clock while it lives, as during a Load, unless it is gone by
    // then; a clock paused already stays paused after it.
    class Pause
    {
    public:
        explicit Pause(GameClock* pClock);
        ~Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        QPointer<GameClock> m_clock;
    };

signals:
    // The time shown has changed.
    void changed();
    // That side's time has run out; once for each time it runs.
    void flagFell(int side);

private:
    void tick();
    void update();

    TimeControl m_control;
    Source m_source;
    ChessClock m_clock;
    QTimer m_timer;
    bool m_hasToldFlag = false;
};

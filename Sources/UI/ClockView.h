#pragma once

#include "Game/ChessClock.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class GameClock;
class QLabel;

// Both sides' clocks, White's above Black's; the side whose time runs is
// highlighted. Hidden while it follows no clock.
class ClockView : public QWidget
{
    Q_OBJECT

public:
    explicit ClockView(QWidget* pParent = nullptr);

    // The clock of a new game, or none; not owned.
    void follow(GameClock* pClock);

    // "1:05:00", "4:59", then tenths under ten seconds: "9.9", "0.0".
    static QString format(ChessClock::Duration remaining);
    // The label of a side's time; named "whiteClock" and "blackClock".
    QLabel* getTimeLabel(int side) const;
    // Whether that side's clock is shown as running.
    bool isHighlighted(int side) const;

private:
    void showTimes();

    QPointer<GameClock> m_clock;
    QLabel* m_times[2];
};

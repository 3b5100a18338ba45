#pragma once

// What the window's tests of clocked games share: a time that moves only when
// the test says, the clock's words, and the New Game dialog answered with a
// time control.

#include "ShellTestSupport.h"

#include "Game/ChessClock.h"
#include "UI/ClockView.h"
#include "UI/GameClock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

class FakeTime
{
public:
    ChessClock::TimePoint now() const { return m_now; }
    void advance(ChessClock::Duration duration) { m_now += duration; }
    GameClock::Source source()
    {
        return [this] { return m_now; };
    }

private:
    ChessClock::TimePoint m_now{std::chrono::hours(1)};
};

inline const ClockView* clockView(const GameWidget& window)
{
    return window.findChild<ClockView*>();
}

inline QString shownTime(const GameWidget& window, int side)
{
    return clockView(window)->getTimeLabel(side)->text();
}

// The New Game dialog answered: these players, the time control, the
// engines' thinking time in seconds (0 for their level's) and whether the
// colours are drawn.
inline ModalAnswerer::Answer chooseGame(const QStringList& players, const QString& control, int thinkingSeconds = 0,
                                        bool isRandom = false)
{
    return [=](QWidget* pModal) {
        auto* dialog = qobject_cast<QDialog*>(pModal);
        QVERIFY(dialog);
        const QList<QComboBox*> combos = dialog->findChildren<QComboBox*>(QStringLiteral("comboBox_2"));
        const QList<QSpinBox*> times = dialog->findChildren<QSpinBox*>(QStringLiteral("thinkingTimeSpin"));
        QCOMPARE(combos.size(), players.size());
        QCOMPARE(times.size(), players.size());
        for (int i = 0; i < players.size(); ++i) {
            combos[i]->setCurrentIndex(combos[i]->findText(players[i]));
            times[i]->setValue(thinkingSeconds);
        }
        auto* controls = dialog->findChild<QComboBox*>(QStringLiteral("timeControlCombo"));
        QVERIFY(controls);
        controls->setCurrentIndex(controls->findText(control));
        QCOMPARE(controls->currentText(), control);
        auto* random = dialog->findChild<QCheckBox*>(QStringLiteral("randomColours"));
        QVERIFY(random);
        random->setChecked(isRandom);
        dialog->accept();
    };
}

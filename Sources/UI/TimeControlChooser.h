#pragma once

#include "Game/TimeControl.h"

#include <QWidget>

class QComboBox;
class QSpinBox;

// The choice of a game's clock: none, a preset ("5+0") or minutes and an
// increment of one's own. It starts from the choice remembered last.
class TimeControlChooser : public QWidget
{
    Q_OBJECT

public:
    explicit TimeControlChooser(QWidget* pParent = nullptr);

    TimeControl getTimeControl() const;
    void setTimeControl(const TimeControl& control);
    // Keeps the choice for the next game, in the settings.
    void remember() const;

    static TimeControl getRemembered();

private:
    void enableCustom();
    int customIndex() const;

    QComboBox* m_choices;
    QSpinBox* m_minutes;
    QSpinBox* m_increment;
};

/*
 * Offers the time controls in a combo box, with two spin boxes for a custom one. The position in
 * the list carries the meaning: the first entry is no clock, the presets follow in their own
 * order, and the last entry is custom. getTimeControl() and setTimeControl() translate between
 * that position and a TimeControl, so the order in which the constructor adds the entries must
 * stay in step with them.
 */
#include "TimeControlChooser.h"

#include "GameSettings.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace
{
const char* const timeControlKey = "newGame/timeControl";
}

TimeControlChooser::TimeControlChooser(QWidget* pParent)
    : QWidget(pParent), m_choices(new QComboBox(this)), m_minutes(new QSpinBox(this)), m_increment(new QSpinBox(this))
{
    setObjectName(QStringLiteral("timeControlChooser"));
    m_choices->setObjectName(QStringLiteral("timeControlCombo"));
    m_minutes->setObjectName(QStringLiteral("clockMinutes"));
    m_increment->setObjectName(QStringLiteral("clockIncrement"));
    m_choices->addItem(tr("No clock"));
    for (const TimeControl& preset : TimeControl::getPresets())
        m_choices->addItem(QString::fromStdString(preset.getText()));
    m_choices->addItem(tr("Custom"));
    m_minutes->setRange(1, static_cast<int>(TimeControl::maxBase.count()));
    m_minutes->setSuffix(tr(" min"));
    m_minutes->setValue(5);
    m_increment->setRange(0, static_cast<int>(TimeControl::maxIncrement.count()));
    m_increment->setPrefix(QStringLiteral("+ "));
    m_increment->setSuffix(tr(" s"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_choices, 1);
    layout->addWidget(m_minutes);
    layout->addWidget(m_increment);
    connect(m_choices, &QComboBox::currentIndexChanged, this, &TimeControlChooser::enableCustom);
    // Done after all the entries are added, because customIndex() counts them.
    setTimeControl(getRemembered());
    // Called by hand as well, since the signal does not come when the remembered choice is "No
    // clock": the index is 0 already and does not change.
    enableCustom();
}

TimeControl TimeControlChooser::getTimeControl() const
{
    const int index = m_choices->currentIndex();
    if (index == customIndex())
        return TimeControl(std::chrono::minutes(m_minutes->value()), std::chrono::seconds(m_increment->value()));
    // Index 0 is "No clock", and -1, a combo box without a selection, is treated alike.
    if (index <= 0)
        return TimeControl();
    // The presets start one place down in the list, so entry 3 is preset 2.
    return TimeControl::getPresets()[static_cast<std::size_t>(index - 1)];
}

// A control equal to a preset selects that preset, even if it was once entered as custom. The spin
// boxes hold any other value to their ranges.
void TimeControlChooser::setTimeControl(const TimeControl& control)
{
    const std::vector<TimeControl>& presets = TimeControl::getPresets();
    if (control.isNone()) {
        m_choices->setCurrentIndex(0);
        return;
    }
    for (std::size_t i = 0; i < presets.size(); ++i) {
        if (presets[i] == control) {
            m_choices->setCurrentIndex(static_cast<int>(i) + 1);
            return;
        }
    }
    m_minutes->setValue(static_cast<int>(control.getBase().count()));
    m_increment->setValue(static_cast<int>(control.getIncrement().count()));
    m_choices->setCurrentIndex(customIndex());
}

void TimeControlChooser::remember() const
{
    GameSettings settings;
    // Stored as text, the form that getRemembered() reads back with fromText().
    settings.setValue(QLatin1String(timeControlKey), QString::fromStdString(getTimeControl().getText()));
}

TimeControl TimeControlChooser::getRemembered()
{
    const GameSettings settings;
    const std::string text = settings.value(QLatin1String(timeControlKey)).toString().toStdString();
    // A missing or spoilt entry plays without a clock.
    return TimeControl::fromText(text).value_or(TimeControl());
}

// The spin boxes count only for the custom entry, so they are disabled, with their values kept,
// for the others.
void TimeControlChooser::enableCustom()
{
    const bool isCustom = m_choices->currentIndex() == customIndex();
    m_minutes->setEnabled(isCustom);
    m_increment->setEnabled(isCustom);
}

int TimeControlChooser::customIndex() const
{
    // With six presets there are eight entries, and the custom one has index 7.
    return m_choices->count() - 1;
}

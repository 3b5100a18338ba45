#include "OrientationMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QSettings>

namespace {

const char* const settingKey = "view/orientation";

// Names rather than numbers in the settings file, so that a reordered enum
// does not turn a stored choice into another one.
struct SettingName
{
    BoardOrientation orientation;
    const char* name;
};

const SettingName settingNames[] = {
    {BoardOrientation::AsSetUp, "asSetUp"},
    {BoardOrientation::WhiteAtBottom, "whiteAtBottom"},
    {BoardOrientation::BlackAtBottom, "blackAtBottom"},
};

const char* const settingsOwner = "Sixtyfour";

}

OrientationMenu::OrientationMenu(QWidget* pParent)
    : QMenu(tr("&View"), pParent), m_choices(new QActionGroup(this)), m_orientation(readSetting())
{
    m_choices->setExclusive(true);
    addChoice(tr("As set up"), BoardOrientation::AsSetUp);
    addChoice(tr("White at the bottom"), BoardOrientation::WhiteAtBottom);
    addChoice(tr("Black at the bottom"), BoardOrientation::BlackAtBottom);
}

BoardOrientation OrientationMenu::getOrientation() const
{
    return m_orientation;
}

void OrientationMenu::addChoice(const QString& text, BoardOrientation orientation)
{
    QAction* action = addAction(text);
    action->setCheckable(true);
    action->setChecked(orientation == m_orientation);
    m_choices->addAction(action);
    connect(action, &QAction::triggered, this, [this, orientation] { choose(orientation); });
}

void OrientationMenu::choose(BoardOrientation orientation)
{
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    QSettings settings{QLatin1String(settingsOwner), QLatin1String(settingsOwner)};
    for (const SettingName& entry : settingNames) {
        if (entry.orientation == orientation)
            settings.setValue(QLatin1String(settingKey), QLatin1String(entry.name));
    }
    emit orientationChanged(orientation);
}

BoardOrientation OrientationMenu::readSetting()
{
    const QSettings settings{QLatin1String(settingsOwner), QLatin1String(settingsOwner)};
    const QString stored = settings.value(QLatin1String(settingKey)).toString();
    for (const SettingName& entry : settingNames) {
        if (stored == QLatin1String(entry.name))
            return entry.orientation;
    }
    return BoardOrientation::AsSetUp;
}

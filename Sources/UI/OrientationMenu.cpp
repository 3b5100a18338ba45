#include "OrientationMenu.h"

#include "GameSettings.h"

#include <QAction>
#include <QActionGroup>

namespace {

const char* const orientationKey = "view/orientation";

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
    GameSettings settings;
    for (const SettingName& entry : settingNames) {
        if (entry.orientation == orientation)
            settings.setValue(QLatin1String(orientationKey), QLatin1String(entry.name));
    }
    emit orientationChanged(orientation);
}

BoardOrientation OrientationMenu::readSetting()
{
    const GameSettings settings;
    const QString stored = settings.value(QLatin1String(orientationKey)).toString();
    for (const SettingName& entry : settingNames) {
        if (stored == QLatin1String(entry.name))
            return entry.orientation;
    }
    return BoardOrientation::AsSetUp;
}

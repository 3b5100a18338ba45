/*
 * Keeps the person's choice of board orientation in m_choice, mirrors it in a group of checkable
 * actions, and stores it under a name in the settings. The constructor reads the setting before it
 * adds the actions, because addChoice() ticks the one equal to m_choice. A later pick goes through
 * choose(), after which getOrientation() answers with the new choice.
 */
#include "OrientationMenu.h"

#include "Game/Boards/ChessBoard.h"
#include "GameFactory.h"
#include "GameSettings.h"

#include <QAction>
#include <QActionGroup>

namespace {

const char* const orientationKey = "view/orientation";

// Names rather than numbers in the settings file, so that a reordered enum
// does not turn a stored choice into another one.
struct SettingName
{
    std::optional<BoardOrientation> orientation;
    const char* name;
};

const SettingName settingNames[] = {
    {std::nullopt, "mySide"},
    {BoardOrientation::AsSetUp, "asSetUp"},
    {BoardOrientation::WhiteAtBottom, "whiteAtBottom"},
    {BoardOrientation::BlackAtBottom, "blackAtBottom"},
};

}

OrientationMenu::OrientationMenu(QWidget* pParent)
    : QMenu(tr("&View"), pParent), m_choices(new QActionGroup(this)), m_choice(readSetting())
{
    m_choices->setExclusive(true);
    addChoice(tr("My side at the bottom"), std::nullopt);
    addChoice(tr("As set up"), BoardOrientation::AsSetUp);
    addChoice(tr("White at the bottom"), BoardOrientation::WhiteAtBottom);
    addChoice(tr("Black at the bottom"), BoardOrientation::BlackAtBottom);
}

BoardOrientation OrientationMenu::getOrientation(const QList<int>& players) const
{
    if (m_choice)
        return *m_choice;
    // An engine as White and a person as Black puts Black at the bottom. Two persons give a count
    // of 2 and two engines a count of 0, and both leave White there.
    const bool isBlackTheOnlyPerson = players.count(PersonPlayer) == 1 && players.value(Black) == PersonPlayer;
    return isBlackTheOnlyPerson ? BoardOrientation::BlackAtBottom : BoardOrientation::WhiteAtBottom;
}

void OrientationMenu::addChoice(const QString& text, Choice choice)
{
    QAction* action = addAction(text);
    action->setCheckable(true);
    action->setChecked(choice == m_choice);
    m_choices->addAction(action);
    // triggered comes from the person's pick and not from setChecked(), so ticking an action in
    // code stores nothing.
    connect(action, &QAction::triggered, this, [this, choice] { choose(choice); });
}

void OrientationMenu::choose(Choice choice)
{
    // Picking the entry already ticked still triggers its action; nothing is written or signalled
    // then.
    if (choice == m_choice)
        return;
    m_choice = choice;
    GameSettings settings;
    for (const SettingName& entry : settingNames) {
        if (entry.orientation == choice)
            settings.setValue(QLatin1String(orientationKey), QLatin1String(entry.name));
    }
    // Sent last, so that a slot calling getOrientation() already gets the new choice.
    emit orientationChanged();
}

OrientationMenu::Choice OrientationMenu::readSetting()
{
    const GameSettings settings;
    const QString stored = settings.value(QLatin1String(orientationKey)).toString();
    for (const SettingName& entry : settingNames) {
        if (stored == QLatin1String(entry.name))
            return entry.orientation;
    }
    // A real board, the player's own side nearest, until the person picks another.
    return std::nullopt;
}

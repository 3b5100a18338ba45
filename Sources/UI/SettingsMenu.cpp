/*
 * Holds the current preferences in memory; the menu entry only emits a signal, and the dialog
 * opens when editPreferences() is called.
 */
#include "SettingsMenu.h"

#include "PreferencesDialog.h"

#include <QAction>
#include <QKeySequence>

SettingsMenu::SettingsMenu(QWidget* pParent) : QMenu(tr("&Settings"), pParent), m_preferences(Preferences::load())
{
    QAction* preferences = addAction(tr("&Preferences…"));
    preferences->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    connect(preferences, &QAction::triggered, this, &SettingsMenu::preferencesRequested);
}

void SettingsMenu::editPreferences()
{
    PreferencesDialog dialog(m_preferences, parentWidget());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Replaced and saved before the signal, so that a slot calling getPreferences() already gets
    // the new ones.
    m_preferences = dialog.getPreferences();
    m_preferences.save();
    emit preferencesChanged(m_preferences);
}

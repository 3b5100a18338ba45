#pragma once

#include "Preferences.h"

#include <QMenu>

// The "&Settings" menu: Preferences… (Ctrl+,) is told by a signal, for the
// window to hold the game while editPreferences() asks; the preferences
// chosen are kept and told.
class SettingsMenu : public QMenu
{
    Q_OBJECT

public:
    // With the preferences kept from earlier runs.
    explicit SettingsMenu(QWidget* pParent);

    const Preferences& getPreferences() const { return m_preferences; }

public slots:
    void editPreferences();

signals:
    void preferencesRequested();
    void preferencesChanged(const Preferences& preferences);

private:
    Preferences m_preferences;
};

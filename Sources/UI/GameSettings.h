#pragma once

#include <QSettings>

// Where the choices the person makes are remembered between runs: one file
// for the whole program, whatever the application object is called.
class GameSettings : public QSettings
{
public:
    GameSettings() : QSettings(QStringLiteral("Sixtyfour"), QStringLiteral("Sixtyfour")) {}
};

#pragma once

#include <QString>

// The game reads and writes relative to the current folder ("./savedGames/",
// "./data/bin/win/gnuchess.exe"). Run from its build folder, where the engine
// bridge lies beside the program, it keeps the current folder. Installed, it
// works in a folder of its own under the user's data folder, where the
// installed bridge is linked in unless the user put one there.
class WorkingFolder
{
public:
    // programFolder: where the running program lies; dataFolder: the folder
    // to work in when installed.
    WorkingFolder(const QString& programFolder, const QString& dataFolder);

    bool isBuildFolder() const;
    // The installed bridge, whether or not it exists.
    QString installedBridge() const;
    // Makes the current folder the one to work in; false, with the reason,
    // when the data folder cannot be made ready.
    bool enter(QString& error) const;

private:
    bool linkBridge(QString& error) const;

    QString m_programFolder;
    QString m_dataFolder;
};

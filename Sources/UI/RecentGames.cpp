/*
 * Each change reads the whole list from the settings, alters it and writes it back, so no copy is
 * held between calls.
 */
#include "RecentGames.h"

#include "GameSettings.h"

#include <QFileInfo>

namespace {

const char* const recentKey = "recentGames";

void setRecent(const QStringList& paths)
{
    GameSettings().setValue(QLatin1String(recentKey), paths);
}

}

QStringList RecentGames::get()
{
    return GameSettings().value(QLatin1String(recentKey)).toStringList().mid(0, maxCount);
}

void RecentGames::add(const QString& path)
{
    // The full path makes one entry of a file named in two ways: from /games, "a.pgn" and
    // "/games/a.pgn" are the same.
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    QStringList paths = get();
    paths.removeAll(fullPath);
    paths.prepend(fullPath);
    setRecent(paths.mid(0, maxCount));
}

void RecentGames::remove(const QString& path)
{
    QStringList paths = get();
    paths.removeAll(QFileInfo(path).absoluteFilePath());
    setRecent(paths);
}

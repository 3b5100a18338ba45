#pragma once

#include <QString>
#include <QStringList>

// The game files last loaded or saved, most recent first, at most ten,
// kept in the user's settings by their full paths.
class RecentGames
{
public:
    static constexpr int maxCount = 10;

    static QStringList get();
    // Puts the file first, once.
    static void add(const QString& path);
    static void remove(const QString& path);
};

#pragma once

#include <QString>
#include <QStringList>

#include <string>

// The two kinds of file a game is kept in: our own ".chess" text, one full
// move a line in coordinates, and PGN, which other chess programs read.
enum class GameFileType { Chess, Pgn };

namespace GameFiles
{
// For the file dialogs, ".chess" first.
QStringList getNameFilters();
// For the Load dialog: every game file first, then each kind.
QStringList getLoadFilters();
QString getNameFilter(GameFileType type);
GameFileType getTypeOfFilter(const QString& nameFilter);
// With its dot: ".chess", ".pgn".
QString getExtension(GameFileType type);
// The type whose extension ends the name, exactly as written.
bool hasExtension(const QString& path, GameFileType type);
// The type a file to load is read as: its extension in any case, else the
// dialog's filter.
GameFileType getTypeToLoad(const QString& path, const QString& nameFilter);
// The path as the chess core's file functions take it.
std::string toFileName(const QString& path);
}

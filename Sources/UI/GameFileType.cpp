/*
 * Maps the two file types to their dialog filters and extensions, and back. Loading is lenient
 * about a name and falls back on the filter, while hasExtension() takes the extension only as
 * written.
 */
#include "GameFileType.h"

#include <QCoreApplication>
#include <QFile>

namespace
{
// This order is the order of the filters in the dialogs.
const GameFileType types[] = {GameFileType::Chess, GameFileType::Pgn};
}

QStringList GameFiles::getNameFilters()
{
    QStringList filters;
    for (GameFileType type : types)
        filters.append(getNameFilter(type));
    return filters;
}

QStringList GameFiles::getLoadFilters()
{
    return QStringList{QCoreApplication::translate("GameFiles", "Game files (*.chess *.pgn)")} + getNameFilters();
}

QString GameFiles::getNameFilter(GameFileType type)
{
    return type == GameFileType::Pgn ? QCoreApplication::translate("GameFiles", "PGN (*.pgn)")
                                     : QCoreApplication::translate("GameFiles", "Chess games (*.chess)");
}

GameFileType GameFiles::getTypeOfFilter(const QString& nameFilter)
{
    // Whatever is not the PGN filter counts as ".chess", the filter for both kinds included.
    return nameFilter == getNameFilter(GameFileType::Pgn) ? GameFileType::Pgn : GameFileType::Chess;
}

QString GameFiles::getExtension(GameFileType type)
{
    return type == GameFileType::Pgn ? QStringLiteral(".pgn") : QStringLiteral(".chess");
}

bool GameFiles::hasExtension(const QString& path, GameFileType type)
{
    return path.endsWith(getExtension(type));
}

GameFileType GameFiles::getTypeToLoad(const QString& path, const QString& nameFilter)
{
    // "GAME.PGN" is read as PGN under any filter; "game.txt" is left to the filter, and under
    // "Game files" becomes ".chess".
    for (GameFileType type : types)
        if (path.endsWith(getExtension(type), Qt::CaseInsensitive))
            return type;
    return getTypeOfFilter(nameFilter);
}

std::string GameFiles::toFileName(const QString& path)
{
    // Encoded as the platform's file names are, which need not be UTF-8.
    return QFile::encodeName(path).toStdString();
}

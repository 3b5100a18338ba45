#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// An engine that can be given a side, and how strongly it is to play.
struct EngineChoice
{
    static constexpr int weakestLevel = 1;
    static constexpr int strongestLevel = 10;
    // Where a newcomer starts: an engine a casual player can beat.
    static constexpr int firstLevel = 3;

    // Its entry in the New Game dialog: "GNUChess", "Stockfish" or the name
    // of an engine the person added.
    QString entry;
    // Its name in the title and the status bar.
    QString name;
    // The program, for the bridge to run in place of GNU Chess; empty for
    // GNU Chess, which the bridge finds by itself.
    QString program;
    int level = strongestLevel;

    // What the bridge is told besides the player's "-x".
    QStringList getBridgeArguments() const;
};

// The engines offered: GNU Chess and Stockfish when they are installed (both
// play through our bridge), then the UCI engines the person added, which are
// kept in the user's settings.
class EngineCatalog
{
public:
    // Stockfish is looked for on the PATH and in /usr/games, where Debian
    // puts it and which is not on root's PATH.
    EngineCatalog();
    // Stockfish is looked for in these folders only.
    explicit EngineCatalog(const QStringList& stockfishFolders);

    QList<EngineChoice> getEngines() const;

    static QList<EngineChoice> getAdded();
    static void setAdded(const QList<EngineChoice>& engines);

    static EngineChoice gnuChess();

private:
    QString findStockfish() const;

    QStringList m_stockfishFolders;
    bool m_isOnPath;
};

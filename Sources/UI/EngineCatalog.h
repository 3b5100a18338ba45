#pragma once

#include "EngineDetector.h"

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
    // How the bridge speaks to it: empty for UCI, "xboard" otherwise.
    QString protocol = QString();
    // The person's settings of its options, in its protocol's lines.
    QStringList setupLines = QStringList();
    // An added engine's options as it offered them: see QtEngineProbe::options().
    QStringList options = QStringList();
    // How long it thinks over a move without a clock, in milliseconds; 0
    // leaves it to the bridge, which thinks longer at higher levels.
    int thinkingTime = 0;

    // What the bridge is told besides the player's "-x".
    QStringList getBridgeArguments() const;
};

// The engines offered: GNU Chess and Stockfish when they are installed (both
// play through our bridge), then the engines the person added and those
// the last detection found, both kept in the user's settings. An engine
// offered already is not offered again, but the name detection heard from
// it is the one it goes by.
class EngineCatalog
{
public:
    // Stockfish is looked for on the PATH and in /usr/games, where Debian
    // puts it and which is not on root's PATH.
    EngineCatalog();
    // Stockfish is looked for in these folders only.
    explicit EngineCatalog(const QStringList& stockfishFolders);

    QList<EngineChoice> getEngines() const;

    // With the person's settings of their options.
    static QList<EngineChoice> getAdded();
    static void setAdded(const QList<EngineChoice>& engines);
    static QList<DetectedEngine> getDetected();
    static void setDetected(const QList<DetectedEngine>& engines);

    static EngineChoice gnuChess();
    // What an added engine offers, as detection tells it of a detected one.
    static DetectedEngine offerOf(const EngineChoice& engine);

private:
    QString findStockfish() const;
    // Where the bridge finds GNU Chess, looked for the same way as Stockfish.
    QString findGnuChess() const;
    // Gives the engine the name detection found for its program, if any, and
    // the person's settings of its options when the bridge speaks to it in the
    // protocol they were found in; takes that program off the detected ones.
    static void applyDetection(EngineChoice& engine, const QString& program, QList<DetectedEngine>& detected);

    QStringList m_stockfishFolders;
    bool m_isOnPath;
};

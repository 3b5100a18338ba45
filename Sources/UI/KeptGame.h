#pragma once

#include "GameClock.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

class GameSession;

// The game in progress when the window closed, kept to be resumed at the
// next start: a PGN file in the program's data folder, with tags of our own
// for who plays each side (a person or which engine, at what level and
// thinking time) and for the clock (its control, each side's time left and
// whose time runs).
class KeptGame
{
    Q_DECLARE_TR_FUNCTIONS(KeptGame)

public:
    static QString getPath();
    static bool exists();
    // Keeps a game that has moves and is not over; true when there is
    // nothing to keep. False, and error saying why, when it cannot be written.
    static bool keep(const GameSession& session, QString& error);
    // The kept game, its moves replayed and its clock as it stood, not yet
    // started; none, and error saying why, when it cannot be resumed. The
    // file stays until remove().
    static std::unique_ptr<GameSession> resume(const GameClock::Source& clockSource, QString& error);
    static void remove();
};

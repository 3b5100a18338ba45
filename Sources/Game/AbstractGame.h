#pragma once

#include "Game/Boards/Board2D.h"
#include "Game/Fen.h"
#include "Game/GameState.h"
#include "Game/Move.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The game as the launcher thread and the window see it.
class AbstractGame
{
public:
    virtual ~AbstractGame() = default;
    // False when the game refused to start or was stopped before its end.
    virtual bool run() = 0;
    virtual bool hasWinner() = 0;
    virtual int getWinner() = 0;
    virtual bool isDraw() = 0;
    // The colour whose move the game waits for.
    virtual int getSideToMove() = 0;
    // Safe from any thread, like getLastMove and the three above: they take
    // the mutex of getMutex(), so a caller holding it must not call them.
    virtual GameState getState() = 0;
    // The last accepted move; a default move before the first.
    virtual Move<Board2D::Coords> getLastMove() = 0;
    // Every accepted move in the order played.
    virtual std::vector<Move<Board2D::Coords>> getMoves() = 0;
    // The position the first move was played from, when not the standard one.
    virtual const std::optional<FenPosition>& getStartPosition() const = 0;
    // True when loading failed.
    virtual bool load(const std::string& path) = 0;
    virtual bool save(const std::string& path) = 0;
    // Why the last load or save failed, for the person: names the file and,
    // for a load, the line.
    virtual std::string getLastError() const = 0;

    // Makes run() return promptly; safe from any thread.
    virtual void stop() = 0;
    // The side to move has run out of time: the game ends as if that were
    // its move, and run() returns as for any finished game. False, and
    // nothing changes, when that side is not to move (its move came first)
    // or the game is over. Safe from any thread.
    virtual bool endOnTime(int side) = 0;
    // The side resigns, whether it is to move or not: the other side wins.
    // False for a colour that is neither side. Like endOnTime, and like
    // agreeDraw, the game ends with no move: the waiting player returns, and
    // run() as for any finished game; false, and nothing changes, when the
    // game is over. Safe from any thread.
    virtual bool resign(int side) = 0;
    // Both sides have agreed to a draw.
    virtual bool agreeDraw() = 0;
    // Held while the game changes its board or history; other threads
    // hold it while they read them.
    virtual std::mutex& getMutex() = 0;
};

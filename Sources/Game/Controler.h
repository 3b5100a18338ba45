#pragma once

#include "Game/Move.h"
#include "Utils/Listener.h"

#include <atomic>
#include <string>

// A player: told about every accepted move, asked for its own.
template <class Board>
class Controler : public Listener<Move<typename Board::Coords>>
{
public:
    using GameMove = Move<typename Board::Coords>;

    // Blocks until the player has chosen a move. After stop() it returns
    // promptly with a move that is not valid.
    virtual GameMove getMove() = 0;
    // A move the game took in from a record before its loop began rather
    // than from a player; most players hear it like any other.
    virtual void notifyReplayed(const GameMove& move) { this->notify(move); }
    // The game starts from this position (FEN), not the standard one; told
    // before any move. Players that see the board need nothing more.
    virtual void notifyStartPosition([[maybe_unused]] const std::string& fen) {}
    virtual void setColor(int color) { m_color = color; }
    int getColor() const { return m_color; }

    // Asks a waiting getMove() to return and the player to give no more
    // moves. Safe to call from any thread.
    virtual void stop() { m_isStopped = true; }
    bool isStopped() const { return m_isStopped; }

protected:
    int m_color = -1;
    std::atomic<bool> m_isStopped{false};
};

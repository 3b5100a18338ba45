#pragma once

#include "Game/History.h"
#include "Game/Move.h"

// What the game loop asks of the rules of a game.
template <class Board>
class Rules
{
public:
    using GameMove = Move<typename Board::Coords>;

    virtual void initBoard(Board& board) const = 0;
    // May add "promotionID" to the move.
    virtual bool isValidMove(const Board& board, GameMove& move) const = 0;
    // Whether the side `color`, which has just moved, has won.
    virtual bool isVictory(const Board& board, int color) const = 0;
    // Whether the game is drawn after the side `color` has just moved;
    // the board lets the rules see that the other side cannot move.
    virtual bool isDraw(const Board& board, const History& history, int color) const = 0;
    // Called before the board applies an accepted move.
    virtual void countMove(const Board& board, const GameMove& move) = 0;

protected:
    ~Rules() = default;
};

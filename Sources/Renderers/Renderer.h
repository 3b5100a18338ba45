#pragma once

#include "Game/GameState.h"
#include "Game/Move.h"
#include "Utils/Listener.h"

// A view of the game: told about every move attempt (a refused one has
// m_isValid false; a default move means the position was set up).
template <class Board>
class Renderer : public Listener<Move<typename Board::Coords>>
{
public:
    using GameMove = Move<typename Board::Coords>;

    // What the game calls, on its own thread, for every attempt: the move
    // with the position and state that follow it (for a refused move, the
    // unchanged ones). A view that keeps its own copy of the position takes
    // it from here; by default only the move is passed on.
    virtual void notifyPosition(const GameMove& move, const Board&, const GameState&) { this->notify(move); }

    // Views that keep their own position need no more than notifyPosition().
    void notify(const GameMove&) override {}

    virtual void drawBoard() {}
    virtual void redraw() { drawPieces(); }
    virtual void drawPieces() = 0;
    virtual void drawPiece(const typename Board::Coords& coords) = 0;

protected:
    const Board* m_board = nullptr;
};

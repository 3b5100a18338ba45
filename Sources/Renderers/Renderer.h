#pragma once

#include "Game/Move.h"
#include "Utils/Listener.h"

// A view of the game: told about every move attempt (a refused one has
// m_isValid false; a default move means the position was set up).
template <class Board>
class Renderer : public Listener<Move<typename Board::Coords>>
{
public:
    virtual void drawBoard() {}
    virtual void redraw() { drawPieces(); }
    virtual void drawPieces() = 0;
    virtual void drawPiece(const typename Board::Coords& coords) = 0;

protected:
    const Board* m_board = nullptr;
};

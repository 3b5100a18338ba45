#pragma once

#include "Board.h"
#include "Game/Move.h"

#include <array>

// A grid of cells addressed by column, then row. The grid is held inline so
// that copying a board (the rules do it for every look-ahead) is one flat copy
// without allocation. Only 8 x 8 grids are ever built.
class Board2D : public Board<2>
{
public:
    using Coords = Coords2D;

    static constexpr int maxSize = 8;

    Board2D(unsigned width, unsigned height);

    // The cell on those coordinates, or the shared empty piece off the board.
    // Defined here so that the rules' many calls on a known board type inline.
    const Piece& getPiece(const Coords& coords) const final
    {
        return isOnBoard(coords) ? m_grid[coords.x][coords.y] : emptyPiece;
    }
    virtual void applyMove(Move<Coords>& move) = 0;

    static bool isOnBoard(const Coords& coords)
    {
        return static_cast<unsigned>(coords.x) < maxSize && static_cast<unsigned>(coords.y) < maxSize;
    }

    // The shared, never written cell handed out for squares off the board.
    static const Piece emptyPiece;

protected:
    // Unchecked access for the concrete board's own moves.
    Piece& cell(const Coords& coords) { return m_grid[coords.x][coords.y]; }
    const Piece& cell(const Coords& coords) const { return m_grid[coords.x][coords.y]; }

    std::array<std::array<Piece, maxSize>, maxSize> m_grid;
};

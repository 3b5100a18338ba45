#include "Board2D.h"

#include <cassert>

const Piece Board2D::emptyPiece;

Board2D::Board2D(unsigned width, unsigned height)
{
    assert(width <= maxSize && height <= maxSize);
    (void)width;
    (void)height;
}

const Piece& Board2D::getPiece(const Coords& coords) const
{
    if (!isOnBoard(coords))
        return emptyPiece;
    return m_grid[coords.x][coords.y];
}

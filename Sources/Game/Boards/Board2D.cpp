/*
 * Defines the shared empty piece and asserts that boards fit maxSize.
 */
#include "Board2D.h"

#include <cassert>

const Piece Board2D::emptyPiece;

Board2D::Board2D(unsigned width, unsigned height)
{
    assert(width <= maxSize && height <= maxSize);
    (void)width;
    (void)height;
}


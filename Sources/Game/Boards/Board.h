#pragma once

#include "Game/Coords.h"
#include "Game/Piece.h"

template <int Dimensions>
class Board;

// What the framework sees of a two-dimensional board.
template <>
class Board<2>
{
public:
    virtual ~Board() = default;
    virtual const Piece& getPiece(const Coords2D& coords) const = 0;
    // Dimension 0 is the number of columns, 1 the number of rows.
    virtual int getSize(int dimension) const = 0;
};

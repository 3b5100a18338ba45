#pragma once

#include "Game/Boards/ChessBoard.h"

#include <array>
#include <vector>

// What each side has taken, read from a position against the full set of
// pieces each side starts with, and the balance in pawns (pawn 1, knight and
// bishop 3, rook 5, queen 9). A promoted pawn counts as the piece it became:
// the pawn is missing, the new piece is not taken.
struct Material
{
    // The types of the opponent's pieces each side has taken, White's
    // captures first, the most valuable first within each side.
    std::array<std::vector<int>, 2> captured;
    // White's material on the board less Black's.
    int balance = 0;

    static Material of(const ChessBoard& board);
    // Value in pawns, 0 for the king.
    static int valueOf(int type);
};

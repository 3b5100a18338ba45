#pragma once

#include "Game/Boards/ChessBoard.h"

// The moves of each kind of piece as steps of (column, row): shared by the
// candidate moves, which walk them from a piece, and the attack test, which
// walks them back from the attacked square.
namespace PieceSteps
{
constexpr int knight[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
constexpr int king[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
constexpr int straight[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int diagonal[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// The rows that matter to a pawn and a king of each side.
constexpr int forwardOf(int color) { return color == White ? 1 : -1; }
constexpr int startRowOf(int color) { return color == White ? 1 : 6; }
constexpr int fifthRowOf(int color) { return color == White ? 4 : 3; }
constexpr int homeRowOf(int color) { return color == White ? 0 : 7; }
}

#pragma once

#include "Game/Boards/ChessBoard.h"

#include <cstdint>

// A number naming a position for the repetition rule (Zobrist hashing): the
// same for the same pieces on the same squares, side to move, castling
// rights and en passant column, and different otherwise but for a chance of
// one in 2^64. The caller names the column of an en passant capture only
// when the capture may be played: a double step no pawn can answer leaves
// the position what it would be without it. -1 names none.
std::uint64_t positionKeyOf(const ChessBoard& board, int sideToMove, int enPassantColumn);

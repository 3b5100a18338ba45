#pragma once

#include "Game/Boards/ChessBoard.h"

#include <string>

// A position read from Forsyth-Edwards notation, for tests and tools.
struct FenPosition
{
    ChessBoard m_board;
    int m_sideToMove = White;
    int m_halfMoveClock = 0;
    int m_fullMoveNumber = 1;
};

// Reads the text into the position. Castling rights become "hasMoved" on
// kings and rooks (a king or rook without a right has moved), the en passant
// field becomes the board's en passant square. On bad text returns false and
// says why in error; the position is then unspecified.
bool readFen(const std::string& text, FenPosition& position, std::string& error);

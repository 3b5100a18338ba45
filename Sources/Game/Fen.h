#pragma once

#include "Game/Boards/ChessBoard.h"

#include <string>
#include <vector>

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
// field becomes the board's en passant square when a pawn could have skipped
// it and one can take on it (other programs write it after any double step).
// A move number of 0 is read as 1. On bad text, or more pawns or pieces
// than a game can have, returns false and says why in error; the position
// is then unspecified. A castling right whose king or rook is not on its
// square is bad text, unless pDropped is given: the right is then dropped
// and described there, as programs reading other programs' files do.
bool readFen(const std::string& text, FenPosition& position, std::string& error,
             std::vector<std::string>* pDropped = nullptr);

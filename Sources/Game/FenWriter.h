#pragma once

#include "Game/Fen.h"

#include <string>

// The position in Forsyth-Edwards notation, as readFen reads it: a king and
// rook that have not moved keep their castling right, and the board's en
// passant square is written whenever it is set.
std::string writeFen(const FenPosition& position);

// The position every game starts from unless it says otherwise.
FenPosition standardPosition();

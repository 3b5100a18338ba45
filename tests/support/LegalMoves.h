#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/Move.h"

#include <vector>

// Every legal move of that side, in the order the rules visit them: a
// promotion once per piece it may become.
std::vector<Move<ChessBoard::Coords>> legalMovesOf(const ChessBoard& board, int side);

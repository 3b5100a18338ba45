#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/Fen.h"
#include "Game/GameState.h"

#include <ostream>
#include <string>
#include <vector>

using ChessMove = Move<Board2D::Coords>;

// Square from its name, such as "e4".
Board2D::Coords square(const std::string& name);
// A move from "e2e4" or "e7e8q" (the promotion letter stored as the game's
// parser stores it).
ChessMove moveOf(const std::string& text, int color);
// The position of a FEN that the test expects to be well formed.
FenPosition positionOf(const std::string& fen);
// "wP", "bK" ... or "--" for an empty square.
std::string describe(const ChessBoard& board, const std::string& squareName);
// The piece placement field of a FEN of the board.
std::string placementOf(const ChessBoard& board);
// The names of the squares, sorted.
std::vector<std::string> namesOf(const std::vector<Board2D::Coords>& squares);

// A game state as the tables write it.
GameState stateOf(int sideToMove, bool isCheck, GameEnd end = GameEnd::None, int winner = -1);

std::ostream& operator<<(std::ostream& out, const GameState& state);

extern const char* const startFen;

#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/Move.h"

#include <ostream>
#include <string>

// The coordinate notation shared by the console, the engine and saved
// games: start square, end square, optional promotion letter (e7e8q).

// A move of that colour, or a move that is not valid when the text is not
// a move (the reason is written to standard output).
Move<Board2D::Coords> parseMove(const std::string& text, int color);

// The same, and a text that is not in coordinates is read in standard
// algebraic notation (e4, Nf3, O-O, exd6, e8=Q) as a legal move in the
// position on the board. When it is neither, the message is the one above.
Move<Board2D::Coords> parseMove(const std::string& text, const ChessBoard& board, int color);

// The move in coordinates (e7e8q), as the engine, the saved games and the
// tests write it. The rules' "promotionID" is not written: they add it again.
std::string writeMove(const Move<Board2D::Coords>& move);

// Deletes every blank (code 32 only) in place.
void removeSpaces(std::string& text);

std::ostream& operator<<(std::ostream& stream, const Move<Board2D::Coords>& move);

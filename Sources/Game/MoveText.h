#pragma once

#include "Game/Boards/Board2D.h"
#include "Game/Move.h"

#include <ostream>
#include <string>

// The coordinate notation shared by the console, the engine and saved
// games: start square, end square, optional promotion letter (e7e8q).

// A move of that colour, or a move that is not valid when the text is not
// a move (the reason is written to standard output).
Move<Board2D::Coords> parseMove(const std::string& text, int color);

// Deletes every blank (code 32 only) in place.
void removeSpaces(std::string& text);

std::ostream& operator<<(std::ostream& stream, const Move<Board2D::Coords>& move);

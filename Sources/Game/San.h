#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/Move.h"

#include <string>

// Standard algebraic notation, the way players write moves: e4, Nf3, exd6,
// Rad1, O-O, e8=Q+. Unlike the coordinate notation it only means something
// in a position: the board says which piece moves and what it takes.

// The text of a move that is legal on the board: the piece letter (none for
// a pawn), the start file, rank or both when another piece of the same kind
// and colour could legally go to the same square, x for a capture (a pawn's
// with its file, en passant included), the target square, =Q for a
// promotion, then + for check or # for mate. Castling is O-O or O-O-O.
// Empty when the move is not legal there.
std::string writeSan(const ChessBoard& board, const Move<Board2D::Coords>& move);

// The legal move of `color` the text names on the board, built as the
// coordinate parser builds moves: colour, squares and, for a promotion, the
// lower case "promotion" letter that isValidMove reads. Accepts a missing or
// needless x, trailing + # ! ? marks (!?, ?!, !!, ?? too), 0-0 and 0-0-0,
// e8Q beside e8=Q. Returns false when the text is no move in this notation,
// names no legal move, or fits more than one; error then says why in words
// that follow the text, such as "is ambiguous: the knights on b1 and f3 can
// both go to d2".
bool readSan(const std::string& text, const ChessBoard& board, int color, Move<Board2D::Coords>& move,
             std::string& error);

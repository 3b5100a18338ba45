#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/Move.h"

#include <string>

// The ways a move can be written for a person to read. Files and the
// engines always use standard algebraic notation; these only change what
// is shown.
enum class MoveNotation
{
    // Nf3, exd5, e8=Q+
    Standard,
    // ♘f3, exd5, e8=♕+: the piece letters as chess symbols of the mover's colour.
    Figurine,
    // Ng1-f3, e4xd5, e7-e8=Q+: the start square too, and - or x before the target.
    Long,
};

// The move, legal on the board, in that notation (UTF-8); empty when the
// move is not legal there.
std::string writeMoveAs(MoveNotation notation, const ChessBoard& board, const Move<Board2D::Coords>& move);

// The standard text of a move by that colour with its piece letters as symbols.
std::string toFigurine(const std::string& san, int color);

// The long text of a legal move from its standard text, written on the board before it.
std::string toLong(const ChessBoard& board, const Move<Board2D::Coords>& move, const std::string& san);

// The chess symbol of a piece (UTF-8), such as ♘ for a white knight.
std::string pieceSymbol(int color, int type);

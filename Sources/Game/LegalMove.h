#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/Move.h"

// Plays a move on a board outside the game loop, as the loop does: the rules
// judge it first, adding what the board needs to carry it out (the piece a
// pawn becomes). False, and the board untouched, when the move is not legal.
bool playLegalMove(ChessBoard& board, Move<Board2D::Coords> move);

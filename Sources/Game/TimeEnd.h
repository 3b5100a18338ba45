#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/GameState.h"

// How the game ends when the side to move runs out of time in this
// position: the other side wins, unless it has only its king left, which
// can never mate: then the game is drawn.
GameState getStateOnTime(const ChessBoard& board, const GameState& current);

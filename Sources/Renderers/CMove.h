#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/GameState.h"

#include <QMetaType>

// A chess move travels by value through queued connections between the game
// thread and the GUI thread under this name, with the position and the
// game's state that follow it.
typedef Move<ChessBoard::Coords> CMove;
Q_DECLARE_METATYPE(CMove)
Q_DECLARE_METATYPE(ChessBoard)
Q_DECLARE_METATYPE(GameState)

#pragma once

#include "Game/Boards/ChessBoard.h"

#include <QMetaType>

// A chess move travels by value through queued connections between the game
// thread and the GUI thread under this name.
typedef Move<ChessBoard::Coords> CMove;
Q_DECLARE_METATYPE(CMove)

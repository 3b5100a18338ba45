#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/Controler.h"
// Declares the move's meta-type, which the slot's signature needs first.
#include "Renderers/CMove.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QSemaphore>

// A side played by a person on the board view. The view hands every drop to
// moveReceiver() on the GUI thread; the game thread takes the moves of this
// side, oldest first, in getMove(). A move that arrives while the other side
// is to move waits in the queue for this side's turn, until it is played or
// the person cancels the waiting moves.
class QtControler : public QObject, public Controler<ChessBoard>
{
    Q_OBJECT

public:
    void notify(const GameMove& move) override;
    // Blocks until a move of this side is queued, or until stop().
    GameMove getMove() override;
    void stop() override;

public slots:
    // Keeps the move only when it is of this side.
    void moveReceiver(Move<ChessBoard::Coords> move);
    // Drops every move of this side that waits to be taken.
    void cancelMoves();

private:
    QList<GameMove> m_moves;
    QMutex m_mutex;
    // Counts the queued moves, plus one wake-up after stop(). A getMove()
    // that took its count just before cancelMoves() emptied the queue finds
    // no move and waits again.
    QSemaphore m_semaphore;
};

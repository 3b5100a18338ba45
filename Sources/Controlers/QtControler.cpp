#include "QtControler.h"

#include <QMutexLocker>

void QtControler::notify(const GameMove&)
{
}

QtControler::GameMove QtControler::getMove()
{
    while (!isStopped()) {
        m_semaphore.acquire();
        QMutexLocker locker(&m_mutex);
        if (!isStopped() && !m_moves.isEmpty())
            return m_moves.takeFirst();
    }
    return GameMove();
}

void QtControler::stop()
{
    Controler<ChessBoard>::stop();
    m_semaphore.release();
}

void QtControler::moveReceiver(Move<ChessBoard::Coords> move)
{
    if (move.m_color != m_color || isStopped())
        return;
    QMutexLocker locker(&m_mutex);
    m_moves.append(move);
    m_semaphore.release();
}

void QtControler::cancelMoves()
{
    QMutexLocker locker(&m_mutex);
    // At most one count per dropped move: getMove() may already have taken
    // the count of one of them; it then finds the queue empty and waits again.
    for (qsizetype i = 0; i < m_moves.size() && m_semaphore.tryAcquire(); ++i) {
    }
    m_moves.clear();
}

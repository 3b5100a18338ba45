#include "QtControler.h"

#include <QMutexLocker>

void QtControler::notify(const GameMove&)
{
}

QtControler::GameMove QtControler::getMove()
{
    if (isStopped())
        return GameMove();
    m_semaphore.acquire();
    QMutexLocker locker(&m_mutex);
    if (isStopped() || m_moves.isEmpty())
        return GameMove();
    return m_moves.takeFirst();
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

#pragma once

#include "Controlers/QtGNUChessControler.h"
#include "Game/AbstractGame.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

using CMove = Move<ChessBoard::Coords>;

// A move from "e2e4" or "e7e8q".
CMove moveOf(const char* text, int color);
// Tells the controler the move from a thread of its own, as the game thread does.
void notifyFromGameThread(QtGNUChessControler& controler, const CMove& move);

// Collects engineFailed on the test's own thread, queued, as the window
// does; a QSignalSpy would be filled from the game thread while the test
// reads it.
class FailureLog : public QObject
{
    Q_OBJECT

public:
    void watch(QtGNUChessControler& controler)
    {
        connect(&controler, &QtGNUChessControler::engineFailed, this, &FailureLog::add, Qt::QueuedConnection);
    }
    const QStringList& reasons() const { return m_reasons; }

private slots:
    void add(const QString& reason) { m_reasons.append(reason); }

private:
    QStringList m_reasons;
};

// A timer on the window's thread, firing every few milliseconds while an
// engine misbehaves: how often it fired shows the thread kept running, and
// the controler's buffer is sampled at each tick.
class WindowWatch
{
public:
    explicit WindowWatch(const QtGNUChessControler& controler) : m_controler(controler)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            ++m_ticks;
            m_mostBuffered = std::max(m_mostBuffered, m_controler.bufferedBytes());
        });
        m_timer.start(5);
    }
    int ticks() const { return m_ticks; }
    qint64 mostBuffered() const { return m_mostBuffered; }

private:
    const QtGNUChessControler& m_controler;
    QTimer m_timer;
    int m_ticks = 0;
    qint64 m_mostBuffered = 0;
};

// getMove() on a thread of its own, as the game thread calls it. Stops
// the controler before it is destroyed, so a failing test cannot hang.
class MoveRequest
{
public:
    explicit MoveRequest(QtGNUChessControler& controler)
        : m_controler(controler), m_thread([this] {
              m_move = m_controler.getMove();
              m_isDone = true;
          })
    {
    }
    ~MoveRequest()
    {
        m_controler.stop();
        m_thread.join();
    }
    bool isDone() const { return m_isDone; }
    // Only once isDone().
    const CMove& getMove() const { return m_move; }

private:
    QtGNUChessControler& m_controler;
    CMove m_move;
    std::atomic<bool> m_isDone{false};
    std::thread m_thread;
};

// AbstractGame::run() on a thread of its own, as the game launcher runs
// it. Stops the game before it is destroyed.
class GameRun
{
public:
    explicit GameRun(AbstractGame& game)
        : m_game(game), m_thread([this] {
              m_result = m_game.run();
              m_isDone = true;
          })
    {
    }
    ~GameRun()
    {
        m_game.stop();
        m_thread.join();
    }
    bool isDone() const { return m_isDone; }
    // Only once isDone().
    bool getResult() const { return m_result; }

private:
    AbstractGame& m_game;
    bool m_result = false;
    std::atomic<bool> m_isDone{false};
    std::thread m_thread;
};

// Debug messages of the controlers, turned on and kept instead of printed.
class DebugLog
{
public:
    static void install();
    static int countPasses();
    static QStringList messages();
    static QStringList lastMessages(int count);
};

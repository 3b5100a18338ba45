#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/Controler.h"

#include <condition_variable>
#include <mutex>

// A player who thinks until the game stops it, as a person who never plays
// or lets the time run out.
class WaitingControler : public Controler<ChessBoard>
{
public:
    void notify(const GameMove&) override {}
    GameMove getMove() override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_isAsked = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return isStopped(); });
        return GameMove();
    }
    void stop() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            Controler<ChessBoard>::stop();
        }
        m_changed.notify_all();
    }
    // Returns once the game has asked this player for a move.
    void waitUntilAsked()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_isAsked; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_isAsked = false;
};

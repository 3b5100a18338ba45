#include "GameLauncher.h"

#include "AbstractGame.h"

#include <cassert>

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* pAddress);
extern "C" void __tsan_release(void* pAddress);
#endif

namespace {

// QThread::wait() synchronises with the end of run() inside Qt, out of the
// thread sanitizer's sight; these marks show it that edge, so that it does
// not take the deletion of the game after the thread for a data race.
void markRunEnded([[maybe_unused]] GameLauncher* pLauncher)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(pLauncher);
#endif
}

void markThreadJoined([[maybe_unused]] GameLauncher* pLauncher)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(pLauncher);
#endif
}

}

GameLauncher::GameLauncher(AbstractGame* pGame) : m_game(pGame)
{
    assert(pGame);
}

GameLauncher::~GameLauncher()
{
    wait();
    markThreadJoined(this);
}

void GameLauncher::run()
{
    // A game that refused to start or was stopped has no outcome to report.
    if (m_game->run()) {
        const GameState state = m_game->getState();
        if (state.isDraw())
            emit gameDraw();
        else if (state.m_winner != -1)
            emit gameVictory(state.m_winner);
        emit gameEnded(state);
    }
    markRunEnded(this);
}

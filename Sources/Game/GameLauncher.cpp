#include "GameLauncher.h"

#include "AbstractGame.h"

#include <cassert>

GameLauncher::GameLauncher(AbstractGame* pGame) : m_game(pGame)
{
    assert(pGame);
}

GameLauncher::~GameLauncher()
{
    wait();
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
}

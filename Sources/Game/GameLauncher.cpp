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
    const bool hasEnded = m_game->run();
    if (hasEnded && m_game->isDraw())
        emit gameDraw();
    if (hasEnded && m_game->hasWinner())
        emit gameVictory(m_game->getWinner());
}

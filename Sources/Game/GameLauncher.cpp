#include "GameLauncher.h"

#include "AbstractGame.h"

#include <cassert>

GameLauncher::GameLauncher(AbstractGame* pGame) : m_game(pGame)
{
    assert(pGame);
}

void GameLauncher::run()
{
    // A game that refused to start or was stopped has no outcome to report.
    if (!m_game->run())
        return;
    if (m_game->isDraw())
        emit gameDraw();
    if (m_game->hasWinner())
        emit gameVictory(m_game->getWinner());
}

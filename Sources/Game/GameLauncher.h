#pragma once

#include "GameState.h"
#include "Renderers/CMove.h"

#include <QThread>

class AbstractGame;

// Runs one game's loop on a thread of its own and reports how it ended.
class GameLauncher : public QThread
{
    Q_OBJECT

public:
    // The game is not owned; its owner deletes it after this launcher.
    explicit GameLauncher(AbstractGame* pGame);
    // Waits for the thread to end.
    ~GameLauncher() override;

signals:
    // One of these two at the end of a game, never both.
    void gameDraw();
    void gameVictory(int color);
    // After either of them, with how the game ended.
    void gameEnded(GameState state);

protected:
    void run() override;

private:
    AbstractGame* m_game;
};

#pragma once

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
    void gameDraw();
    void gameVictory(int color);

protected:
    void run() override;

private:
    AbstractGame* m_game;
};

#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/Game.h"
#include "Game/Rules/ChessRules.h"
#include "GameFactory.h"

#include <QList>
#include <QMainWindow>
#include <QString>

#include <memory>
#include <string>

class GameLauncher;
class QAction;
class QCloseEvent;
class Qt2DDisplay;
class QtControler;

// The main window: the "&Game" menu, the board view of the current game,
// and the thread that runs that game. It owns the game, its view and its
// thread, and tears them down before another game starts or when it closes.
class GameWidget : public QMainWindow
{
    Q_OBJECT

public:
    explicit GameWidget(QWidget* pParent = nullptr);
    ~GameWidget() override;

    // Stops the game thread and waits for it, then deletes the view and the
    // game (which deletes its players).
    void clearGame();

public slots:
    void newGame();
    // The current game goes on untouched unless the chosen file replays.
    void loadGame();
    void saveGame();

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private slots:
    void draw();
    void victory(int color);
    void showEngineFailure(const QString& reason);

private:
    using ChessGame = Game<ChessBoard, ChessRules>;

    // A game with its players, not yet shown or started.
    struct Assembly
    {
        std::unique_ptr<ChessGame> game;
        // The sides people play; owned by the game.
        QList<QtControler*> people;
    };

    void createMenu();
    Assembly createGame(GameType type, const QList<int>& players);
    void createControlers(Assembly& assembly, const QList<int>& players);
    // Puts the game on a new board view and makes it current.
    void showGame(Assembly assembly);
    void startLauncher();
    // Shows how the current game ended; false while it goes on.
    bool announceOutcome();
    static void showMessage(const QString& text);

    static void makeSavedGamesFolder();
    static std::string toFileName(const QString& path);

    GameLauncher* m_launcher = nullptr;
    AbstractGame* m_game = nullptr;
    Qt2DDisplay* m_display = nullptr;
    QAction* m_saveAction = nullptr;
};

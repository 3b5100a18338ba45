#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/Game.h"
#include "Game/GameState.h"
#include "Game/Rules/ChessRules.h"
#include "GameFactory.h"
#include "GameWording.h"

#include <QList>
#include <QMainWindow>
#include <QString>

#include <memory>
#include <string>

class GameLauncher;
class OrientationMenu;
class QAction;
class QCloseEvent;
class QLabel;
class Qt2DDisplay;
class QtControler;

// The main window: the "&Game" and "&View" menus, the board view of the
// current game, the status bar that says where the game stands, and the
// thread that runs that game. It owns the game, its view and its thread, and
// tears them down before another game starts or when it closes.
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
    void showState(const GameState& state);
    void showEngineFailure(const QString& reason);

private:
    using ChessGame = Game<ChessBoard, ChessRules>;

    // A game with its players, not yet shown or started.
    struct Assembly
    {
        std::unique_ptr<ChessGame> game;
        // One PlayerKind per side, White's first.
        QList<int> players;
        // The sides people play; owned by the game.
        QList<QtControler*> people;
        // The file the game was loaded from; empty for a new game.
        QString fileName;
    };

    void createGameMenu();
    void createStatusBar();
    Assembly createGame(GameType type, const QList<int>& players);
    void createControlers(Assembly& assembly);
    // Puts the game on a new board view and makes it current.
    void showGame(Assembly assembly);
    void showTitle();
    void startLauncher();
    // The box at the end of a game, in the status bar's words.
    void announce(const GameState& state);
    // Announces how the current game ended; false while it goes on.
    bool announceOutcome();

    static void makeSavedGamesFolder();
    static std::string toFileName(const QString& path);

    GameLauncher* m_launcher = nullptr;
    AbstractGame* m_game = nullptr;
    Qt2DDisplay* m_display = nullptr;
    QAction* m_saveAction = nullptr;
    OrientationMenu* m_viewMenu = nullptr;
    QLabel* m_status = nullptr;
    GameWording m_wording;
    // The file last saved or loaded, shown in the title.
    QString m_fileName;
};

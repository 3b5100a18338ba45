#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/Game.h"
#include "Game/GameState.h"
#include "Game/Pgn.h"
#include "Game/Rules/ChessRules.h"
#include "Game/TakeBack.h"
#include "EngineCatalog.h"
#include "GameClock.h"
#include "GameFactory.h"
#include "GameWording.h"

#include <QList>
#include <QMainWindow>
#include <QString>

#include <memory>
#include <optional>

class ClockView;
class GameFileReader;
class GameLauncher;
class MoveListDock;
class MoveListModel;
class NewGameDialog;
class OrientationMenu;
class QAction;
class QCloseEvent;
class QDockWidget;
class QLabel;
class Qt2DDisplay;
class QtControler;
class SuggestMoveAction;

// The main window: the "&Game" and "&View" menus, the board view of the
// current game with its move list beside it, the status bar that says where
// the game stands, and the thread that runs that game. It owns the game, its
// view and its thread, and tears them down before another game starts or
// when it closes.
class GameWidget : public QMainWindow
{
    Q_OBJECT

public:
    explicit GameWidget(QWidget* pParent = nullptr);
    ~GameWidget() override;

    // Stops the game thread and waits for it, then deletes the view and the
    // game (which deletes its players).
    void clearGame();
    // Whether Take Back is offered where the game stands.
    bool canTakeBack() const;
    // Where the clocks of the games started later read the time.
    void setClockSource(GameClock::Source source);

public slots:
    void newGame();
    // A new game from a position the person pastes or types as FEN.
    void newGameFromPosition();
    // A ".chess" or PGN file, continued by the players the person chooses.
    // The current game goes on untouched unless the chosen file replays.
    void loadGame();
    void saveGame();
    // A new game with the same players replays the moves before those
    // taken back and goes on.
    void takeBack();
    // The game as PGN, and the position the board shows as FEN.
    void copyPgn();
    void copyFen();
    // The UCI engines the person adds beside GNU Chess and Stockfish.
    void editEngines();

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private slots:
    void showState(const GameState& state);
    void showEngineFailure(const QString& engineName, const QString& reason);

private:
    using ChessGame = Game<ChessBoard, ChessRules>;

    // A game with its players and its view, not yet shown or started.
    struct Assembly
    {
        // None when the game is played without a clock; the game's engine
        // players read it, so it goes after them.
        std::unique_ptr<GameClock> clock;
        std::unique_ptr<ChessGame> game;
        // One PlayerKind per side, White's first.
        QList<int> players;
        // The engine of each engine side, White's first; GNU Chess at full
        // strength for a side without one.
        QList<EngineChoice> engines;
        // The sides people play; owned by the game.
        QList<QtControler*> people;
        // The game's renderer from its first move, not yet in the window.
        std::unique_ptr<Qt2DDisplay> display;
        // The moves as the view receives them; owned by the view.
        MoveListModel* record = nullptr;
        // The file the game was loaded from; empty for a new game.
        QString fileName;
        // A PGN game's own tags, written again when it is saved as PGN.
        PgnTags tags;
    };

    // Who plays each side, White's first.
    struct Sides
    {
        // One PlayerKind per side.
        QList<int> players;
        // The engine of each engine side; GNU Chess at full strength for a
        // side without one.
        QList<EngineChoice> engines;
    };

    void createGameMenu();
    // Starts the game the person chose in the dialog, unless cancelled.
    void startNewGame(NewGameDialog& dialog);
    void createStatusBar();
    // The game starts from `start` when one is given, else from the standard position.
    Assembly createGame(GameType type, const QList<int>& players, const QList<EngineChoice>& engines = {},
                        const TimeControl& control = TimeControl(),
                        const std::optional<FenPosition>& start = std::nullopt);
    void createControlers(Assembly& assembly);
    // Replays the file into a new game for these players; false, and the
    // person told why, when the game refuses it.
    bool replay(const GameFileReader& file, const Sides& sides, Assembly& loaded);
    // Who continues a loaded game; two people unless an engine can play
    // and the person chooses it. None when the person cancelled.
    std::optional<Sides> askLoadedGameSides();
    // Makes a game that already holds its moves current and plays it on,
    // unless it is over.
    void continueGame(Assembly assembly);
    void stopLauncher();
    // Puts the game and its view in the window and makes it current.
    void showGame(Assembly assembly);
    void showClock(GameClock* pClock);
    // The board and the status bar take the end that no move brought.
    void showTimeEnd(const GameState& state);
    void enableGameActions(bool isEnabled);
    void updateTakeBack();
    TakeBack getTakeBack() const;
    void showTitle();
    void showReview(const QString& description);
    void startLauncher();
    // The box at the end of a game, in the status bar's words.
    void announce(const GameState& state);
    // Announces how the current game ended; false while it goes on.
    bool announceOutcome();
    // The current game as PGN: its own tags or those of a casual game here,
    // the moves the board has shown and the result.
    PgnGame getRecord() const;

    static void makeSavedGamesFolder();

    GameLauncher* m_launcher = nullptr;
    AbstractGame* m_game = nullptr;
    Qt2DDisplay* m_display = nullptr;
    MoveListModel* m_record = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_takeBackAction = nullptr;
    QAction* m_copyPgnAction = nullptr;
    QAction* m_copyFenAction = nullptr;
    OrientationMenu* m_viewMenu = nullptr;
    MoveListDock* m_moveList = nullptr;
    QDockWidget* m_clockDock = nullptr;
    ClockView* m_clockView = nullptr;
    std::unique_ptr<GameClock> m_clock;
    GameClock::Source m_clockSource;
    SuggestMoveAction* m_suggestion = nullptr;
    QLabel* m_status = nullptr;
    // One PlayerKind per side of the current game, White's first.
    QList<int> m_players;
    // The engine of each engine side of the current game.
    QList<EngineChoice> m_engines;
    GameWording m_wording;
    // An engine of the current game failed: the game cannot go on.
    bool m_hasEngineFailed = false;
    // The file last saved or loaded, shown in the title.
    QString m_fileName;
    PgnTags m_tags;
};

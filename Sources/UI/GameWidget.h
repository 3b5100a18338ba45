#pragma once

#include "GameClock.h"
#include "GameFileActions.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>

class AnalysisViews;
class ClockView;
class GameMenu;
class GameSession;
class GameSounds;
class MaterialView;
class MoveListDock;
class NewGameDialog;
class OrientationMenu;
class QCloseEvent;
class QDockWidget;
class QLabel;
class SettingsMenu;
class StartPage;
class SuggestMoveAction;
struct GameState;

// The main window: the "&Game", "&View", "&Settings" and "&Help" menus, the
// board of the current game with its move list, clock and captured pieces
// beside it, its sounds, and the status bar that says where the game stands;
// before any game, the start page. The game itself lives in a session the
// window creates from the New Game dialog, a loaded file or the kept game,
// and only shows; the session goes before another game starts or when the
// window closes. A game saved as the window closes is also kept, to be
// resumed at the next start.
class GameWidget : public QMainWindow
{
    Q_OBJECT

public:
    explicit GameWidget(QWidget* pParent = nullptr);
    ~GameWidget() override;

    // Stops the current game and takes it out of the window.
    void clearGame();
    // Where the clocks of the games started later read the time.
    void setClockSource(GameClock::Source source);

public slots:
    void newGame();
    // A new game from a position the person pastes or types as FEN.
    void newGameFromPosition();
    // A ".chess" or PGN file, continued by the players the person chooses.
    // The current game goes on untouched unless the chosen file replays.
    void loadGame();
    // One of the recent games; a file gone since is taken off the list.
    void loadRecentGame(const QString& path);
    // The game kept when the window last closed.
    void resumeGame();
    void saveGame();
    void takeBack();
    // After the person confirms it, the acting side resigns.
    void resign();
    void offerDraw();
    // The same players, levels and clock with colours exchanged.
    void rematch();
    // The game as PGN, and the position the board shows as FEN.
    void copyPgn();
    void copyFen();
    // The UCI engines the person adds beside GNU Chess and Stockfish.
    void editEngines();

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private:
    enum class GameFate { NothingToLose, Saved, Discarded, GoesOn };
    // What becomes of the game in progress, as the person answers the
    // question.
    GameFate askGameFate();
    // Whether the game in progress may go: there is none, or the person
    // saved it or chose to discard it.
    bool mayDiscardGame();
    void showStartPage();
    // Resume and the recent games, where they are offered.
    void showKeptGames();
    void createDocks();
    void createStatusBar();
    // Starts the game the person chose in the dialog, unless cancelled.
    void startNewGame(NewGameDialog& dialog);
    // Makes the session current, shows it and starts it.
    void play(std::unique_ptr<GameSession> pSession);
    // Puts the session's board, record and clock in the window.
    void showSession();
    void showStatus(const QString& text);
    void showReview(const QString& description);
    // The box at the end of a game, in the status bar's words; it does not
    // hold up whoever announced the end.
    void announce(const GameState& state);
    void showEngineFailure(const QString& engineName, const QString& reason);
    // Between two people, the side that did not offer the draw answers.
    void askDrawAnswer(int offeringSide);
    // A question that does not hold up whoever asked it; onYes runs on Yes.
    void ask(const QString& title, const QString& text, std::function<void()> onYes,
             std::function<void()> onNo = {});
    void showTitle();
    // Shows the current game as the person's preferences say.
    void applyPreferences();

    GameMenu* m_gameMenu = nullptr;
    OrientationMenu* m_viewMenu = nullptr;
    SettingsMenu* m_settingsMenu = nullptr;
    GameSounds* m_sounds = nullptr;
    QDockWidget* m_materialDock = nullptr;
    MaterialView* m_material = nullptr;
    SuggestMoveAction* m_suggestion = nullptr;
    MoveListDock* m_moveList = nullptr;
    AnalysisViews* m_analysis = nullptr;
    QDockWidget* m_clockDock = nullptr;
    ClockView* m_clockView = nullptr;
    QLabel* m_status = nullptr;
    GameClock::Source m_clockSource;
    GameFileActions m_files;
    std::unique_ptr<GameSession> m_session;
    // Shown until the first game; taken out of the window, as a game's view
    // is, before the window goes.
    std::unique_ptr<StartPage> m_startPage;
};

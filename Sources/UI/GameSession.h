#pragma once

#include "EngineCatalog.h"
#include "Game/Boards/ChessBoard.h"
#include "Game/Fen.h"
#include "Game/Game.h"
#include "Game/GameState.h"
#include "Game/Pgn.h"
#include "Game/Rules/ChessRules.h"
#include "Game/TakeBack.h"
#include "Game/TimeControl.h"
#include "GameClock.h"
#include "GameFactory.h"
#include "GameWording.h"
#include "Uci/EngineEvaluation.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>

class GameFileReader;
class GameLauncher;
class MoveListModel;
class Qt2DDisplay;
class QtControler;
class QtGNUChessControler;

// Who plays a game and how: what the New Game dialog or a loaded file gives.
struct GameSetup
{
    GameType type = GameFactory::chess;
    // One PlayerKind per side, White's first.
    QList<int> players{PersonPlayer, PersonPlayer};
    // The engine of each engine side, White's first; GNU Chess at full
    // strength for a side without one.
    QList<EngineChoice> engines;
    TimeControl control;
    // None for the standard position.
    std::optional<FenPosition> start;
};

// One game in the window, from its set-up to the next game: its players,
// the thread that runs its loop, its clock and the end on time, take-back,
// the record it is saved from, and its state in the status bar's words. It
// lives on the window's thread; the window shows its view and its record
// and calls its actions. The game loop and the players keep their own
// interfaces: the session only assembles, starts and stops them.
class GameSession : public QObject
{
    Q_OBJECT

public:
    using ChessGame = Game<ChessBoard, ChessRules>;

    // A game assembled and shown on its view, not yet started; its engines
    // are started. No source means the steady clock.
    explicit GameSession(const GameSetup& setup, GameClock::Source clockSource = {}, QObject* pParent = nullptr);
    // Stops the game thread and waits for it before anything of the game goes.
    ~GameSession() override;

    // Before start(): plays the file's moves into the game, with their
    // comments, and ends it as the file says it ended when no move did.
    // False, and error saying why, when the game refuses the moves.
    bool replay(const GameFileReader& file, QString& error);
    // Whether the game is over, as the game itself knows it, before its view has shown it.
    bool isOver() const;
    // Where a saved game came from or went to, shown in the title, and the
    // PGN tags written again when it is saved as PGN.
    void setFile(const QString& fileName, const PgnTags& tags);
    // Plays the game on its thread; one that is over already only announces its end.
    void start();

    const GameSetup& getSetup() const { return m_setup; }
    // The board the game is shown on; owned by the session, replaced by a take-back.
    Qt2DDisplay* getView() const { return m_view.get(); }
    MoveListModel* getRecord() const { return m_record.get(); }
    // None when the game is played without a clock.
    GameClock* getClock() const { return m_clock.get(); }
    const GameWording& getWording() const { return m_wording; }
    QString getTitle() const;
    // Whose move it is or how the game ended, or why an engine stopped it.
    QString getStatus() const;
    bool canTakeBack() const;
    // The game has moves and is not over: something a person would not lose unasked.
    bool isInProgress() const;
    bool canResign() const;
    bool canOfferDraw() const;
    bool canPause() const;
    bool isPaused() const { return m_isPaused; }
    // The side a person resigns or offers a draw for: the person's own, or
    // the side to move between two people; -1 when no person plays.
    int getActingSide() const;
    // The same players, levels and clock, with the colours exchanged.
    GameSetup getRematch() const;
    // Whether an engine whose last search gave this evaluation, from its
    // own side, takes a draw offered at this full move.
    static bool acceptsDraw(const std::optional<EngineEvaluation>& evaluation, int fullMove);
    // The game as PGN: its own tags or those of a casual game here, the moves
    // the game accepted with the comments of a loaded game, and how it ended.
    // A loaded game keeps its result and Termination tag; one played on has
    // its own. Both file formats are written from it.
    PgnGame getPgn() const;
    // Writes the game to the file in the format of its extension. False,
    // and error saying why, when it cannot be saved there.
    bool save(const QString& path, QString& error);

public slots:
    // Replays the moves before those taken back into a new game with the
    // same players, shown on a new view, and plays on.
    void takeBack();
    // The acting side resigns and the other wins.
    void resign();
    // Between two people the other side is asked (drawOffered, then
    // acceptDraw or declineDraw); an engine answers from its last search.
    void offerDraw();
    void acceptDraw();
    void declineDraw();
    // Both clocks stand, the board is covered and takes no move, and an
    // engine's move waits until the game is resumed.
    void setPaused(bool isPaused);

signals:
    // What the status bar says of the game changed.
    void statusChanged(const QString& text);
    void titleChanged(const QString& title);
    // What the game allows may have changed: take-back, resigning, a draw offer, pause.
    void actionsChanged();
    // A person offers a draw for that side: the other side is to be asked.
    void drawOffered(int side);
    // A take-back put the game on a new view with a new record.
    void viewReplaced();
    // The game is over, once, with how it ended.
    void ended(const GameState& state);
    // An engine failed and the game cannot go on.
    void engineFailed(const QString& engineName, const QString& reason);

private:
    // A new game with its players and view, starting from the set-up's position.
    void assemble();
    // A loaded game whose file gives a result no move brought ends with it:
    // the loser's flag fell (as its Termination tag says) or the loser
    // resigned, or the players agreed a draw.
    void endAsRecorded(const std::string& result, const std::string& termination);
    void addPlayers();
    void showOnView();
    void followClock();
    void stopThread();
    void showState(const GameState& state);
    void showRefusal(const QString& reason);
    // The words of a refusal go once the person takes a piece again.
    void forgetRefusal();
    void failEngine(const QString& engineName, const QString& reason);
    // The board takes the end that no move brought.
    void showEndWithoutMove(const GameState& state);
    // The game goes on and its players can act: not over, not paused, no engine failed.
    bool isPlayable() const;
    // The full move the game has reached, as PGN numbers it.
    int getFullMove() const;
    TakeBack getTakeBack() const;

    GameSetup m_setup;
    GameClock::Source m_clockSource;
    GameWording m_wording;
    QString m_fileName;
    PgnTags m_tags;
    // A loaded game's comments, as PgnGame keeps them, and its number of moves.
    std::map<std::size_t, std::string> m_comments;
    std::size_t m_loadedMoveCount = 0;
    // The game ended with the result its file gives.
    bool m_isEndedAsRecorded = false;
    std::string m_recordedResult;
    // An engine of the game failed: the game cannot go on.
    QString m_engineFailure;
    bool m_isPaused = false;
    bool m_isRefusalShown = false;

    // Declared in the order they are built; the game thread is stopped
    // before any of them goes. The engine players read the clock, so it
    // outlives the game.
    std::unique_ptr<Qt2DDisplay> m_view;
    std::unique_ptr<MoveListModel> m_record;
    std::unique_ptr<GameClock> m_clock;
    std::unique_ptr<ChessGame> m_game;
    std::unique_ptr<GameLauncher> m_launcher;
    // The sides people play; owned by the game.
    QList<QtControler*> m_people;
    // The engine player of each side, none for a person's; owned by the game.
    std::array<QtGNUChessControler*, 2> m_engines{};
};

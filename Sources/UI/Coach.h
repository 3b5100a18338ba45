#pragma once

#include "EngineCatalog.h"
#include "Game/MoveJudgement.h"
#include "Renderers/CMove.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class MoveListDock;
class MoveListModel;
class QAction;
class QDockWidget;
class QLabel;
class QMainWindow;
class QPushButton;
class Qt2DDisplay;
class QtGameAnalyser;

// The coach, for a person playing an engine: chosen in New Game or with
// Game → Coach, one choice kept for the next games. After each move the
// person plays, an engine looks briefly in the background at the positions
// before and after it. A mistake or a blunder, judged as Analyse Game
// judges it, is told in the status bar and in a note above the board, with
// Take Back and Show: Show draws the better move and the engine's threat
// (its best reply) as arrows on the board as it stood after the move. Nothing
// is said of other moves. The arrows go when the board shows another move,
// the note when the person's next move is checked. Nothing waits for the
// check, and a game that is over is left alone.
class Coach : public QObject
{
    Q_OBJECT

public:
    // For each of the two positions.
    static constexpr int checkMilliseconds = 150;

    Coach(QMainWindow* pWindow, MoveListDock* pMoveList);
    ~Coach() override;

    QAction* getAction() const { return m_action; }
    // The person's last choice, in New Game or the Game menu: the menu's
    // toggle keeps it, and New Game sets the toggle.
    static bool isChosen();
    // A person against an engine, White's kind first.
    static bool isOffered(const QList<int>& players);
    // The engine that checks; the strongest installed unless set.
    void setEngine(const EngineChoice& engine);
    // The game's record, the board it is shown on and the kind of player of
    // each side, White's first; none when the game is gone.
    void follow(MoveListModel* pRecord, Qt2DDisplay* pView, const QList<int>& players);

signals:
    void statusChanged(const QString& text);
    void takeBackRequested();

private:
    void buildNote();
    void checkLastMove();
    void judge(const std::vector<WhiteScore>& scores, const std::vector<std::string>& bestMoves);
    void showArrows();
    void clearArrows();
    // The arrows belong to the board after the move told.
    void followShownMove();
    void stop();

    QMainWindow* m_window;
    MoveListDock* m_moveList;
    QAction* m_action;
    QDockWidget* m_noteDock;
    QLabel* m_note;
    QPushButton* m_show;
    std::optional<EngineChoice> m_engine;
    QPointer<MoveListModel> m_record;
    QPointer<Qt2DDisplay> m_view;
    QList<int> m_players;
    std::unique_ptr<QtGameAnalyser> m_analyser;
    // The move checked last, or being checked.
    int m_checkedPly = -1;
    // The move the note tells of, and what Show draws.
    int m_toldPly = -1;
    std::optional<CMove> m_better;
    std::optional<CMove> m_threat;
};

#pragma once

#include "EngineCatalog.h"
#include "Game/MoveJudgement.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class MoveListModel;
class QAction;
class QDockWidget;
class QLabel;
class QMainWindow;
class QtGameAnalyser;

// Game → Coach, off unless the person turns it on (the choice is kept):
// after each move a person plays, an engine looks briefly in the background
// at the positions before and after it. A blunder, judged as Analyse Game
// judges it, is told in the status bar and in a note above the board with
// the better move and a button to take it back; nothing is said of other
// moves. Nothing waits for the check, and a game that is over is left alone.
class Coach : public QObject
{
    Q_OBJECT

public:
    // For each of the two positions.
    static constexpr int checkMilliseconds = 150;

    explicit Coach(QMainWindow* pWindow);
    ~Coach() override;

    QAction* getAction() const { return m_action; }
    // The engine that checks; the strongest installed unless set.
    void setEngine(const EngineChoice& engine);
    // The game's record and the kind of player of each side, White's
    // first; none when the game is gone.
    void follow(MoveListModel* pRecord, const QList<int>& players);

signals:
    void statusChanged(const QString& text);
    void takeBackRequested();

private:
    void checkLastMove();
    void judge(const std::vector<WhiteScore>& scores, const std::vector<std::string>& bestMoves);
    void stop();

    QMainWindow* m_window;
    QAction* m_action;
    QDockWidget* m_noteDock;
    QLabel* m_note;
    std::optional<EngineChoice> m_engine;
    QPointer<MoveListModel> m_record;
    QList<int> m_players;
    std::unique_ptr<QtGameAnalyser> m_analyser;
    // The last move seen, and the person's move being checked: the
    // engine's reply may come before the check ends.
    int m_seenPly = -1;
    int m_judgedPly = -1;
};

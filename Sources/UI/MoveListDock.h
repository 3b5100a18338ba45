#pragma once

#include <QDockWidget>
#include <QPointer>
#include <QString>

class MoveListModel;
class QLabel;
struct GameState;
class MoveListView;
class QModelIndex;
class Qt2DDisplay;

// The move list beside the board. It follows the game as it is played,
// keeping the last move chosen and in sight; a move the person picks (a
// click, the arrow keys) shows the board as it stood after that move, and
// the start position (its row, Home) as the game began, read-only, while the
// game goes on. End, or the last move, returns to the game. Above the moves,
// the name of the opening the game has reached; under them, the result of a
// game that is over, with its reason.
class MoveListDock : public QDockWidget
{
    Q_OBJECT

public:
    explicit MoveListDock(QWidget* pParent = nullptr);

    // The record of a new game and the board its moves are shown on; none
    // when the game is gone. Neither is owned.
    void follow(MoveListModel* pRecord, Qt2DDisplay* pDisplay);
    // The move after which the board shows the game: the one under review,
    // else the last one; -1 for the start position.
    int getShownMove() const;
    // Shows the board after that move, or at the start for -1, as a click
    // on its row does.
    void showPly(int ply);

signals:
    // What the board shows while it shows a past position, for the status
    // bar; empty when it shows the game again.
    void reviewChanged(const QString& description);

private:
    void showMove(const QModelIndex& index);
    void followLastMove();
    bool isReviewing() const;
    void showOutcome(const GameState& state);
    void showOpening();

    QLabel* m_opening;
    MoveListView* m_view;
    QLabel* m_outcome;
    QPointer<MoveListModel> m_record;
    QPointer<Qt2DDisplay> m_display;
};

#pragma once

#include <QPointer>
#include <QWidget>

class ChessBoard;
class MoveListDock;
class MoveListModel;
class QLabel;
class Qt2DDisplay;

// Beside the board: the pieces each side has taken, as chess symbols, and
// "+2" beside the side ahead in material, for the position the board shows:
// the game's, or the past one under review. Black's line is above White's.
class MaterialView : public QWidget
{
    Q_OBJECT

public:
    explicit MaterialView(QWidget* pParent = nullptr);

    // The record and board of the game, and the list that says which of its
    // positions is shown; none when the game is gone. Not owned.
    void follow(MoveListModel* pRecord, Qt2DDisplay* pDisplay, MoveListDock* pMoveList);
    // What the labels say for that position.
    void showPosition(const ChessBoard& board);

private:
    void showShownPosition();
    void clear();

    // Indexed by colour.
    QLabel* m_lines[2];
    QPointer<MoveListModel> m_record;
    QPointer<Qt2DDisplay> m_display;
    QPointer<MoveListDock> m_moveList;
};

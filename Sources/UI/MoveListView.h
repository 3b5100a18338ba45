#pragma once

#include <QTableView>

// The moves of a game in numbered pairs. The keys step through the moves in
// the order they were played, never onto an empty cell: Left and Right one
// move, Up and Down a full move, Home and End the first and the last move.
class MoveListView : public QTableView
{
    Q_OBJECT

public:
    explicit MoveListView(QWidget* pParent = nullptr);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};

#pragma once

#include <QTableView>

// The moves of a game in numbered pairs under the start position, which
// spans the first row. The keys step through the moves in the order they
// were played, never onto an empty cell: Left and Right one move, Up and
// Down a full move, Home the start and End the last move.
class MoveListView : public QTableView
{
    Q_OBJECT

public:
    explicit MoveListView(QWidget* pParent = nullptr);

    void setModel(QAbstractItemModel* pModel) override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};

/*
 * Keeps the cursor of a move table on real moves by counting in plies rather than cells. setModel
 * spans the first row when the model is a MoveListModel; moveCursor turns the current cell into a
 * ply, steps it by the key pressed, clamps it and asks the model for the matching index. Other
 * models, and a record without moves, get the cursor handling of QTableView.
 */
#include "MoveListView.h"

#include "MoveListModel.h"

#include <QHeaderView>

#include <algorithm>

MoveListView::MoveListView(QWidget* pParent) : QTableView(pParent)
{
    setObjectName(QStringLiteral("moveList"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list rather than walking its cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void MoveListView::setModel(QAbstractItemModel* pModel)
{
    QTableView::setModel(pModel);
    // The view keeps spans across models, so one set for an earlier model has to go first.
    clearSpans();
    if (qobject_cast<const MoveListModel*>(pModel))
        setSpan(0, 0, 1, pModel->columnCount());
}

QModelIndex MoveListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const auto* pRecord = qobject_cast<const MoveListModel*>(model());
    if (!pRecord || pRecord->getMoveCount() == 0)
        return QTableView::moveCursor(action, modifiers);
    const int start = MoveListModel::startPly;
    // A current index whose ply lies below startPly counts as the start.
    const int current = std::max(pRecord->plyAt(currentIndex()), start);
    const int last = pRecord->getMoveCount() - 1;
    int ply = last;
    switch (action) {
    case MoveLeft:
    case MovePrevious:
        ply = current - 1;
        break;
    case MoveRight:
    case MoveNext:
        ply = current + 1;
        break;
    case MoveUp:
        ply = current - 2;
        break;
    case MoveDown:
        // From the start, to the first move, whichever side made it.
        ply = current == start ? 0 : current + 2;
        break;
    case MoveHome:
        ply = start;
        break;
    case MoveEnd:
        ply = last;
        break;
    case MovePageUp:
    case MovePageDown: {
        // A page down from White's move may land beside the last one.
        const int paged = pRecord->plyAt(QTableView::moveCursor(action, modifiers));
        ply = paged != MoveListModel::noMove ? paged : last;
        break;
    }
    }
    // With five moves last is 4, so Down from ply 3 gives 5 and stays at 4.
    return pRecord->indexOf(std::clamp(ply, start, last));
}

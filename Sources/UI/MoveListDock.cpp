/*
 * Shows the moves in a table between two labels, the opening above and the result below, and ties
 * the chosen cell to the board. When the record signals a move, followLastMove() selects its cell
 * unless a review is on. That selection change reaches showMove(), which does nothing for the last
 * move while the game is shown. A cell picked by the person takes the same path but puts the
 * display into review, or ends the review when it is the last move. Whether a review is on is
 * known to the display alone; isReviewing() asks it.
 */
#include "MoveListDock.h"

#include "MoveListModel.h"
#include "MoveListView.h"
#include "Renderers/Qt2DDisplay.h"

#include "Game/OpeningTable.h"
#include "Game/Pgn.h"
#include "GameWording.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QVBoxLayout>

MoveListDock::MoveListDock(QWidget* pParent)
    : QDockWidget(tr("Moves"), pParent), m_opening(new QLabel(this)), m_view(new MoveListView(this)),
      m_outcome(new QLabel(this))
{
    setObjectName(QStringLiteral("moveListDock"));
    // Nothing brings a closed list back, and a floating one hides the board.
    setFeatures(QDockWidget::DockWidgetMovable);
    m_opening->setObjectName(QStringLiteral("openingName"));
    m_opening->setWordWrap(true);
    m_opening->hide();
    m_outcome->setObjectName(QStringLiteral("gameOutcome"));
    m_outcome->setWordWrap(true);
    m_outcome->hide();
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_opening);
    layout->addWidget(m_view);
    layout->addWidget(m_outcome);
    setWidget(content);
}

void MoveListDock::follow(MoveListModel* pRecord, Qt2DDisplay* pDisplay)
{
    // Without this, a record no longer followed would still move the selection. The pointer reads
    // null when the record is already destroyed.
    if (m_record)
        disconnect(m_record, nullptr, this, nullptr);
    if (m_display)
        disconnect(m_display, nullptr, this, nullptr);
    m_record = pRecord;
    m_display = pDisplay;
    // The view makes a selection model for each model and leaves the old one to us.
    QItemSelectionModel* pOldSelection = m_view->selectionModel();
    m_view->setModel(pRecord);
    delete pOldSelection;
    showOutcome(GameState());
    showOpening();
    if (pDisplay) {
        connect(pDisplay, &Qt2DDisplay::stateChanged, this, &MoveListDock::showOutcome);
        // The signal tells just of later changes, so the state already reached is shown at once.
        showOutcome(pDisplay->getState());
    }
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { showMove(current); });
    if (!pRecord)
        return;
    // A move either opens a row or fills the second cell of one, and the record tells these by
    // different signals, so both are needed. dataChanged also comes for new fonts, notation or
    // comments, so the slots must bear being run again.
    connect(pRecord, &MoveListModel::rowsInserted, this, &MoveListDock::followLastMove);
    connect(pRecord, &MoveListModel::dataChanged, this, &MoveListDock::followLastMove);
    connect(pRecord, &MoveListModel::rowsInserted, this, &MoveListDock::showOpening);
    connect(pRecord, &MoveListModel::dataChanged, this, &MoveListDock::showOpening);
    followLastMove();
}

int MoveListDock::getShownMove() const
{
    if (!m_record)
        return -1;
    // Before the first move the count less one is -1, the start position.
    return isReviewing() ? m_record->plyAt(m_view->currentIndex()) : m_record->getMoveCount() - 1;
}

void MoveListDock::showPly(int ply)
{
    const QModelIndex index = m_record ? m_record->indexOf(ply) : QModelIndex();
    if (index.isValid())
        m_view->setCurrentIndex(index);
}

void MoveListDock::showMove(const QModelIndex& index)
{
    const int ply = m_record ? m_record->plyAt(index) : MoveListModel::noMove;
    if (ply == MoveListModel::noMove || !m_display)
        return;
    // In a game without moves both sides are -1, so the start row counts as the last move and
    // leads back to the game.
    if (ply == m_record->getMoveCount() - 1) {
        if (!isReviewing())
            return;
        // The display changes before the signal goes out, because MaterialView answers it by
        // calling getShownMove(), whose result depends on isReviewing().
        m_display->returnToGame();
        emit reviewChanged(QString());
        return;
    }
    if (ply == MoveListModel::startPly) {
        m_display->showPast(m_record->getPosition(ply).m_board, m_record->getStartState(), CMove());
        emit reviewChanged(tr("Reviewing the start position — End returns to the game"));
        return;
    }
    const MoveListModel::Entry& entry = m_record->getMove(ply);
    m_display->showPast(entry.m_position, entry.m_state, entry.m_move);
    emit reviewChanged(tr("Reviewing after %1 — End returns to the game").arg(m_record->describe(ply)));
}

void MoveListDock::followLastMove()
{
    // A move under review stays chosen while the game goes on.
    if (!m_record || isReviewing())
        return;
    const QModelIndex last = m_record->indexOf(m_record->getMoveCount() - 1);
    m_view->setCurrentIndex(last);
    m_view->scrollTo(last);
}

bool MoveListDock::isReviewing() const
{
    return m_display && m_display->isReviewing();
}

void MoveListDock::showOutcome(const GameState& state)
{
    m_outcome->setVisible(state.isOver());
    if (!state.isOver())
        return;
    const QString result = state.isDraw() ? QStringLiteral("½-½") : QString::fromStdString(resultOf(state));
    m_outcome->setText(tr("%1  %2").arg(result, GameWording::getOutcome(state)));
}

void MoveListDock::showOpening()
{
    // The moves of the whole game are looked up, so the name does not go back while a past move is
    // under review.
    const Opening* opening =
        m_record ? OpeningTable::getBuiltIn().findDeepest(m_record->getStartPosition(), m_record->getMoves()) : nullptr;
    m_opening->setVisible(opening != nullptr);
    m_opening->setText(opening ? QString::fromStdString(opening->describe()) : QString());
}

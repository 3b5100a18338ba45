#include "MoveListModel.h"

#include "Game/San.h"

#include <QColor>
#include <QFont>

#include <cassert>
#include <utility>

namespace
{
// White's move, then Black's.
constexpr int sideCount = 2;
}

MoveListModel::MoveListModel(QObject* pParent) : QAbstractTableModel(pParent)
{
}

void MoveListModel::setStartPosition(const FenPosition& start)
{
    assert(m_entries.empty());
    m_start = start;
}

int MoveListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || m_entries.empty() ? 0 : cellOf(getMoveCount() - 1) / sideCount + 1;
}

int MoveListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : sideCount;
}

QVariant MoveListModel::data(const QModelIndex& index, int role) const
{
    const int ply = plyAt(index);
    if (ply < 0)
        return QVariant();
    const MoveJudgement judgement =
        ply < static_cast<int>(m_annotations.size()) ? m_annotations[ply].judgement : MoveJudgement::Good;
    if (role == Qt::DisplayRole)
        return getText(ply) + QString::fromStdString(glyphOf(judgement));
    if (role == Qt::ForegroundRole && judgement != MoveJudgement::Good)
        return judgement == MoveJudgement::Blunder  ? QColor(200, 0, 0)
             : judgement == MoveJudgement::Mistake  ? QColor(220, 110, 0)
                                                    : QColor(170, 140, 0);
    if (role == Qt::ToolTipRole && judgement != MoveJudgement::Good && !m_annotations[ply].betterMove.isEmpty())
        return tr("%1 was better").arg(m_annotations[ply].betterMove);
    if (role == Qt::FontRole && ply == getMoveCount() - 1) {
        QFont font;
        font.setBold(true);
        return font;
    }
    return QVariant();
}

QVariant MoveListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return QStringLiteral("%1.").arg(m_start.m_fullMoveNumber + section);
    return section == White ? tr("White") : tr("Black");
}

Qt::ItemFlags MoveListModel::flags(const QModelIndex& index) const
{
    return plyAt(index) < 0 ? Qt::NoItemFlags : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

const MoveListModel::Entry& MoveListModel::getMove(int ply) const
{
    assert(ply >= 0 && ply < getMoveCount());
    return m_entries[ply];
}

QModelIndex MoveListModel::indexOf(int ply) const
{
    if (ply < 0 || ply >= getMoveCount())
        return QModelIndex();
    return index(cellOf(ply) / sideCount, cellOf(ply) % sideCount);
}

int MoveListModel::plyAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return -1;
    const int ply = index.row() * sideCount + index.column() - m_start.m_sideToMove;
    return ply >= 0 && ply < getMoveCount() ? ply : -1;
}

QString MoveListModel::describe(int ply) const
{
    const int number = m_start.m_fullMoveNumber + cellOf(ply) / sideCount;
    const char* const mark = cellOf(ply) % sideCount == White ? "." : "...";
    return QStringLiteral("%1%2 %3").arg(number).arg(mark, getText(ply));
}

void MoveListModel::setNotation(MoveNotation notation)
{
    m_notation = notation;
    if (!m_entries.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, sideCount - 1), {Qt::DisplayRole});
}

QString MoveListModel::getText(int ply) const
{
    const Entry& entry = getMove(ply);
    switch (m_notation) {
    case MoveNotation::Standard:
        break;
    case MoveNotation::Figurine:
        return QString::fromStdString(toFigurine(entry.m_san.toStdString(), entry.m_move.m_color));
    case MoveNotation::Long:
        return entry.m_long;
    }
    return entry.m_san;
}

FenPosition MoveListModel::getPosition(int ply) const
{
    if (ply < 0)
        return m_start;
    const Entry& entry = getMove(ply);
    FenPosition position;
    position.m_board = entry.m_position;
    position.m_sideToMove = entry.m_state.m_sideToMove;
    position.m_halfMoveClock = entry.m_halfMoveClock;
    position.m_fullMoveNumber = m_start.m_fullMoveNumber + (cellOf(ply) + 1) / sideCount;
    return position;
}

std::vector<CMove> MoveListModel::getMoves() const
{
    std::vector<CMove> moves;
    moves.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        moves.push_back(entry.m_move);
    return moves;
}

void MoveListModel::addMove(const CMove& move, const ChessBoard& before, const ChessBoard& after,
                            const GameState& state)
{
    const bool resetsClock = before.getPiece(move.m_start).m_type == Pawn || before.getPiece(move.m_end).isPiece();
    const int previousClock = m_entries.empty() ? m_start.m_halfMoveClock : m_entries.back().m_halfMoveClock;
    const std::string san = writeSan(before, move);
    Entry entry{move, QString::fromStdString(san), after, state, resetsClock ? 0 : previousClock + 1,
                QString::fromStdString(toLong(before, move, san))};
    const int ply = getMoveCount();
    // Black's first move, when Black moves first, opens a row too.
    if (cellOf(ply) % sideCount == White || ply == 0) {
        beginInsertRows(QModelIndex(), cellOf(ply) / sideCount, cellOf(ply) / sideCount);
        m_entries.push_back(std::move(entry));
        endInsertRows();
    } else {
        m_entries.push_back(std::move(entry));
        emit dataChanged(indexOf(ply), indexOf(ply));
    }
    // The move before is no longer the last one.
    if (ply > 0)
        emit dataChanged(indexOf(ply - 1), indexOf(ply - 1), {Qt::FontRole});
}

void MoveListModel::setAnnotations(std::vector<Annotation> annotations)
{
    m_annotations = std::move(annotations);
    if (!m_entries.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, sideCount - 1));
}

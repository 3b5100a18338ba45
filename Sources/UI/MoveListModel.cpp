/*
 * Keeps a game's moves in one list and maps them to the cells of a two-column table. Adding the
 * side that starts to a ply gives its cell, and halving the cell gives row and column; indexOf()
 * and plyAt() do this in opposite directions. addMove() works out the notation and half-move clock
 * from the position before the move and stores the one after it. Annotations and comments are kept
 * apart from the moves, and data() joins them by number: annotations by ply, comments by moves
 * played, which is ply + 1.
 */
#include "MoveListModel.h"

#include "Game/Rules/ChessRules.h"
#include "Game/San.h"

#include <QColor>
#include <QFont>
#include <QStringList>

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
    // The side to move shifts the cell of each ply, so a start changed after a move would renumber
    // cells already shown.
    assert(m_entries.empty());
    m_start = start;
}

int MoveListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // With White first, three moves end at ply 2: cell 2, row 2, so three rows with the start's.
    // With Black first, a single move is ply 0: cell 1, row 1, so two rows.
    return m_entries.empty() ? 1 : rowOfCell(cellOf(getMoveCount() - 1)) + 1;
}

int MoveListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : sideCount;
}

QVariant MoveListModel::data(const QModelIndex& index, int role) const
{
    // The start's ply is -1 and would be dropped by the test for ply < 0 below, so it is answered
    // first.
    if (isStart(index))
        return startData(role);
    const int ply = plyAt(index);
    if (ply < 0)
        return QVariant();
    // The annotations may be shorter than the game; a move past their end counts as Good and so
    // gets no colour.
    const MoveJudgement judgement = ply < static_cast<int>(m_annotations.m_moves.size())
                                      ? m_annotations.m_moves[ply].m_judgement
                                      : MoveJudgement::Good;
    if (role == Qt::DisplayRole)
        return getText(ply) + QString::fromStdString(glyphOf(judgement));
    if (role == Qt::ForegroundRole && judgement != MoveJudgement::Good)
        return judgement == MoveJudgement::Blunder  ? QColor(200, 0, 0)
             : judgement == MoveJudgement::Mistake  ? QColor(220, 110, 0)
                                                    : QColor(170, 140, 0);
    if (role == Qt::ToolTipRole) {
        QStringList lines;
        // Comments are numbered by moves played: the one for ply 0 is under 1, as 0 belongs to the
        // start.
        if (!getComment(ply + 1).isEmpty())
            lines.append(getComment(ply + 1));
        if (judgement != MoveJudgement::Good && getBetterMove(ply)) {
            const ChessBoard& before = ply == 0 ? m_start.m_board : m_entries[ply - 1].m_position;
            lines.append(tr("%1 was better").arg(QString::fromStdString(writeSan(before, *getBetterMove(ply)))));
        }
        return lines.isEmpty() ? QVariant() : lines.join(QLatin1Char('\n'));
    }
    if (role == Qt::FontRole)
        return getFont(ply == getMoveCount() - 1, ply + 1);
    return QVariant();
}

QVariant MoveListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section == 0 ? QString() : QStringLiteral("%1.").arg(m_start.m_fullMoveNumber + section - 1);
    return section == White ? tr("White") : tr("Black");
}

Qt::ItemFlags MoveListModel::flags(const QModelIndex& index) const
{
    return plyAt(index) == noMove ? Qt::NoItemFlags : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

const MoveListModel::Entry& MoveListModel::getMove(int ply) const
{
    assert(ply >= 0 && ply < getMoveCount());
    return m_entries[ply];
}

QModelIndex MoveListModel::indexOf(int ply) const
{
    if (ply == startPly)
        return index(0, 0);
    if (ply < 0 || ply >= getMoveCount())
        return QModelIndex();
    return index(rowOfCell(cellOf(ply)), cellOf(ply) % sideCount);
}

int MoveListModel::plyAt(const QModelIndex& index) const
{
    if (isStart(index))
        return startPly;
    if (!index.isValid() || index.model() != this || index.row() == 0)
        return noMove;
    const int ply = (index.row() - 1) * sideCount + index.column() - m_start.m_sideToMove;
    // With Black first, the empty cell at row 1, column 0 gives 0 + 0 - 1 = -1, the value of
    // startPly; the range check turns it into noMove.
    return ply >= 0 && ply < getMoveCount() ? ply : noMove;
}

QString MoveListModel::describe(int ply) const
{
    // From full move 1 with White first, ply 23 is cell 23: 1 + 11 = 12, and the cell is odd, so
    // the text begins "12...".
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
    // The number goes up after Black's move: with White first from 1, ply 0 gives 1 + 1 / 2 = 1
    // and ply 1 gives 1 + 2 / 2 = 2.
    position.m_fullMoveNumber = m_start.m_fullMoveNumber + (cellOf(ply) + 1) / sideCount;
    return position;
}

GameState MoveListModel::getStartState() const
{
    GameState state;
    state.m_sideToMove = m_start.m_sideToMove;
    state.m_isCheck = ChessRules().isInCheck(m_start.m_board, m_start.m_sideToMove);
    return state;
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
    // A pawn move or a capture sets the count back to 0. En passant, whose target square is empty,
    // is covered as a pawn move.
    const bool resetsClock = before.getPiece(move.m_start).m_type == Pawn || before.getPiece(move.m_end).isPiece();
    const int previousClock = m_entries.empty() ? m_start.m_halfMoveClock : m_entries.back().m_halfMoveClock;
    const std::string san = writeSan(before, move);
    Entry entry{move, QString::fromStdString(san), after, state, resetsClock ? 0 : previousClock + 1,
                QString::fromStdString(toLong(before, move, san))};
    const int ply = getMoveCount();
    // Black's first move, when Black moves first, opens a row too.
    if (cellOf(ply) % sideCount == White || ply == 0) {
        const int row = rowOfCell(cellOf(ply));
        // The entry must be added between begin and end: rowCount() is worked out from m_entries,
        // and Qt requires the rows to change just there.
        beginInsertRows(QModelIndex(), row, row);
        m_entries.push_back(std::move(entry));
        endInsertRows();
    } else {
        m_entries.push_back(std::move(entry));
        // Sent after the entry is added, as indexOf(ply) is invalid until then.
        emit dataChanged(indexOf(ply), indexOf(ply));
    }
    // The move before, or the start, is no longer the last one.
    emit dataChanged(indexOf(ply - 1), indexOf(ply - 1), {Qt::FontRole});
}

std::optional<CMove> MoveListModel::getBetterMove(int ply) const
{
    if (ply < 0 || ply >= static_cast<int>(m_annotations.m_moves.size()))
        return std::nullopt;
    return m_annotations.m_moves[ply].m_betterMove;
}

void MoveListModel::setAnnotations(GameAnnotations annotations)
{
    m_annotations = std::move(annotations);
    // The start row carries no annotation, so the change begins at row 1, which exists once there
    // is a move.
    if (!m_entries.empty())
        emit dataChanged(index(1, 0), index(rowCount() - 1, sideCount - 1));
}

bool MoveListModel::isStart(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this && index.row() == 0 && index.column() == 0;
}

QVariant MoveListModel::startData(int role) const
{
    if (role == Qt::DisplayRole)
        return tr("Start position");
    if (role == Qt::ToolTipRole && !getComment(0).isEmpty())
        return getComment(0);
    // The start is the last position of a game without moves.
    if (role == Qt::FontRole)
        return getFont(m_entries.empty(), 0);
    return QVariant();
}

void MoveListModel::setComments(const std::map<std::size_t, std::string>& comments)
{
    m_comments.clear();
    for (const auto& [played, comment] : comments)
        m_comments.emplace(played, QString::fromStdString(comment));
    // The start row exists even without moves, so this range is valid at any time. The font is
    // named too, as a comment puts its move in italics.
    emit dataChanged(index(0, 0), index(rowCount() - 1, sideCount - 1), {Qt::ToolTipRole, Qt::FontRole});
}

QString MoveListModel::getComment(int played) const
{
    const auto found = m_comments.find(static_cast<std::size_t>(played));
    return found == m_comments.end() ? QString() : found->second;
}

QVariant MoveListModel::getFont(bool isLast, int played) const
{
    const bool hasComment = !getComment(played).isEmpty();
    // An empty variant leaves the view to use its own font.
    if (!isLast && !hasComment)
        return QVariant();
    QFont font;
    font.setBold(isLast);
    font.setItalic(hasComment);
    return font;
}

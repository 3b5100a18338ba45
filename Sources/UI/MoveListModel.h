#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/Fen.h"
#include "Game/FenWriter.h"
#include "Game/GameState.h"
#include "Game/MoveJudgement.h"
#include "Game/MoveNotation.h"
#include "Renderers/CMove.h"

#include <QAbstractTableModel>
#include <QString>

#include <deque>
#include <vector>

// The moves of one game as players write them, a full move a row: White's
// move in the first column, Black's in the second, the last one marked in
// bold. Each move keeps the position it led to, so that the game can be
// shown as it stood after any of them. Moves are numbered from 0 in the
// order played ("plies") from the game's start position, the standard one
// unless set: rows are numbered from its full move, and when Black moves
// first the first row has no move for White.
class MoveListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Entry
    {
        CMove m_move;
        QString m_san;
        ChessBoard m_position;
        GameState m_state;
        // Half moves since the last capture or pawn move, as FEN counts them.
        int m_halfMoveClock = 0;
        // The move in long notation, "Ng1-f3".
        QString m_long;
    };

    // What an analysis made of a move.
    struct Annotation
    {
        MoveJudgement judgement = MoveJudgement::Good;
        // The engine's move in standard notation, for a move judged worse than good.
        QString betterMove;
    };

    explicit MoveListModel(QObject* pParent = nullptr);

    // Before the first move.
    void setStartPosition(const FenPosition& start);
    const FenPosition& getStartPosition() const { return m_start; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Cells without a move can be neither chosen nor selected.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int getMoveCount() const { return static_cast<int>(m_entries.size()); }
    const Entry& getMove(int ply) const;
    QModelIndex indexOf(int ply) const;
    // The move in that cell, or -1 for a cell without one.
    int plyAt(const QModelIndex& index) const;
    // The move as a player names it: "12. Nf3" or "12... Nf6", in the notation shown.
    QString describe(int ply) const;
    // How the moves are written in the list and in describe(); standard by default.
    void setNotation(MoveNotation notation);
    // The position after that move, or the start for -1.
    FenPosition getPosition(int ply) const;
    std::vector<CMove> getMoves() const;
    // One for each move from the first, or fewer: each move judged is
    // written with its glyph ("Qxb7??"), in the colour of its judgement,
    // with the better move as its tooltip.
    void setAnnotations(std::vector<Annotation> annotations);

public slots:
    // A move the game accepted, with the positions before and after it and
    // the game's state after it.
    void addMove(const CMove& move, const ChessBoard& before, const ChessBoard& after, const GameState& state);

private:
    // The cell of a move, counted from White's cell of the first row.
    int cellOf(int ply) const { return ply + m_start.m_sideToMove; }
    QString getText(int ply) const;

    FenPosition m_start = standardPosition();
    // A deque, so that a long game's positions are never copied as it grows.
    std::deque<Entry> m_entries;
    std::vector<Annotation> m_annotations;
    MoveNotation m_notation = MoveNotation::Standard;
};

#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/Fen.h"
#include "Game/FenWriter.h"
#include "Game/GameAnnotations.h"
#include "Game/GameState.h"
#include "Game/MoveJudgement.h"
#include "Game/MoveNotation.h"
#include "Renderers/CMove.h"

#include <QAbstractTableModel>
#include <QString>

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The moves of one game as players write them, under a first row that
// stands for the start position: then a full move a row, White's move in
// the first column, Black's in the second, the last one marked in bold.
// Each move keeps the position it led to, so that the game can be shown as
// it stood after any of them. Moves are numbered from 0 in the order played
// ("plies") from the game's start position, the standard one unless set,
// which is ply -1: rows are numbered from its full move, and when Black
// moves first the first row of moves has no move for White.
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

    // The start position, before the first move.
    static constexpr int startPly = -1;
    // What plyAt() says of a cell that holds neither a move nor the start.
    static constexpr int noMove = -2;

    explicit MoveListModel(QObject* pParent = nullptr);

    // Before the first move.
    void setStartPosition(const FenPosition& start);
    const FenPosition& getStartPosition() const { return m_start; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Cells without a move or the start can be neither chosen nor selected.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int getMoveCount() const { return static_cast<int>(m_entries.size()); }
    const Entry& getMove(int ply) const;
    // The cell of a move or of the start; none for another ply.
    QModelIndex indexOf(int ply) const;
    // The move in that cell, startPly for the start's, or noMove.
    int plyAt(const QModelIndex& index) const;
    // The move as a player names it: "12. Nf3" or "12... Nf6", in the notation shown.
    QString describe(int ply) const;
    // How the moves are written in the list and in describe(); standard by default.
    void setNotation(MoveNotation notation);
    // The position after that move, or the start for -1.
    FenPosition getPosition(int ply) const;
    // The state of the game at the start, before any move.
    GameState getStartState() const;
    std::vector<CMove> getMoves() const;
    // For the moves from the first, the moves to come too: each move judged
    // is written with its glyph ("Qxb7??"), in the colour of its judgement,
    // with the better move as its tooltip.
    void setAnnotations(GameAnnotations annotations);
    const GameAnnotations& getAnnotations() const { return m_annotations; }
    // What the analysis found better than that move, if anything.
    std::optional<CMove> getBetterMove(int ply) const;
    // The players' comments, under the number of moves played before each
    // as PgnGame keeps them: each is the tooltip of its move, or of the
    // start, which is written in italics.
    void setComments(const std::map<std::size_t, std::string>& comments);

public slots:
    // A move the game accepted, with the positions before and after it and
    // the game's state after it.
    void addMove(const CMove& move, const ChessBoard& before, const ChessBoard& after, const GameState& state);

private:
    // The cell of a move, counted from White's cell of the first row of moves.
    int cellOf(int ply) const { return ply + m_start.m_sideToMove; }
    // The rows of moves follow the start's.
    static int rowOfCell(int cell) { return 1 + cell / 2; }
    bool isStart(const QModelIndex& index) const;
    QVariant startData(int role) const;
    // The comment after that many moves, empty for none.
    QString getComment(int played) const;
    // Bold for the last position, italics for one with a comment.
    QVariant getFont(bool isLast, int played) const;
    QString getText(int ply) const;

    FenPosition m_start = standardPosition();
    // A deque, so that a long game's positions are never copied as it grows.
    std::deque<Entry> m_entries;
    GameAnnotations m_annotations;
    std::map<std::size_t, QString> m_comments;
    MoveNotation m_notation = MoveNotation::Standard;
};

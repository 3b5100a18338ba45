#pragma once

#include "Game/Boards/ChessBoard.h"

#include <cstdint>

// The checks and pins on one side's king, found once for a position. They
// settle a move of any other piece, en passant aside, without playing it:
// the king stays safe exactly when the move answers every check (takes the
// only checker or steps between it and the king) and a pinned piece keeps
// to its line. Only king moves and en passant still need the attack test,
// which sees the board after the move.
class KingSafety
{
public:
    using Coords = Board2D::Coords;

    KingSafety(const ChessBoard& board, int color);

    int getColor() const { return m_color; }
    // False for a side without a king, whose moves the full test must judge.
    bool hasKing() const { return Board2D::isOnBoard(m_king); }
    // For a move, allowed by its piece's own rules, of a piece other than
    // the king and not en passant.
    bool isSafeMove(const Coords& from, const Coords& to) const
    {
        return (m_answers & bitOf(to)) != 0 && ((m_pinned & bitOf(from)) == 0 || keepsToPinLine(from, to));
    }

private:
    static std::uint64_t bitOf(const Coords& square) { return std::uint64_t{1} << (square.x * 8 + square.y); }
    void addChecker(const Coords& checker);
    // Whether the move stays on the line from the king through `from`.
    bool keepsToPinLine(const Coords& from, const Coords& to) const;

    int m_color;
    Coords m_king;
    int m_checkers = 0;
    // The squares a move must land on to answer the checks: all of them
    // without a check, none against two checkers.
    std::uint64_t m_answers = ~std::uint64_t{0};
    // The pieces that stand alone between the king and an opposing rook,
    // bishop or queen on its line.
    std::uint64_t m_pinned = 0;
};

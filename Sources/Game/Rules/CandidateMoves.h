#pragma once

#include "Game/Boards/ChessBoard.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The target squares a piece's own rules let it reach: the rays of a sliding
// piece up to the first piece in the way, taken when it is an opposing one;
// a knight's and a king's steps onto squares without a piece of their side;
// a pawn's step and double step onto empty squares, its captures and its en
// passant. Two more for a king on its own square, its castling steps, which
// the rules still have to judge. Whether the king is left in check is the
// rules' question too. Held inline as square numbers: no allocation, and
// nothing to fill that is not used.
class CandidateMoves
{
public:
    using Coords = Board2D::Coords;

    class Iterator
    {
    public:
        explicit Iterator(const std::uint8_t* pSquare) : m_pSquare(pSquare) {}
        Coords operator*() const { return Coords{*m_pSquare >> 3, *m_pSquare & 7}; }
        Iterator& operator++()
        {
            ++m_pSquare;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return m_pSquare != other.m_pSquare; }

    private:
        const std::uint8_t* m_pSquare;
    };

    CandidateMoves(const ChessBoard& board, const Coords& from);

    Iterator begin() const { return Iterator(m_squares.data()); }
    Iterator end() const { return Iterator(m_squares.data() + m_count); }
    std::size_t size() const { return m_count; }

private:
    void addPawnMoves(const ChessBoard& board, const Coords& from, int color);
    void addSteps(const ChessBoard& board, const Coords& from, const int (*steps)[2], int count, int color);
    void addRays(const ChessBoard& board, const Coords& from, const int (*directions)[2], int count, int color);
    void add(const Coords& target) { m_squares[m_count++] = static_cast<std::uint8_t>(target.x * 8 + target.y); }

    // A queen in the middle of an empty board reaches 27 squares.
    std::array<std::uint8_t, 28> m_squares;
    std::size_t m_count = 0;
};

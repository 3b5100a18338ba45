#pragma once

#include "Game/Boards/ChessBoard.h"

#include <array>
#include <cstddef>

// The target squares a piece could reach by its geometry alone: the rays of
// a sliding piece up to and including the first piece in the way, a knight's
// and a king's steps, a pawn's steps and captures, a king's castling steps.
// Legality is the rules' question; this only keeps them from trying every
// square of the board. Held inline: no allocation.
class CandidateMoves
{
public:
    using Coords = Board2D::Coords;

    CandidateMoves(const ChessBoard& board, const Coords& from);

    const Coords* begin() const { return m_targets.data(); }
    const Coords* end() const { return m_targets.data() + m_count; }
    std::size_t size() const { return m_count; }

private:
    void add(int x, int y);
    void addSteps(const Coords& from, const int (*steps)[2], int count);
    void addRays(const ChessBoard& board, const Coords& from, const int (*directions)[2], int count);

    // A queen in the middle of an empty board reaches 27 squares.
    std::array<Coords, 28> m_targets;
    std::size_t m_count = 0;
};

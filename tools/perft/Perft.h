#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/Rules/ChessRules.h"

#include <cstdint>
#include <functional>

// Counts the legal move sequences of a given length from a position, every
// move judged by the rules' isValidMove alone. A pawn reaching its last row
// is tried once for each piece it may become.
class Perft
{
public:
    using ChessMove = Move<Board2D::Coords>;
    // Told each legal first move with the count below it.
    using DivideCallback = std::function<void(const ChessMove&, std::uint64_t)>;

    std::uint64_t count(const ChessBoard& board, int sideToMove, int depth,
                        const DivideCallback& onFirstMove = DivideCallback()) const;

private:
    ChessRules m_rules;
};

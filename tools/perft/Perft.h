#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/Rules/ChessRules.h"

#include <cstdint>
#include <functional>
#include <vector>

// Counts the legal move sequences of a given length from a position, every
// move listed by the rules' forEachLegalMove. A pawn reaching its last row
// is tried once for each piece it may become.
class Perft
{
public:
    using ChessMove = Move<Board2D::Coords>;
    // Told each legal first move with the count below it.
    using DivideCallback = std::function<void(const ChessMove&, std::uint64_t)>;

    // How the moves of the last ply are counted: each one played on the
    // board and taken back, or only counted where the rules list them, as
    // fast perft programs count (the totals are the same).
    enum class LastPly { Played, Counted };

    explicit Perft(LastPly lastPly = LastPly::Played) : m_lastPly(lastPly) {}

    std::uint64_t count(const ChessBoard& board, int sideToMove, int depth,
                        const DivideCallback& onFirstMove = DivideCallback()) const;

private:
    // One list per ply, kept from one position to the next.
    using MoveLists = std::vector<std::vector<ChessMove>>;

    // Plays each move on the one board and takes it back.
    std::uint64_t countOn(ChessBoard& board, int sideToMove, int depth, MoveLists& moveLists,
                          const DivideCallback& onFirstMove) const;

    ChessRules m_rules;
    LastPly m_lastPly;
};

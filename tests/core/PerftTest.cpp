/*
 * Counts the move sequences from known positions and compares them with the published numbers. The
 * positions come from readPerftPositions(), and Perft does the counting, either by playing the
 * last ply or by only counting it.
 */
#include "Perft.h"
#include "PerftPositions.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
// Deeper counts take seconds each; bench/check-perft runs them all.
constexpr std::uint64_t mostNodes = 700000;
}

TEST(PerftTest, MatchesThePublishedCounts)
{
    const std::vector<PerftPosition> positions = readPerftPositions();
    ASSERT_FALSE(positions.empty());
    // Both ways of treating the last ply must agree with the same numbers, so a shortcut that
    // miscounts shows up beside the plain method.
    for (Perft::LastPly lastPly : {Perft::LastPly::Played, Perft::LastPly::Counted})
        for (const PerftPosition& known : positions) {
            const FenPosition position = positionOf(known.m_fen);
            // Stops at the first count above the limit, so the deeper ones for that position are
            // skipped too. Index 0 holds the count for depth 1.
            for (std::size_t i = 0; i < known.m_counts.size() && known.m_counts[i] <= mostNodes; ++i) {
                const int depth = static_cast<int>(i) + 1;
                EXPECT_EQ(Perft(lastPly).count(position.m_board, position.m_sideToMove, depth), known.m_counts[i])
                    << known.m_name << " depth " << depth
                    << (lastPly == Perft::LastPly::Counted ? ", last ply counted" : "");
            }
        }
}

TEST(PerftTest, DivideSumsToTheTotal)
{
    const PerftPosition known = perftPosition("position 4");
    const FenPosition position = positionOf(known.m_fen);
    std::uint64_t sum = 0;
    int firstMoves = 0;
    // The callback receives each first move with the number of sequences below it. At depth 2
    // those numbers must add up to the total, and the number of calls must equal the published
    // count for depth 1.
    const std::uint64_t total = Perft().count(position.m_board, position.m_sideToMove, 2,
                                              [&](const Perft::ChessMove&, std::uint64_t count) {
                                                  sum += count;
                                                  ++firstMoves;
                                              });
    EXPECT_EQ(total, known.m_counts[1]);
    EXPECT_EQ(sum, total);
    EXPECT_EQ(static_cast<std::uint64_t>(firstMoves), known.m_counts[0]);
}

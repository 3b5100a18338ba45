#include "Perft.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
struct PerftCase
{
    const char* name;
    const char* fen;
    int depth;
    std::uint64_t nodes;
};

// Published counts, checked against two other programs.
const PerftCase perftCases[] = {
    {"start", startFen, 1, 20},
    {"start", startFen, 2, 400},
    {"start", startFen, 3, 8902},
    {"start", startFen, 4, 197281},
    {"Kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 1, 48},
    {"Kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 2, 2039},
    {"Kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3, 97862},
    {"position 3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 4, 43238},
    {"position 3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 5, 674624},
    {"position 4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3, 9467},
    {"position 5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3, 62379},
    {"position 6", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 3, 89890},
};
}

TEST(PerftTest, MatchesThePublishedCounts)
{
    for (Perft::LastPly lastPly : {Perft::LastPly::Played, Perft::LastPly::Counted})
        for (const PerftCase& c : perftCases) {
            const FenPosition position = positionOf(c.fen);
            EXPECT_EQ(Perft(lastPly).count(position.m_board, position.m_sideToMove, c.depth), c.nodes)
                << c.name << " depth " << c.depth << (lastPly == Perft::LastPly::Counted ? ", last ply counted" : "");
        }
}

TEST(PerftTest, DivideSumsToTheTotal)
{
    const FenPosition position = positionOf("r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1");
    std::uint64_t sum = 0;
    int firstMoves = 0;
    const std::uint64_t total = Perft().count(position.m_board, position.m_sideToMove, 2,
                                              [&](const Perft::ChessMove&, std::uint64_t count) {
                                                  sum += count;
                                                  ++firstMoves;
                                              });
    EXPECT_EQ(total, 264u);
    EXPECT_EQ(sum, total);
    EXPECT_EQ(firstMoves, 6);
}

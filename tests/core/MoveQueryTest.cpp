// Where a piece may go and who may take it: what the board view shows.

#include "Game/Rules/ChessRules.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{
using Names = std::vector<std::string>;

// Shared by both tests, which read it in opposite directions: in LegalTargets the expected squares
// are where the piece on the square may go, in Attackers they are where the pieces that may come
// to it stand. The expected names are in alphabetical order.
struct QueryCase
{
    const char* what;
    const char* fen;
    const char* square;
    Names expected;
};
}

TEST(MoveQueryTest, LegalTargets)
{
    // The query follows the colour of the piece and not the turn, so a black knight has targets
    // while White is to move. Castling appears as the king's step of two squares, c1 or g1.
    // Targets that would leave the king in check are absent: the pinned knight has none, and the
    // knight on d2 may only block on e4.
    const QueryCase cases[] = {
        {"knight on its start square", startFen, "b1", {"a3", "c3"}},
        {"black knight while White is to move", startFen, "g8", {"f6", "h6"}},
        {"knight with a capture", "k7/8/4pb2/2p5/3N4/8/8/7K w - - 0 1", "d4",
         {"b3", "b5", "c2", "c6", "e2", "e6", "f3", "f5"}},
        {"pawn that may take en passant", "r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6 0 1", "e5", {"d6", "e6"}},
        {"king that may castle both ways", "r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6 0 1", "e1",
         {"c1", "d1", "d2", "e2", "f1", "f2", "g1"}},
        {"each promotion square once", "2r4k/1P6/8/8/8/8/8/7K w - - 0 1", "b7", {"b8", "c8"}},
        {"black promotion while White is to move", "7k/8/8/8/8/8/1p6/2N4K w - - 0 1", "b2", {"b1", "c1"}},
        {"pinned knight", "k7/8/8/8/8/2b5/1N6/K7 w - - 0 1", "b2", {}},
        {"king in check: only the answers", "4k3/4r3/8/8/8/8/3N4/4K3 w - - 0 1", "d2", {"e4"}},
        {"empty square", startFen, "e4", {}},
    };
    // One rules object serves the whole table, as these queries are const. Castling rights and the
    // en passant square therefore have to come with the board that is passed in.
    const ChessRules rules;
    for (const QueryCase& c : cases)
        EXPECT_EQ(namesOf(rules.getLegalTargets(positionOf(c.fen).m_board, square(c.square))), c.expected) << c.what;
}

TEST(MoveQueryTest, TargetsAddUpToThePublishedMoveCounts)
{
    // A promotion square stands for the four pieces the pawn may become.
    const std::pair<const char*, int> positions[] = {
        {startFen, 20},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 48},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 14},
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 6},
        {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 44},
        {"r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 46},
    };
    const ChessRules rules;
    for (const auto& [fen, count] : positions) {
        const FenPosition position = positionOf(fen);
        int moves = 0;
        for (const PlacedPiece& placed : position.m_board.getPieces()) {
            // Targets are given for either colour, so the other side's pieces must be left out of
            // the sum by hand.
            if (placed.second.m_color != position.m_sideToMove)
                continue;
            // In the position with 44 moves, the white pawn on d7 has the single target c8,
            // blocked as it is by the queen on d8. That one target counts as four moves. Without
            // this weight the sum would be 41.
            for (const Board2D::Coords& to : rules.getLegalTargets(position.m_board, placed.first))
                moves += placed.second.m_type == Pawn && (to.y == 0 || to.y == 7) ? 4 : 1;
        }
        EXPECT_EQ(moves, count) << fen;
    }
}

TEST(MoveQueryTest, Attackers)
{
    // The colour asking is the side to move of the FEN.
    const QueryCase cases[] = {
        {"a knight attacked by a bishop and a pawn", "k7/8/4pb2/2p5/3N4/8/8/7K w - - 0 1", "d4", {"c5", "f6"}},
        {"the other side asks about the same position", "k7/8/4pb2/2p5/3N4/8/8/7K b - - 0 1", "e6", {"d4"}},
        {"a piece is not its own attacker", "k7/8/4pb2/2p5/3N4/8/8/7K w - - 0 1", "e6", {}},
        {"a pawn that would promote by taking", "7k/8/8/8/8/8/1p6/2N4K w - - 0 1", "c1", {"b2"}},
        {"a pinned piece still attacked", "k7/8/8/8/8/2b5/1N6/K7 w - - 0 1", "b2", {"c3"}},
        {"a pinned piece attacks nothing", "k7/8/8/8/8/2b5/1N6/K7 b - - 0 1", "d3", {}},
        {"an empty square the pawns may step onto", startFen, "e3", {}},
        {"the same square asked by Black", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1", "e3", {"e2"}},
        {"a king may take an unguarded piece", "4k3/8/8/8/8/8/3n4/4K3 b - - 0 1", "d2", {"e1"}},
        {"but not a guarded one", "3rk3/8/8/8/8/8/3n4/4K3 b - - 0 1", "d2", {}},
        {"start position: nobody reaches b1", startFen, "b1", {}},
    };
    const ChessRules rules;
    for (const QueryCase& c : cases) {
        const FenPosition position = positionOf(c.fen);
        EXPECT_EQ(namesOf(rules.getAttackers(position.m_board, square(c.square), position.m_sideToMove)), c.expected)
            << c.what;
    }
}

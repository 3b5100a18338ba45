// The notations a person may choose for the move list: each kind of move in
// each of them, from the same positions as standard notation.

#include "Game/MoveNotation.h"
#include "Game/San.h"
#include "SanPositions.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{
// The black counterpart of the white knight's capture: the same squares, c3 to d5, but with Black
// to move. It shows that a figurine takes the colour of the side moving, while the long form
// writes N for both.
const char* const blackKnightTakes = "4k3/8/8/3P4/8/2n5/8/4K3 b - - 0 1";

struct NotationCase
{
    const char* m_fen;
    const char* m_move;
    const char* m_figurine;
    const char* m_long;
};

// The figurine form shortens like standard notation, so the rook from a1 to a3 keeps only the 1
// that tells it from the other rook. The long form always names the start square and needs no such
// hint. A promotion piece is a figurine in the one and a letter in the other, and castling is the
// same in both.
const NotationCase cases[] = {
    {startFen, "e2e4", "e4", "e2-e4"},
    {startFen, "g1f3", "\u2658f3", "Ng1-f3"},
    {knightTakes, "c3d5", "\u2658xd5", "Nc3xd5"},
    {blackKnightTakes, "c3d5", "\u265Exd5", "Nc3xd5"},
    {whiteEnPassant, "e5d6", "exd6", "e5xd6"},
    {twoRooks, "a1a3", "\u2656" "1a3", "Ra1-a3"},
    {bothCastlings, "e1g1", "O-O", "O-O"},
    {bothCastlings, "e1c1", "O-O-O", "O-O-O"},
    {pawnOnSeventh, "e7e8q", "e8=\u2655", "e7-e8=Q"},
    {pawnOnSeventh, "e7d8n", "exd8=\u2658", "e7xd8=N"},
    {blackPawnOnSecond, "a2a1q", "a1=\u265B+", "a2-a1=Q+"},
    {backRankMate, "a1a8", "\u2656" "a8#", "Ra1-a8#"},
};
}

TEST(MoveNotationTest, WritesEachKindOfMoveInEachNotation)
{
    for (const NotationCase& c : cases) {
        const FenPosition position = positionOf(c.m_fen);
        const ChessMove move = moveOf(c.m_move, position.m_sideToMove);
        // The table has no standard column: writeSan supplies that text, so this part checks that
        // both functions agree.
        const std::string standard = writeSan(position.m_board, move);
        EXPECT_EQ(writeMoveAs(MoveNotation::Standard, position.m_board, move), standard) << c.m_move;
        EXPECT_EQ(writeMoveAs(MoveNotation::Figurine, position.m_board, move), c.m_figurine) << c.m_fen << " " << c.m_move;
        EXPECT_EQ(writeMoveAs(MoveNotation::Long, position.m_board, move), c.m_long) << c.m_fen << " " << c.m_move;
    }
}

TEST(MoveNotationTest, WritesNothingForAMoveThatIsNotLegal)
{
    // A pawn cannot go three squares, so each notation must give an empty string.
    const FenPosition position = positionOf(startFen);
    for (MoveNotation notation : {MoveNotation::Standard, MoveNotation::Figurine, MoveNotation::Long})
        EXPECT_EQ(writeMoveAs(notation, position.m_board, moveOf("e2e5", White)), "");
}

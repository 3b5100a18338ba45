/*
 * Checks the plain values of the game core: moves with their properties, pieces and the history
 * that pairs moves. Each test builds its own objects and shares no state with the others. The move
 * and property tests look at bounds, defaults and copies, while the history tests feed in moves
 * one at a time and watch when a full move appears. The last test needs the assertions compiled
 * in, since it expects the process to die.
 */
#include "Game/History.h"
#include "Game/Move.h"
#include "Game/Piece.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

TEST(MoveTest, IsValidOnlyWhenAllFourCoordinatesAreOnTheBoard)
{
    struct Case { Board2D::Coords start, end; bool isValid; };
    // Coordinates run from 0 to 7, so 7 is still on the board and 8 or -1 is not. Each of the
    // false rows has just one coordinate off the board, so a check that skipped that coordinate
    // would fail here.
    const Case cases[] = {
        {{0, 0}, {7, 7}, true}, {{7, 7}, {8, 0}, false}, {{-1, 3}, {3, 3}, false},
        {{3, 3}, {3, -1}, false}, {{3, 8}, {3, 3}, false}, {{4, 1}, {4, 3}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChessMove(0, c.start, c.end).m_isValid, c.isValid) << c.start.x << c.start.y << c.end.x << c.end.y;
}

TEST(MoveTest, DefaultMoveIsNotValidAndHasNoSquares)
{
    const ChessMove move;
    EXPECT_FALSE(move.m_isValid);
    // Both squares lie outside 0 to 7, so a default move cannot be mistaken for one on a1.
    EXPECT_EQ(move.m_start, (Board2D::Coords{-1, -1}));
    EXPECT_EQ(move.m_end, (Board2D::Coords{-1, -1}));
    EXPECT_TRUE(move.m_properties.empty());
}

TEST(PropertyMapTest, GetSetHasAndIndependentCopies)
{
    ChessMove move(0, {0, 6}, {0, 7});
    EXPECT_EQ(move.getProperty("promotion"), -1);
    EXPECT_FALSE(move.hasProperty("promotion"));
    // The getter also answers -1 for a missing key, so storing -1 leaves its answer unchanged and
    // only hasProperty tells the two apart.
    move.setProperty("promotion", -1);
    EXPECT_TRUE(move.hasProperty("promotion")) << "a stored -1 is told apart by hasProperty";
    move.setProperty("promotion", 'q');
    // Setting a key again replaces its value, so the size stays at 1.
    move.setProperty("promotion", 'n');
    EXPECT_EQ(move.m_properties.size(), 1u);
    EXPECT_EQ(move.getProperty("promotion"), 'n');

    ChessMove copy = move;
    copy.setProperty("promotion", 'r');
    copy.setProperty("promotionID", 2);
    EXPECT_EQ(move.getProperty("promotion"), 'n');
    EXPECT_FALSE(move.hasProperty("promotionID"));
}

TEST(PropertyMapTest, KeepsKeysInStringOrderWhateverTheInsertionOrder)
{
    PropertyMap map;
    map.setProperty("promotionID", 5);
    map.setProperty("hasMoved", 1);
    map.setProperty("promotion", 'q');
    ASSERT_EQ(map.size(), 3u);
    // "promotion" is a prefix of "promotionID" and therefore sorts before it.
    EXPECT_EQ(map.keyAt(0), "hasMoved");
    EXPECT_EQ(map.keyAt(1), "promotion");
    EXPECT_EQ(map.keyAt(2), "promotionID");
    EXPECT_EQ(map.valueAt(2), 5);
}

TEST(PieceTest, IsPieceNeedsTheFlagAndAType)
{
    EXPECT_FALSE(Piece().isPiece());
    EXPECT_FALSE(Board2D::emptyPiece.isPiece());
    // The flag alone does not make a piece: the type is still the default one.
    Piece flaggedWithoutType;
    flaggedWithoutType.m_isOccupied = true;
    EXPECT_FALSE(flaggedWithoutType.isPiece());
    EXPECT_TRUE(Piece(Black, Knight).isPiece());
}

TEST(HistoryTest, GroupsMovesIntoFullMoves)
{
    History history;
    history.add(moveOf("e2e4", 0));
    EXPECT_EQ(history.size(), 0u) << "White's move waits for Black's reply";
    history.add(moveOf("e7e5", 1));
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history.get(0).first.m_end, square("e4"));
    EXPECT_EQ(history.get(0, 0).m_start, square("e2"));
    EXPECT_EQ(history.get(0, 1).m_end, square("e5"));
    EXPECT_EQ(history.get(0, 7).m_end, square("e5")) << "any colour but 0 reads Black's move";

    History copy = history;
    // This White move is still waiting, so size() does not count it. Black's reply completes the
    // pair only if the assignment below copies the waiting move too.
    copy.add(moveOf("g1f3", 0));
    history = copy;
    history.add(moveOf("b8c6", 1));
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history.get(1).first.m_start, square("g1")) << "assignment carries the waiting White move";
}

TEST(HistoryTest, BlackMoveWithoutWhiteMoveAndOtherColours)
{
    History history;
    history.add(moveOf("e7e5", 1));
    ASSERT_EQ(history.size(), 1u);
    // Black's move completes a full move by itself, and White's half is filled with an invalid
    // move.
    EXPECT_FALSE(history.get(0).first.m_isValid);
    // Colours other than 0 and 1 add nothing, so the size stays at 1.
    history.add(moveOf("e2e4", 2));
    history.add(moveOf("e2e4", -1));
    EXPECT_EQ(history.size(), 1u);
}

TEST(HistoryDeathTest, GetBeyondTheEndFailsItsAssertion)
{
    History history;
    // The statement runs in a child process, so its abort does not end the test program. The
    // pattern is looked for in what the child writes to stderr.
    EXPECT_DEATH(history.get(0), "i < size()");
    EXPECT_DEATH(history.get(0, 1), "i < size()");
}

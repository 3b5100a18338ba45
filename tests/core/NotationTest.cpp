/*
 * Checks the coordinate notation in both directions: parseMove() turns text into a move or prints
 * a refusal, and the stream operator writes a move back. The promotion letter is the one property
 * that passes through the text, while the promotionID next to it is left for others to fill in.
 */
#include "Game/MoveText.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// One input text with its expected outcome. A refused text must give a default move as well as the
// message, so squares stays empty for it.
struct ParseCase
{
    const char* text;
    bool isValid;
    const char* squares; // expected "e2e4" when valid
    int promotion;       // -1 when absent
    const char* message; // the refusal printed, or "" for none
};

// Upper case is accepted for squares, but a promotion letter keeps its case: "e7e8Q" gives 'Q' and
// not 'q'. Trailing characters that are no promotion letter are ignored, as in "e2e4xy", whereas a
// wrong character within the four squares refuses the text.
const ParseCase parseCases[] = {
    {"e2e4", true, "e2e4", -1, ""},
    {" e 2 e 4 ", true, "e2e4", -1, ""},
    {"E2E4", true, "e2e4", -1, ""},
    {"e7e8q", true, "e7e8", 'q', ""},
    {"e7e8Q", true, "e7e8", 'Q', ""},
    {"e2e4\n", true, "e2e4", -1, ""},
    {"e2e4\r", true, "e2e4", -1, ""},
    {"e7e8q\r", true, "e7e8", 'q', ""},
    {"e7e8q\r\n", true, "e7e8", 'q', ""},
    {"e2e4xy", true, "e2e4", -1, ""},
    {"e2", false, "", -1, "Try to parse this move :'e2'\n"},
    {"e9e4", false, "", -1, "Try to parse this move :'e9e4'\n"},
    {"i2i4", false, "", -1, "Try to parse this move :'i2i4'\n"},
    {"e2-e4", false, "", -1, "Try to parse this move :'e2-e4'\n"},
    {"", false, "", -1, "Try to parse this move :''\n"},
};
}

TEST(NotationTest, ParseMoveTable)
{
    for (const ParseCase& c : parseCases) {
        testing::internal::CaptureStdout();
        const ChessMove move = parseMove(c.text, 1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message) << c.text;
        EXPECT_EQ(move.m_isValid, c.isValid) << c.text;
        if (c.isValid) {
            const ChessMove expected = moveOf(c.squares, 1);
            EXPECT_EQ(move.m_start, expected.m_start) << c.text;
            EXPECT_EQ(move.m_end, expected.m_end) << c.text;
            EXPECT_EQ(move.m_color, 1);
        } else {
            EXPECT_EQ(move.m_start, (Board2D::Coords{-1, -1})) << c.text;
        }
        EXPECT_EQ(move.getProperty("promotion"), c.promotion) << c.text;
    }
}

TEST(NotationTest, WriterAndParserRoundTrip)
{
    std::ostringstream out;
    // Coordinates count from zero, file before rank, so {6, 0} is g1 and {5, 2} is f3.
    ChessMove knight(0, {6, 0}, {5, 2});
    ChessMove promotion(0, {0, 6}, {0, 7});
    promotion.setProperty("promotion", 'n');
    promotion.setProperty("promotionID", Knight);
    out << knight << ' ' << promotion;
    EXPECT_EQ(out.str(), "g1f3 a7a8n");

    const ChessMove back = parseMove("a7a8n", 0);
    EXPECT_EQ(back.m_start, promotion.m_start);
    EXPECT_EQ(back.getProperty("promotion"), 'n');
    EXPECT_FALSE(back.hasProperty("promotionID")) << "the rules fill it in again";
}

// A move that names its promotion piece only by number has no letter to write. The writer must
// fail an assertion here rather than print a plain pawn move, and "false" is the text expected in
// its message.
TEST(NotationDeathTest, PromotionIdWithoutLetterCannotBeWritten)
{
    ChessMove move(0, {0, 6}, {0, 7});
    move.setProperty("promotionID", Queen);
    std::ostringstream out;
    EXPECT_DEATH(out << move, "false");
}

TEST(NotationTest, RemoveSpacesDropsOnlyBlanks)
{
    // The tab and the line break inside the text must survive, which shows that blanks are
    // compared as such and not as white space in general.
    std::string text = " a\tb c\n d ";
    removeSpaces(text);
    EXPECT_EQ(text, "a\tbc\nd");
}

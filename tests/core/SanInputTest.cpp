// Moves typed as players write them: the coordinate parser with a board,
// and the console player that follows the game to read them.

#include "Controlers/KeyboardControler.h"
#include "Game/MoveText.h"
#include "SanPositions.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
struct InputCase
{
    const char* m_fen;
    const char* m_text;
    // The move read as "e2e4" or "e7e8q", or "" when refused.
    const char* m_move;
    const char* m_message;
};

const InputCase inputCases[] = {
    {startFen, "e4", "e2e4", ""},
    {startFen, "Nf3", "g1f3", ""},
    {startFen, " N f 3 \r\n", "g1f3", ""},
    {bothCastlings, "O-O", "e1g1", ""},
    {bothCastlings, "0-0-0", "e1c1", ""},
    {whiteEnPassant, "exd6", "e5d6", ""},
    {pawnOnSeventh, "e8=Q", "e7e8q", ""},
    {pawnOnSeventh, "exd8=N+", "e7d8n", ""},
    // Coordinates come first, legal or not: the game judges them.
    {startFen, "e2e5", "e2e5", ""},
    {pawnOnSeventh, "e7e8Q", "e7e8Q", ""},
    {twoKnights, "Nd2", "", "Try to parse this move :'Nd2'\n"},
    {startFen, "e5", "", "Try to parse this move :'e5'\n"},
    {startFen, "hello", "", "Try to parse this move :'hello'\n"},
    {startFen, "", "", "Try to parse this move :''\n"},
};

std::string coordinatesOf(const ChessMove& move)
{
    if (!move.m_isValid)
        return "";
    std::ostringstream text;
    text << move;
    return text.str();
}
}

TEST(SanInputTest, CoordinatesFirstThenStandardNotationElseTheParsersMessage)
{
    for (const InputCase& c : inputCases) {
        const FenPosition position = positionOf(c.m_fen);
        testing::internal::CaptureStdout();
        const ChessMove move = parseMove(c.m_text, position.m_board, position.m_sideToMove);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.m_message) << c.m_text;
        EXPECT_EQ(coordinatesOf(move), c.m_move) << c.m_text;
        if (move.m_isValid) {
            EXPECT_EQ(move.m_color, position.m_sideToMove) << c.m_text;
        }
    }
}

// The player reads each text in the position the game has reached: its board
// follows every move it is told, a promotion's new piece included.
TEST(SanInputTest, ConsolePlayerReadsInThePositionOfTheGame)
{
    std::istringstream input("Nf6\nNh3\n");
    KeyboardControler controler(input);
    controler.setColor(Black);
    // The Lasker trap: Black's pawn becomes a knight on g1.
    const char* const played[] = {"d2d4", "d7d5", "c2c4", "e7e5", "d4e5", "d5d4", "e2e3", "f8b4",
                                  "c1d2", "d4e3", "d2b4", "e3f2", "e1e2", "f2g1n", "e2e1"};
    int side = White;
    for (const char* text : played) {
        controler.notify(moveOf(text, side));
        side = 1 - side;
    }
    testing::internal::CaptureStdout();
    EXPECT_EQ(coordinatesOf(controler.getMove()), "g8f6");
    EXPECT_EQ(coordinatesOf(controler.getMove()), "g1h3") << "the knight that the pawn became";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

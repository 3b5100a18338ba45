/*
 * Feeds a KeyboardControler from string streams in place of a console and checks which lines it
 * turns into moves. Each getMove() reads on until a line parses or the input ends, and the stream
 * keeps its place between calls. The end of input stops the controler.
 */
#include "Controlers/KeyboardControler.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(KeyboardControlerTest, SkipsUnreadableLinesAndReturnsTheFirstMove)
{
    // Three lines are refused, with a message each. The fourth shows that blanks and the carriage
    // return of a Windows line end do no harm.
    std::istringstream input("e2\n\ni2i4\n e 7 e 5 \r\nd7d8q\n");
    KeyboardControler controler(input);
    controler.setColor(Black);
    testing::internal::CaptureStdout();
    const ChessMove first = controler.getMove();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Try to parse this move :'e2'\nTry to parse this move :''\nTry to parse this move :'i2i4'\n");
    ASSERT_TRUE(first.m_isValid);
    EXPECT_EQ(first.m_color, Black);
    EXPECT_EQ(first.m_start, square("e7"));
    EXPECT_EQ(first.m_end, square("e5"));

    const ChessMove second = controler.getMove();
    EXPECT_EQ(second.getProperty("promotion"), 'q');
    // The last line was read completely, but the end of input has not been met yet, so the player
    // still counts as running.
    EXPECT_FALSE(controler.isStopped());
}

TEST(KeyboardControlerTest, EndOfInputStopsThePlayer)
{
    std::istringstream input("zz\n");
    KeyboardControler controler(input);
    controler.setColor(White);
    testing::internal::CaptureStdout();
    const ChessMove move = controler.getMove();
    // Ends the capture and drops the message about "zz", which is not the subject here.
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(move.m_isValid);
    EXPECT_TRUE(controler.isStopped());
    EXPECT_FALSE(controler.getMove().m_isValid) << "asking again returns at once";
}

// The bridge's line reader on a pipe the test writes to: lines cut where
// they end, and a line without end that cannot grow the bridge's memory.

#include "LineReader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unistd.h>

class LineReaderTest : public ::testing::Test
{
protected:
    LineReaderTest()
    {
        if (::pipe(m_pipe) != 0)
            throw std::runtime_error("pipe failed");
        m_reader.reset(m_pipe[0]);
    }
    ~LineReaderTest() override
    {
        ::close(m_pipe[0]);
        if (m_pipe[1] >= 0)
            ::close(m_pipe[1]);
    }

    // Writes the text and lets the reader take all of it in, as the bridge
    // does each time poll() finds the pipe readable.
    void arrive(const std::string& text)
    {
        ASSERT_EQ(::write(m_pipe[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
        for (std::size_t taken = 0; taken < text.size(); taken += LineReader::kChunkBytes)
            ASSERT_TRUE(m_reader.fill());
    }
    void closeWriter()
    {
        ::close(m_pipe[1]);
        m_pipe[1] = -1;
        m_reader.fill();
    }

    int m_pipe[2] = {-1, -1};
    LineReader m_reader;
};

TEST_F(LineReaderTest, CutsLinesWhereTheyEnd)
{
    arrive("uciok\r\nready");
    EXPECT_EQ(m_reader.takeLine(), "uciok");
    EXPECT_EQ(m_reader.takeLine(), std::nullopt);
    arrive("ok\n\nbestmove e2e4\n");
    EXPECT_EQ(m_reader.takeLine(), "readyok");
    EXPECT_EQ(m_reader.takeLine(), "");
    EXPECT_EQ(m_reader.takeLine(), "bestmove e2e4");
    arrive("bestmove d2d4");
    closeWriter();
    EXPECT_EQ(m_reader.takeLine(), "bestmove d2d4");
    EXPECT_TRUE(m_reader.atEnd());
    EXPECT_FALSE(m_reader.takeOverlongLine());
}

// Each case writes a line too long by far, in pieces or in one, and then a
// good line; the long one is dropped, told once, and never held whole.
TEST_F(LineReaderTest, DropsALineLongerThanTheBoundAndTellsItOnce)
{
    const std::size_t bound = LineReader::kMaxLineBytes;
    arrive("first\n");
    EXPECT_EQ(m_reader.takeLine(), "first");
    for (int piece = 0; piece < 25; ++piece) {
        arrive(std::string(4000, 'x'));
        EXPECT_EQ(m_reader.takeLine(), std::nullopt);
        EXPECT_LE(m_reader.bufferedBytes(), bound) << "after piece " << piece;
    }
    arrive("x\nnext\n" + std::string(bound + 1, 'y') + "\n" + std::string(bound, 'z') + "\n");
    EXPECT_EQ(m_reader.takeLine(), "next");
    EXPECT_EQ(m_reader.takeLine(), std::string(bound, 'z'));
    EXPECT_EQ(m_reader.takeLine(), std::nullopt);
    EXPECT_TRUE(m_reader.takeOverlongLine());
    EXPECT_TRUE(m_reader.takeOverlongLine());
    EXPECT_FALSE(m_reader.takeOverlongLine());
}

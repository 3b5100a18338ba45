// Files that are no saved game, made at random from a fixed seed: the loader
// either loads them, and then saves a file that loads the same, or refuses
// them with a reason that names the file, leaving the game untouched. It
// never crashes, never hangs, and never reads more than its limit.

#include "SaveSupport.h"

#include "Game/HistorySaver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>

namespace
{
// What a failing case held, short and readable.
std::string shown(const std::string& content)
{
    // Cut before quoting, so the 200 counts bytes of the content and not the longer escaped text;
    // the size added below is that of the whole content.
    std::string text = HistorySaver::quote(content.substr(0, 200));
    if (content.size() > 200)
        text += "... (" + std::to_string(content.size()) + " bytes)";
    return text;
}

// Deletes the file when check ends, on each way out of it: the early return for a refused file, a
// failed ASSERT, or the normal end.
struct FileRemover
{
    ~FileRemover() { std::remove(path.c_str()); }
    std::string path;
};

// The counters and the generator start afresh for each test, so the files a test makes do not
// depend on which tests ran before it.
class LoaderFuzzTest : public ::testing::Test
{
protected:
    // Checks one content and counts it as loaded or refused; the sum of both counters numbers the
    // next file. A failed ASSERT leaves only this call, and the caller's loop goes on to the next
    // content.
    void check(const std::string& content)
    {
        SCOPED_TRACE(shown(content));
        // A new file each time: rewriting one file makes the file system
        // flush it to disk, which only slows the test down.
        const std::string path = m_folder.path("fuzz-" + std::to_string(m_loaded + m_refused) + ".chess");
        writeFile(path, content);
        const FileRemover remover{path};
        ScriptedGame game;
        const auto start = std::chrono::steady_clock::now();
        // load returns true when the file is refused, while save below returns true when it
        // succeeded.
        const bool isRefused = game.m_game.load(path);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        const std::string error = game.m_game.getLastError();
        if (isRefused) {
            ++m_refused;
            // A search that may only match at position 0: the message must begin with the path.
            EXPECT_EQ(error.rfind(path, 0), 0u) << error;
            // More than two characters must follow the path, so a bare ": " with no reason after
            // it does not pass.
            EXPECT_GT(error.size(), path.size() + 2) << error;
            EXPECT_TRUE(game.m_renderer.getMoves().empty());
            // An empty board, not the start position: a refused file must not even set up the
            // pieces.
            EXPECT_TRUE(game.m_game.m_board.getPieces().empty());
            return;
        }
        ++m_loaded;
        EXPECT_EQ(error, "");
        // The saved text need not equal the content, whose separators, capitals and line ends may
        // differ. So it is loaded into a second game, which must agree in position and result and
        // then save the very same bytes.
        const std::string savedPath = m_folder.path("saved.chess");
        ASSERT_TRUE(game.m_game.save(savedPath)) << game.m_game.getLastError();
        const std::string saved = readFile(savedPath);
        ScriptedGame again;
        ASSERT_FALSE(again.m_game.load(savedPath)) << again.m_game.getLastError();
        EXPECT_EQ(describePosition(again.m_game.m_board), describePosition(game.m_game.m_board));
        EXPECT_EQ(again.m_game.getWinner(), game.m_game.getWinner());
        EXPECT_EQ(again.m_game.isDraw(), game.m_game.isDraw());
        // Written over the file just loaded. That file stays in the folder, so later checks save
        // over an existing one.
        ASSERT_TRUE(again.m_game.save(savedPath));
        EXPECT_EQ(readFile(savedPath), saved);
    }

    std::string randomBytes(std::size_t size)
    {
        // Zero bytes are as likely as the others, so the text may have a NUL anywhere.
        std::string bytes(size, '\0');
        for (char& c : bytes)
            c = static_cast<char>(m_random() & 0xff);
        return bytes;
    }

    // Random text of the characters moves are made of.
    std::string randomMoveText(std::size_t size)
    {
        // Near misses are wanted: 9 is no rank, capitals are rare, and white space is frequent
        // enough to break the text into short words.
        static const std::string alphabet = "abcdefghABH123456789qrbnk - \n\r\t";
        std::string text(size, ' ');
        for (char& c : text)
            c = alphabet[m_random() % alphabet.size()];
        return text;
    }

    // Applies one to four random changes, each to the result of the one before, so that damage can
    // add up.
    std::string mutate(std::string text)
    {
        const unsigned steps = 1 + m_random() % 4;
        for (unsigned i = 0; i < steps; ++i) {
            // May equal the size, which insert and resize accept as the end of the text. The cases
            // that change or erase a character therefore test for it first.
            const std::size_t at = text.empty() ? 0 : m_random() % (text.size() + 1);
            switch (m_random() % 9) {
            case 0:
                if (at < text.size())
                    text[at] = static_cast<char>(m_random() & 0xff);
                break;
            case 1: text.insert(at, 1, '\0'); break;
            case 2: text.insert(at, 1, '\r'); break;
            case 3:
                if (at < text.size())
                    text.erase(at, 1 + m_random() % 6);
                break;
            // Repeats a piece of up to 39 characters from earlier in the text. Half of `at` is
            // never past the end, so substr cannot throw.
            case 4: text.insert(at, text.substr(at / 2, m_random() % 40)); break;
            // A run of 20 to 5019 equal characters, on both sides of the limit for a word.
            case 5: text.insert(at, std::string(20 + m_random() % 5000, "ex-"[m_random() % 3])); break;
            case 6: text.insert(at, std::string(1 + m_random() % 50, " \n\t\r\v\f"[m_random() % 6])); break;
            case 7: text.resize(at); break;
            case 8: {
                // Built aside because the loop walks over `text`. A line that already ended in a
                // carriage return and a line feed gets a second carriage return.
                std::string crlf;
                for (char c : text)
                    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
                text = crlf;
                break;
            }
            }
        }
        return text;
    }

    ScratchFolder m_folder;
    // A fixed seed, so that a failing content comes up again in the next run.
    std::mt19937 m_random{20261215};
    unsigned m_loaded = 0;
    unsigned m_refused = 0;
    QuietOutput m_quiet;
};
}

TEST_F(LoaderFuzzTest, RandomBytesAndRandomMoveText)
{
    // 1200 files in all. Sizes start at 0, and about five empty files are to be expected, which
    // keeps the count of loaded files above zero.
    for (int i = 0; i < 600; ++i) {
        check(randomBytes(m_random() % 300));
        check(randomMoveText(m_random() % 200));
    }
    EXPECT_GT(m_refused, 1000u);
    EXPECT_GT(m_loaded, 0u) << "white space and empty files load";
}

TEST_F(LoaderFuzzTest, MutatedAndTruncatedGoodFiles)
{
    std::vector<std::string> goodFiles;
    // The second argument depends on the seed and runs from 30, for seed 105, to 150, so the good
    // files differ in length as well as in moves.
    for (std::uint32_t seed = 100; seed < 110; ++seed)
        goodFiles.push_back(savedText(randomGame(seed, 30 + seed % 7 * 20)));
    for (int i = 0; i < 1500; ++i)
        check(mutate(goodFiles[m_random() % goodFiles.size()]));
    const std::string& shortGame = goodFiles.front();
    // Cuts the file after each of its bytes, from the empty file up to the whole one, so every
    // place where a word, separator or line can break off is met.
    for (std::size_t size = 0; size <= shortGame.size(); ++size)
        check(shortGame.substr(0, size));
    EXPECT_GT(m_loaded, 100u);
    EXPECT_GT(m_refused, 100u);
}

TEST_F(LoaderFuzzTest, LargeFilesAndLongLines)
{
    const std::string shuffle = "g1f3 - g8f6\nf3g1 - f6g8\n";
    std::string manyMoves;
    // Stops before the text passes the size limit, so its moves are what gets judged. They shuffle
    // the knights out and back, and the start position stands a fifth time after 16 half moves;
    // the game is then over and the next move is refused.
    while (manyMoves.size() + shuffle.size() <= HistorySaver::maxFileSize)
        manyMoves += shuffle;
    const std::vector<std::string> cases = {
        std::string(8 * 1024 * 1024, 'e'),
        std::string(HistorySaver::maxFileSize + 1, '\n'),
        std::string(HistorySaver::maxFileSize, '\n') ,
        manyMoves,
        std::string(500 * 1024, 'e') + " - e7e5\n",
        std::string(300000, ' ') + "e2e4 - e7e5" + std::string(300000, '\t'),
        std::string(100000, '\n') + "e2e4 - e7e5\r\n" + std::string(100000, '\r'),
        randomBytes(HistorySaver::maxFileSize),
        randomMoveText(HistorySaver::maxFileSize),
    };
    for (const std::string& content : cases)
        check(content);
    // The three that load are the line ends at full size and the two files with "e2e4 - e7e5" amid
    // long white space. Size, an overlong word, moves after the end of the game and random content
    // account for the six others.
    EXPECT_EQ(m_loaded, 3u);
    EXPECT_EQ(m_refused, 6u);
}

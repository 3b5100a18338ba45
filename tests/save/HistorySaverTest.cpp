// The saved game file on its own: what is written, what is read back, what
// is refused, and that a failed save never damages the file it replaces.

#include "SaveSupport.h"

#include "Game/HistorySaver.h"
#include "Game/MoveText.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// The side comes from the place in the list, White first, so an odd number of words leaves White's
// last move waiting: "e2e4 e7e5 g1f3" gives one full move and the waiting g1f3.
History historyOf(const std::vector<std::string>& words)
{
    History history;
    for (std::size_t i = 0; i < words.size(); ++i)
        history.add(parseMove(words[i], static_cast<int>(i & 1)));
    return history;
}

// Writes each move back from what was understood of it, not from the word kept in m_word. "E2E4"
// in a file therefore compares equal to "e2e4", and characters after a move that mean nothing drop
// out.
std::vector<std::string> wordsOf(const std::vector<SavedMove>& moves)
{
    std::vector<std::string> words;
    for (const SavedMove& saved : moves) {
        std::ostringstream text;
        text << saved.m_move;
        words.push_back(text.str());
    }
    return words;
}

// Each test gets a folder of its own, and m_path names a file in it that does not exist until the
// test writes or saves it.
class HistorySaverTest : public ::testing::Test
{
protected:
    // Saves over whatever m_path holds and returns the bytes now in the file. The checks are
    // EXPECT, not ASSERT, because ASSERT returns without a value and cannot stand in a function
    // that returns one.
    std::string saveText(const std::vector<std::string>& words)
    {
        std::string error;
        EXPECT_TRUE(HistorySaver().save(m_path, historyOf(words), error)) << error;
        EXPECT_EQ(error, "");
        return readFile(m_path);
    }

    // Must stay declared before m_path: members are initialised in this order, and m_path is built
    // from the folder.
    ScratchFolder m_folder;
    const std::string m_path = m_folder.path("game.chess");
};
}

TEST(HistoryTest, WhiteMoveWaitsUntilBlackAnswers)
{
    History history;
    EXPECT_FALSE(history.hasWaitingMove());
    history.add(parseMove("e2e4", White));
    ASSERT_TRUE(history.hasWaitingMove());
    // Coordinates count from zero, column first: e is column 4 and the fourth rank is row 3.
    EXPECT_EQ(history.getWaitingMove().m_end, (ChessBoard::Coords{4, 3}));
    // size() counts full moves only, so a waiting move does not show in it.
    EXPECT_EQ(history.size(), 0u);

    // The copy is made by assignment while a move waits. A copy of the full moves alone would lose
    // e2e4, the only move there is at this point.
    History copy;
    copy = history;
    EXPECT_TRUE(copy.hasWaitingMove());

    history.add(parseMove("e7e5", Black));
    EXPECT_FALSE(history.hasWaitingMove());
    EXPECT_EQ(history.size(), 1u);
    // A default move belongs to neither side. Had it been taken for White's, it would now be
    // waiting for an answer.
    history.add(ChessMove());
    EXPECT_FALSE(history.hasWaitingMove()) << "a move of no side is not recorded";
}

TEST_F(HistorySaverTest, WritesOneLinePerFullMoveAndTheWaitingMoveLastWithoutLineEnd)
{
    // A history without moves gives a file of zero bytes, which load reads as a game without moves
    // and not as an error.
    EXPECT_EQ(saveText({}), "");
    EXPECT_EQ(saveText({"e2e4", "e7e5", "g1f3", "g8f6"}), "e2e4 - e7e5\ng1f3 - g8f6\n");
    // The missing line end and the missing separator mark the last move as unanswered: after "g1f3
    // -" load would ask for Black's reply and refuse the file.
    EXPECT_EQ(saveText({"e2e4", "e7e5", "g1f3"}), "e2e4 - e7e5\ng1f3");
    EXPECT_EQ(saveText({"e2e4"}), "e2e4");
}

TEST_F(HistorySaverTest, PromotionLettersAreWrittenAndReadBack)
{
    // The piece is set through "promotionID" on the way in and checked through the letter in
    // "promotion" on the way out, so both the writing and the reading of the letter are covered.
    History history;
    ChessMove white = parseMove("e7e8q", White);
    white.setProperty("promotionID", Queen);
    ChessMove black = parseMove("a2a1n", Black);
    black.setProperty("promotionID", Knight);
    history.add(white);
    history.add(black);
    std::string error;
    ASSERT_TRUE(HistorySaver().save(m_path, history, error)) << error;
    EXPECT_EQ(readFile(m_path), "e7e8q - a2a1n\n");

    const std::vector<SavedMove> moves = HistorySaver().load(m_path, error);
    EXPECT_EQ(error, "");
    // Both halves of the line come back as separate moves; the count is asserted because the
    // checks below index the list.
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].m_move.getProperty("promotion"), 'q');
    EXPECT_EQ(moves[0].m_move.m_color, White);
    EXPECT_EQ(moves[1].m_move.getProperty("promotion"), 'n');
    EXPECT_EQ(moves[1].m_move.m_color, Black);
}

TEST_F(HistorySaverTest, OlderVersionsReadTheCompletedFullMovesOfOurFiles)
{
    // Five words make two full moves and the waiting f1b5. The older reader must still succeed on
    // such a file and give back the first four; only the waiting move is lost to it.
    saveText({"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"});
    std::vector<std::string> words;
    ASSERT_TRUE(readAsOlderVersion(m_path, words));
    EXPECT_EQ(words, (std::vector<std::string>{"e2e4", "e7e5", "g1f3", "b8c6"}));
}

namespace
{
// One file content and what load makes of it. An empty error means the content is read and must
// give `moves`; otherwise it is refused and `moves` stays empty.
struct ReadCase
{
    const char* name;
    std::string content;
    std::vector<std::string> moves; // when read
    std::string error;              // when refused, after "<path>"
};

std::vector<ReadCase> readCases()
{
    // One character over the limit, and below it a word of exactly the limit, which still counts
    // as a move by its first four characters. The expected message spells the limit out as 32, so
    // a change of maxWordSize needs a change there too.
    const std::string longWord(HistorySaver::maxWordSize + 1, 'a');
    const std::string longestMove = "e2e4" + std::string(HistorySaver::maxWordSize - 4, 'x');
    // Words are taken in threes, White's move, any separator and Black's move, wherever the lines
    // end. The content with a NUL byte is given its length, 13, since a string built from the bare
    // literal would stop at the NUL.
    return {
        {"empty file", "", {}, ""},
        {"only white space", " \n\t\r\n \v\f\n", {}, ""},
        {"one full move", "e2e4 - e7e5\n", {"e2e4", "e7e5"}, ""},
        {"last line without line end", "e2e4 - e7e5\ng1f3 - g8f6", {"e2e4", "e7e5", "g1f3", "g8f6"}, ""},
        {"windows line ends", "e2e4 - e7e5\r\ng1f3 - g8f6\r\n", {"e2e4", "e7e5", "g1f3", "g8f6"}, ""},
        {"any word separates", "e2e4 x e7e5\ng1f3 then g8f6\n", {"e2e4", "e7e5", "g1f3", "g8f6"}, ""},
        {"words across lines", "e2e4\n-\ne7e5\n\n\tg1f3   -  g8f6", {"e2e4", "e7e5", "g1f3", "g8f6"}, ""},
        {"four words shift the reading", "e2e4 - e7e5 g1f3\n- g8f6\n", {"e2e4", "e7e5", "g1f3", "g8f6"}, ""},
        {"capital column letters", "E2E4 - E7E5\n", {"e2e4", "e7e5"}, ""},
        {"waiting move", "e2e4 - e7e5\ng1f3", {"e2e4", "e7e5", "g1f3"}, ""},
        {"waiting move with line end", "e2e4 - e7e5\ng1f3\r\n", {"e2e4", "e7e5", "g1f3"}, ""},
        {"promotions", "e7e8q - a2a1n\n", {"e7e8q", "a2a1n"}, ""},
        {"longest word read", longestMove + " - e7e5", {"e2e4", "e7e5"}, ""},
        {"bad white word", "e2e4 - e7e5\n\ne9e4 - e7e5\n", {}, ", line 3: 'e9e4' is not a move"},
        {"bad black word", "e2e4 - e7e5\ng1f3 - xyz\n", {}, ", line 2: 'xyz' is not a move"},
        {"bad waiting word", "e2e4 - e7e5\nzz", {}, ", line 2: 'zz' is not a move"},
        {"reply missing", "e2e4 - e7e5\ng1f3 -\n", {}, ", line 2: 'g1f3' has no reply from Black"},
        {"word too long", "e2e4 - e7e5\n\n" + longWord + " - e7e5\n", {},
         ", line 3: a word longer than 32 characters is not a move"},
        {"nul inside a word", std::string("e2e4 - e7\0e5\n", 13), {}, ", line 1: 'e7\\x00e5' is not a move"},
        {"binary bytes", "\x01\xff\x80\x7f - e7e5", {}, ", line 1: '\\x01\\xff\\x80\\x7f' is not a move"},
    };
}
}

TEST_F(HistorySaverTest, ReadsWordsAtAnyWhiteSpaceAndNamesTheLineOfABadWord)
{
    for (const ReadCase& c : readCases()) {
        SCOPED_TRACE(c.name);
        writeFile(m_path, c.content);
        std::string error;
        const std::vector<SavedMove> moves = HistorySaver().load(m_path, error);
        if (c.error.empty()) {
            EXPECT_EQ(error, "");
            EXPECT_EQ(wordsOf(moves), c.moves);
            // Sides follow the order of the words, as in historyOf: even places are White's.
            for (std::size_t i = 0; i < moves.size(); ++i)
                EXPECT_EQ(moves[i].m_move.m_color, static_cast<int>(i & 1));
        } else {
            EXPECT_EQ(error, m_path + c.error);
            // A refusal returns nothing at all, not even the sound moves before the bad word, such
            // as "e2e4 - e7e5" ahead of "xyz".
            EXPECT_TRUE(moves.empty());
        }
    }
}

TEST_F(HistorySaverTest, KeepsTheWordAndLineOfEachMove)
{
    writeFile(m_path, "e2e4 - e7e5\r\n\r\nG1F3 x g8f6\nf1c4");
    std::string error;
    const std::vector<SavedMove> moves = HistorySaver().load(m_path, error);
    ASSERT_EQ(moves.size(), 5u) << error;
    const std::vector<std::pair<std::string, unsigned>> expected = {
        {"e2e4", 1}, {"e7e5", 1}, {"G1F3", 3}, {"g8f6", 3}, {"f1c4", 4}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The word is kept as the file spells it, capitals included, so that a message can quote
        // what the reader of the file will find there.
        EXPECT_EQ(moves[i].m_word, expected[i].first);
        EXPECT_EQ(moves[i].m_line, expected[i].second);
    }
}

TEST_F(HistorySaverTest, RefusesWhatIsNoSavedGameWithoutReadingItWhole)
{
    const std::string tooLarge =
        ": is larger than " + std::to_string(HistorySaver::maxFileSize) + " bytes, which no saved game is";
    // A pipe nobody writes to: an ordinary open for reading would wait forever, so this case also
    // shows that load does not hang.
    const std::string fifo = m_folder.path("pipe.chess");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The limit itself is allowed and one byte more is not. Spaces are used so that the largest
    // file is a valid game without moves, and its size alone could be the reason for a refusal.
    writeFile(m_folder.path("largest.chess"), std::string(HistorySaver::maxFileSize, ' '));
    writeFile(m_folder.path("large.chess"), std::string(HistorySaver::maxFileSize + 1, ' '));
    writeFile(m_folder.path("huge.chess"), std::string(8 * 1024 * 1024, 'e'));

    // An empty reason means the path loads without error. /dev/zero has no end, so it has to be
    // refused for what it is and not after reading it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {m_folder.path("largest.chess"), ""},
        {m_folder.path("large.chess"), tooLarge},
        {m_folder.path("huge.chess"), tooLarge},
        {m_folder.path("missing.chess"), ": cannot be opened (No such file or directory)"},
        {m_folder.path(""), ": is not a saved game file"},
        {fifo, ": is not a saved game file"},
        {"/dev/zero", ": is not a saved game file"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        std::string error;
        HistorySaver().load(path, error);
        EXPECT_EQ(error, reason.empty() ? "" : path + reason);
    }
}

TEST_F(HistorySaverTest, SaveReplacesTheFileAndLeavesNothingElseBehind)
{
    // Longer than the new text, so that any bytes left over from the old file would show in the
    // comparison.
    writeFile(m_path, "old content that is longer than the new one\n");
    // Set by chmod, which the umask does not touch, so the expected mode is the same wherever the
    // test runs.
    ASSERT_EQ(::chmod(m_path.c_str(), 0640), 0);
    EXPECT_EQ(saveText({"d2d4", "d7d5"}), "d2d4 - d7d5\n");
    EXPECT_EQ(m_folder.list(), std::vector<std::string>{"game.chess"});
    struct stat status;
    ASSERT_EQ(::stat(m_path.c_str(), &status), 0);
    // The mask drops the bits for the file type, which st_mode holds together with the
    // permissions.
    EXPECT_EQ(status.st_mode & 07777, 0640u) << "a replaced file keeps who may read it";
}

TEST_F(HistorySaverTest, FailedSaveNamesTheFileAndLeavesNoTemporary)
{
    const std::string folder = m_folder.path("folder.chess");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    // Two failures with different causes: the folder to save in does not exist, or the name is
    // already taken by a folder.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {m_folder.path("missing/game.chess"), ": cannot be saved (No such file or directory)"},
        {folder, ": cannot be saved (Is a directory)"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        std::string error;
        EXPECT_FALSE(HistorySaver().save(path, historyOf({"e2e4", "e7e5"}), error));
        EXPECT_EQ(error, path + reason);
    }
    // Checked once after both cases, since a temporary left by either would still be listed here.
    EXPECT_EQ(m_folder.list(), std::vector<std::string>{"folder.chess"});
}

// Names up to the file system's limit of 255 bytes, the temporary file's
// included: a name of 250 bytes and one of 255, in ASCII and in UTF-8.
TEST_F(HistorySaverTest, SavesUnderTheLongestNamesTheFileSystemTakes)
{
    // One letter that takes two bytes in UTF-8, so that a length counted in characters comes out
    // smaller than the one the file system counts.
    const std::string accented = "\xC3\xA9";
    // The ending adds six bytes, which makes the first two names 250 and 255 bytes long. At 255
    // nothing can be appended, so the temporary file cannot be named by adding a suffix to the
    // full name.
    const std::vector<std::string> names = {std::string(244, 'g') + ".chess", std::string(249, 'g') + ".chess",
                                            std::string(123, 'a') + accented + std::string(118, 'b') + ".chess"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        const std::string path = m_folder.path(name);
        std::string error;
        EXPECT_TRUE(HistorySaver::saveText(path, "e2e4 - e7e5\n", error)) << error;
        EXPECT_EQ(readFile(path), "e2e4 - e7e5\n");
        EXPECT_EQ(m_folder.list(), std::vector<std::string>{name}) << "no temporary left behind";
        // Removed so that the list in the next pass holds only the next name.
        ASSERT_EQ(::unlink(path.c_str()), 0);
    }
}

// A write that fails half way, as on a full disk: the file size limit makes
// the write fail after a few bytes.
TEST_F(HistorySaverTest, WriteFailingHalfWayKeepsThePreviousFile)
{
    const std::string previous = "e2e4 - e7e5\ng1f3 - b8c6\n";
    writeFile(m_path, previous);
    std::vector<std::string> words;
    // 800 half moves make 400 lines of 12 bytes, 4800 bytes in all, far above the limit of 100 set
    // below.
    for (int i = 0; i < 200; ++i)
        words.insert(words.end(), {"g1f3", "g8f6", "f3g1", "f6g8"});

    struct rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, because a process without privileges
    // could not raise it again afterwards.
    small.rlim_cur = 100;
    // Exceeding the limit sends SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error instead, and that is the failure to be tested; so
    // this comes before the limit is set.
    const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const bool isSaved = HistorySaver().save(m_path, historyOf(words), error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Restored only after the limit is lifted, and both before any check runs: the limit holds for
    // the whole process, so it could also cut off test output written to a file.
    std::signal(SIGXFSZ, savedHandler);

    EXPECT_FALSE(isSaved);
    EXPECT_EQ(error, m_path + ": cannot be saved (File too large)");
    EXPECT_EQ(readFile(m_path), previous);
    EXPECT_EQ(m_folder.list(), std::vector<std::string>{"game.chess"});
}

// A process killed at any moment of a save leaves one of the two whole
// files in place, never a part of one.
TEST_F(HistorySaverTest, CrashDuringSavesLeavesAWholeFile)
{
    std::vector<std::string> wordsA;
    std::vector<std::string> wordsB;
    // 4000 half moves give 2000 lines, 24000 bytes for each game. The two texts have the same
    // length and differ only in their moves, so they are told apart by content.
    for (int i = 0; i < 2000; ++i) {
        wordsA.insert(wordsA.end(), {"g1f3", "g8f6"});
        wordsB.insert(wordsB.end(), {"b1c3", "b8c6"});
    }
    const History historyA = historyOf(wordsA);
    const History historyB = historyOf(wordsB);
    // These saves also leave game B in place, so a whole file exists before the first child
    // starts.
    const std::string textA = saveText(wordsA);
    const std::string textB = saveText(wordsB);
    ASSERT_NE(textA.size(), 0u);

    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child saves in an endless loop and leaves only by the kill or by _exit. It must not
        // return from here, or it would run the remaining tests a second time.
        if (child == 0) {
            std::string error;
            for (unsigned n = 0;; ++n) {
                HistorySaver().save(m_path, n % 2 ? historyB : historyA, error);
                // Tells the parent once, after the first save, that saving is under way; otherwise
                // the kill could come before any save of this child.
                if (n == 0 && ::write(ready[1], "r", 1) != 1)
                    ::_exit(1);
            }
        }
        ::close(ready[1]);
        // The parent has closed its own write end, so if the child dies early the read returns 0
        // and the test fails instead of waiting forever.
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        // The delay only spreads the kills over the steps of a save.
        ::usleep(random() % 3000);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Makes sure the child was ended by the kill and did not give up by itself through _exit.
        ASSERT_TRUE(WIFSIGNALED(status));

        // Only the saved file is judged, not the list of the folder: a killed process has no
        // chance to remove its temporary.
        const std::string text = readFile(m_path);
        EXPECT_TRUE(text == textA || text == textB) << "round " << round << ": " << text.size() << " bytes";
    }
}

// PGN as other programs write it: several games, comments, variations,
// annotation glyphs and escape lines; and files it cannot read, with the
// file, the line and the move named.

#include "Game/MoveText.h"
#include "Game/PgnReader.h"
#include "SaveSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace
{
// Two games as a database or an annotator writes them: the first with every
// kind of annotation, the second from a position and without its result.
const char* const annotatedFile = R"(% written by some other program, for itself
[Event "Paris"]
[Site "Paris FRA"]
[Date "1858.??.??"]
[Round "?"]
[White "Morphy, Paul"]
[Black "Duke Karl / Count Isouard"]
[Result "1-0"]
[ECO "C41"]

1. e4 {the king's pawn} e5 2. Nf3 d6 $6 (2... Nc6 3. Bb5 (3. Bc4 {the
Italian, with a ( in its comment} Bc5) a6) 3. d4 Bg4 ; a pin that will not last
4. dxe5 $1 Bxf3 5. Qxf3 dxe5 6. Bc4 Nf6 7. Qb3 Qe7 8. Nc3 c6 9. Bg5 b5!? 10.
Nxb5! cxb5 11. Bxb5+ Nbd7 12. O-O-O Rd8 13. Rxd7 Rxd7 14. Rd1 Qe6 15. Bxd7+
15... Nxd7 16. Qb8+ $3 Nxb8 17. Rd8# 1-0
%another escape line

[Event "Endgame study"]
[White "Pupil"]
[Black "Teacher"]
[Date "2024.06.11"]
[SetUp "1"]
[FEN "4k3/8/8/8/8/8/4P3/4K3 b - - 0 30"]

30... Kd7 31.e4 Ke6 32. Ke2 {and the game was never finished}
)";

// Gives the tests a real file on disk, because readFile takes a path and its errors begin with
// that path. GoogleTest builds a new fixture for each test, so m_folder is never shared between
// two of them.
class PgnReaderTest : public ::testing::Test
{
protected:
    // Returns the path so that a call can stand directly as the argument of readFile, or be kept
    // to compare with the start of an error. The name is fixed, so a test that writes in a loop
    // has to finish with one text before it writes the next.
    std::string write(const std::string& text)
    {
        const std::string path = m_folder.path("games.pgn");
        writeFile(path, text);
        return path;
    }

    ScratchFolder m_folder;
};
}

// The file opens with an escape line, which must not hide the tag right after it. The second game
// has its Date after Black, so tags have to be found by name and not by their place.
TEST_F(PgnReaderTest, ListsTheGamesOfAFileWithTheirTags)
{
    PgnReader reader;
    std::string error;
    ASSERT_TRUE(reader.readFile(write(annotatedFile), error)) << error;
    // Fatal on a wrong count, since the checks below ask for the tags of games 0 and 1.
    ASSERT_EQ(reader.getGameCount(), 2u);
    EXPECT_EQ(reader.getTags(0).get("White"), "Morphy, Paul");
    EXPECT_EQ(reader.getTags(0).get("Black"), "Duke Karl / Count Isouard");
    EXPECT_EQ(reader.getTags(0).get("Result"), "1-0");
    EXPECT_EQ(reader.getTags(0).get("Date"), "1858.??.??");
    EXPECT_EQ(reader.getTags(0).get("ECO"), "C41");
    EXPECT_EQ(reader.getTags(1).get("White"), "Pupil");
    // A tag the file lacks reads as an empty string here. The "*" for an unknown result appears
    // only in the PgnGame that readGame fills.
    EXPECT_EQ(reader.getTags(1).get("Result"), "");
    EXPECT_EQ(reader.getTags(1).get("Date"), "2024.06.11");
}

// Moves are checked by index in half moves from 0, so White's move n is at 2n - 2 and Black's at
// 2n - 1. The indexes picked are those just behind something to be skipped, where a stray move
// would shift the list.
TEST_F(PgnReaderTest, ReadsTheChosenGamePastCommentsVariationsAndGlyphs)
{
    PgnReader reader;
    std::string error;
    ASSERT_TRUE(reader.readFile(write(annotatedFile), error)) << error;

    PgnGame first;
    ASSERT_TRUE(reader.readGame(0, first, error)) << error;
    const std::vector<std::string> moves = coordinatesOf(first.m_moves);
    // Seventeen moves of White and sixteen of Black make 33. The check is fatal because the
    // indexes below go up to 32.
    ASSERT_EQ(moves.size(), 33u);
    EXPECT_EQ(moves[3], "d7d6");
    EXPECT_EQ(moves[4], "d2d4") << "the variations after 2... d6 are passed over";
    EXPECT_EQ(moves[5], "c8g4");
    EXPECT_EQ(moves[6], "d4e5") << "the comment after the semicolon ends with its line";
    // Black's move 11 is written Nbd7: the knights on b8 and f6 both reach d7, and the file letter
    // picks the first.
    EXPECT_EQ(moves[21], "b8d7");
    // Castling is given as the king's own step, so O-O-O of White becomes e1c1.
    EXPECT_EQ(moves[22], "e1c1");
    EXPECT_EQ(moves[32], "d1d8");
    EXPECT_EQ(first.m_result, "1-0");
    // Without a FEN tag the game starts from the standard position.
    EXPECT_EQ(writeFen(first.m_start), writeFen(standardPosition()));

    PgnGame second;
    ASSERT_TRUE(reader.readGame(1, second, error)) << error;
    // The text begins with "30..." and has "31.e4" without a space. Neither may cost a move or
    // turn the sides around.
    EXPECT_EQ(coordinatesOf(second.m_moves), (std::vector<std::string>{"e8d7", "e2e4", "d7e6", "e1e2"}));
    EXPECT_EQ(second.m_moves[0].m_color, Black);
    EXPECT_EQ(second.m_start.m_sideToMove, Black);
    // m_start stays the position before the first move. After the four moves Black would be to
    // move again, but at number 32, so the 30 tells the two apart.
    EXPECT_EQ(second.m_start.m_fullMoveNumber, 30);
    EXPECT_EQ(second.m_result, "*") << "no result mark, no Result tag";
    // Writing puts the tags in a fixed order whatever the file had: Date moves up before White,
    // and the missing Site and Round are filled with "?". The comment after the last move stays in
    // front of the result mark.
    EXPECT_EQ(writePgn(second), "[Event \"Endgame study\"]\n"
                                "[Site \"?\"]\n"
                                "[Date \"2024.06.11\"]\n"
                                "[Round \"?\"]\n"
                                "[White \"Pupil\"]\n"
                                "[Black \"Teacher\"]\n"
                                "[Result \"*\"]\n"
                                "[SetUp \"1\"]\n"
                                "[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 30\"]\n"
                                "\n"
                                "30... Kd7 31. e4 Ke6 32. Ke2 {and the game was never finished} *\n");
}

// The key of a comment is the number of half moves before it: 1 stands after 1. e4, 6 after 3...
// Bg4, and 4 in the second game after its last move.
TEST_F(PgnReaderTest, KeepsTheCommentsOfTheGamesOwnMoves)
{
    PgnReader reader;
    std::string error;
    ASSERT_TRUE(reader.readFile(write(annotatedFile), error)) << error;
    PgnGame first;
    ASSERT_TRUE(reader.readGame(0, first, error)) << error;
    // The comment in the variation after 2... d6 is no comment of the game.
    EXPECT_EQ(first.m_comments,
              (std::map<std::size_t, std::string>{{1, "the king's pawn"}, {6, "a pin that will not last"}}));
    PgnGame second;
    ASSERT_TRUE(reader.readGame(1, second, error)) << error;
    EXPECT_EQ(second.m_comments, (std::map<std::size_t, std::string>{{4, "and the game was never finished"}}));
}

// Comments at the same place are joined with a space, and line breaks and runs of blanks within
// them shrink to one space, so {one, two} and {three} give "one two three". A comment of blanks
// alone leaves no entry, and one between a result mark and the next game belongs to neither game.
TEST(PgnSplitTest, CommentsGoWithTheMoveBeforeThem)
{
    using Comments = std::map<std::size_t, std::string>;
    const struct
    {
        const char* m_text;
        // What the first game must hold; later games of the same text must hold no comments.
        Comments m_comments;
    } cases[] = {
        {"[Event \"x\"]\n{before the first}\n1. e4 {one\n  two}  {three} e5 ; to the end\n*",
         {{0, "before the first"}, {1, "one two three"}, {2, "to the end"}}},
        {"1. e4 ( 1. d4 {the queen's} d5 ; a line\n) e5 {\t} *", {}},
        {"1. e4 {a ( in it} e5 *", {{1, "a ( in it"}}},
        {"1. e4 *\n{after the first game}\n\n1. d4 *", {}},
    };
    for (const auto& c : cases) {
        PgnReader reader;
        std::string error;
        ASSERT_TRUE(reader.readText(c.m_text, "t.pgn", error)) << error;
        for (std::size_t index = 0; index < reader.getGameCount(); ++index) {
            PgnGame game;
            ASSERT_TRUE(reader.readGame(index, game, error)) << error;
            EXPECT_EQ(game.m_comments, index == 0 ? c.m_comments : Comments()) << c.m_text;
        }
    }
}

// One text and what it must split into. The length of m_moveCounts is also the expected number of
// games, so a game too many or too few fails the same comparison.
struct SplitCase
{
    const char* m_text;
    // The number of moves of each game found.
    std::vector<std::size_t> m_moveCounts;
};

// A game ends at a result mark, at a tag that follows moves, or at the end of the text. In the
// second case the lone "*" after 1/2-1/2 has neither tags nor moves before it and starts no fourth
// game, hence {2, 2, 1}.
TEST(PgnSplitTest, GamesAndMovesAsOtherProgramsWriteThem)
{
    const SplitCase cases[] = {
        {"1. e4 e5", {2}},
        {"1. e4 e5 1-0 1. d4 d5 0-1\n1. c4 1/2-1/2 *", {2, 2, 1}},
        {"[White \"A\"]\n1. e4\n[White \"B\"]\n1. d4 *", {1, 1}},
        {"1.e4 e5 2.Nf3 Nc6 3.Bb5", {5}},
        {"1. e4 1... e5 2. Nf3 2...Nc6 *", {4}},
        {"\xEF\xBB\xBF[Event \"x\"]\n1. e4 *", {1}},
        {"1. e4 (1. d4 (1. c4 c5) d5 (1... Nf6)) e5 *", {2}},
        {"1. e4 {a ) in a comment} e5 *", {2}},
        {"1. e4 ; a ( that opens nothing\ne5 *", {2}},
        {"1. e4 $14 e5 $2 2. Nf3 !? *", {3}},
        {"%e4 in an escape line\n1. d4 *", {1}},
        {"1. e4\r\ne5\r\n*\r\n", {2}},
    };
    for (const SplitCase& c : cases) {
        PgnReader reader;
        std::string error;
        ASSERT_TRUE(reader.readText(c.m_text, "t.pgn", error)) << c.m_text << ": " << error;
        std::vector<std::size_t> moveCounts;
        for (std::size_t i = 0; i < reader.getGameCount(); ++i) {
            PgnGame game;
            // Not fatal, so that the counts of all games in the text are still gathered and shown
            // together.
            EXPECT_TRUE(reader.readGame(i, game, error)) << c.m_text << ": " << error;
            moveCounts.push_back(game.m_moves.size());
        }
        EXPECT_EQ(moveCounts, c.m_moveCounts) << c.m_text;
    }
}

// The mark after the moves wins over the tag: a tag of 0-1 with 1/2-1/2 at the end gives a draw. A
// tag counts only if it is a result itself, so "won on time" ends as "*".
TEST(PgnSplitTest, ResultFromTheMarkElseTheTagElseUnknown)
{
    const struct
    {
        const char* m_text;
        const char* m_result;
    } cases[] = {
        {"1. e4 1-0", "1-0"},
        {"[Result \"0-1\"]\n1. f3 e5 2. g4 Qh4#", "0-1"},
        {"[Result \"0-1\"]\n1. e4 1/2-1/2", "1/2-1/2"},
        {"[Result \"won on time\"]\n1. e4", "*"},
        {"1. e4", "*"},
    };
    for (const auto& c : cases) {
        PgnReader reader;
        PgnGame game;
        std::string error;
        ASSERT_TRUE(reader.readText(c.m_text, "t.pgn", error) && reader.readGame(0, game, error)) << error;
        EXPECT_EQ(game.m_result, c.m_result) << c.m_text;
    }
}

TEST(PgnSplitTest, TextThatIsNoPgnIsRefusedWithItsLine)
{
    const struct
    {
        const char* m_text;
        const char* m_error;
    } cases[] = {
        {"", "t.pgn: holds no game"},
        {"\n  \n{only a comment}\n", "t.pgn: holds no game"},
        {"[Event \"x\"\n1. e4", "t.pgn, line 1: the tag Event is not closed with ]"},
        {"\n[Event x]", "t.pgn, line 2: the tag Event has no value in double quotes"},
        {"[Event \"x]\n", "t.pgn, line 1: the value of the tag Event is not closed"},
        {"[ \"x\"]", "t.pgn, line 1: a tag without a name"},
        {"1. e4\n{never\nclosed\n", "t.pgn, line 2: a comment in braces is not closed"},
        {"1. e4\n(1. d4 (1. c4)\n e5 *", "t.pgn, line 2: a variation in parentheses is not closed"},
        {"1. e4 e5\n) *", "t.pgn, line 2: a ')' closes no variation"},
        {"1. e4 <e5>", "t.pgn, line 1: unexpected character '<'"},
    };
    for (const auto& c : cases) {
        PgnReader reader;
        std::string error;
        EXPECT_FALSE(reader.readText(c.m_text, "t.pgn", error)) << c.m_text;
        EXPECT_EQ(error, c.m_error) << c.m_text;
        // A refused text leaves no games behind, even where moves came before the fault, as in "1.
        // e4 <e5>".
        EXPECT_EQ(reader.getGameCount(), 0u);
    }
}

// Legality is checked in readGame and not in readFile, so the file loads and only the game fails.
// The line is that of the move itself, and move numbers count on from the FEN tag, as 7 leads to
// 10 in the last case.
TEST_F(PgnReaderTest, BadMoveNamesTheFileTheLineAndTheMove)
{
    const struct
    {
        const char* m_text;
        // Only the beginning of what follows the path, which is known first at run time. The last
        // case stops before the reason, so its wording is left open there.
        const char* m_error;
    } cases[] = {
        {"[Event \"x\"]\n\n1. e4 e5\n2. Nf6 Nc6 *", ", line 4: White's move 2 'Nf6' is not legal: no white knight can go to f6"},
        {"1. Nc3 Nc6 2. Nb5 Nf6 3. Nf3 e6 4. Nd4",
         ", line 1: White's move 4 'Nd4' is ambiguous: the knights on b5 and f3 can both go to d4"},
        {"1. f3 e5 2. g4 Qh4#\n3. a3 *", ", line 2: White's move 3 'a3' is not legal: the king would be in check"},
        {"1. e4 e5 2. Ke3", ", line 1: White's move 2 'Ke3' is not legal: a king moves one square"},
        {"1. e4 Nf3", ", line 1: Black's move 1 'Nf3' is not legal: no black knight can go to f3"},
        {"1. e4 e5 2. e9", ", line 1: White's move 2 'e9' is not a move in standard notation"},
        {"[FEN \"4k3/8/8/8/8/8/8/4K3 b - - 0 7\"]\n7... Ke7 8. Ke2 Kf6 9. Kf3 Kf5 10. Kf5", ", line 2: "
         "White's move 10 'Kf5' is not legal: "},
    };
    for (const auto& c : cases) {
        const std::string path = write(c.m_text);
        PgnReader reader;
        std::string error;
        ASSERT_TRUE(reader.readFile(path, error)) << error;
        PgnGame game;
        // A mark to show that a failing readGame leaves the caller's game alone, including the
        // legal moves it had already passed, such as 1. e4 e5 before 2. Nf6.
        game.m_result = "untouched";
        EXPECT_FALSE(reader.readGame(0, game, error)) << c.m_text;
        EXPECT_EQ(error.substr(0, path.size()), path) << error;
        EXPECT_EQ(error.substr(path.size(), std::string(c.m_error).size()), c.m_error) << c.m_text;
        EXPECT_EQ(game.m_result, "untouched");
        EXPECT_TRUE(game.m_moves.empty());
    }
}

TEST_F(PgnReaderTest, BadFenTagNamesItsLine)
{
    const std::string path = write("[Event \"x\"]\n[SetUp \"1\"]\n[FEN \"8/8/8 w - - 0 1\"]\n\n1. e4 *\n");
    PgnReader reader;
    std::string error;
    ASSERT_TRUE(reader.readFile(path, error)) << error;
    PgnGame game;
    EXPECT_FALSE(reader.readGame(0, game, error));
    EXPECT_EQ(error, path + ", line 3: the FEN tag is not a position: the piece placement does not describe 8 ranks of "
                            "8 squares");
}

TEST_F(PgnReaderTest, FileThatCannotBeReadIsNamed)
{
    PgnReader reader;
    std::string error;
    const std::string missing = m_folder.path("missing.pgn");
    EXPECT_FALSE(reader.readFile(missing, error));
    // rfind with position 0 finds the text only at the very start. The words in the parenthesis
    // are left unchecked.
    EXPECT_EQ(error.rfind(missing + ": cannot be opened (", 0), 0u) << error;
    // A folder is given in place of a file: the path exists, but there is no text to read.
    EXPECT_FALSE(reader.readFile(m_folder.path(), error));
    EXPECT_EQ(error, m_folder.path() + ": is not a PGN file");
    const std::string huge = m_folder.path("huge.pgn");
    writeFile(huge, "");
    // Sets the length without writing the content from the test; one byte above the limit is the
    // smallest size that must be refused.
    std::filesystem::resize_file(huge, PgnReader::maxFileSize + 1);
    EXPECT_FALSE(reader.readFile(huge, error));
    EXPECT_NE(error.find("is larger than"), std::string::npos) << error;
    EXPECT_EQ(reader.getGameCount(), 0u);
}

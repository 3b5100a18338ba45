// PGN files as they come from elsewhere: any line end, marks some programs
// put first, and damaged games among sound ones, which are read all the same.

#include "Game/PgnReader.h"
#include "SaveSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// What the reader makes of a text: the number of moves of each sound game,
// or the reason a damaged one is passed over.
std::vector<std::string> readingOf(const std::string& text)
{
    PgnReader reader;
    std::string error;
    // A text refused as a whole gives a single entry, marked so that it cannot be taken for the
    // reason of one damaged game.
    if (!reader.readText(text, "t.pgn", error))
        return {"refused: " + error};
    std::vector<std::string> games;
    // A damaged game keeps its place in the list, so the entries follow the order of the games in
    // the text. The count is put before "moves" without regard to number, hence the "1 moves"
    // expected below.
    for (std::size_t i = 0; i < reader.getGameCount(); ++i) {
        PgnGame game;
        games.push_back(reader.readGame(i, game, error) ? std::to_string(game.m_moves.size()) + " moves" : error);
    }
    return games;
}

// Expects text with plain line feeds and replaces each of them; other characters are copied as
// they are.
std::string withLineEnds(const std::string& text, const std::string& lineEnd)
{
    std::string written;
    for (char c : text)
        written += c == '\n' ? lineEnd : std::string(1, c);
    return written;
}
}

TEST(PgnLineEndTest, CrLfAndCrLfEachEndALine)
{
    // Game A needs the line end to close its comment: if a lone carriage return did not count, e5
    // would vanish into the comment and one move would be left. Game B has a line end inside
    // braces, where it ends nothing.
    const std::string text = "[White \"A\"]\n1. e4 ; the comment ends here\ne5 *\n"
                             "[White \"B\"]\n1. d4 {a\ncomment} d5 *\n"
                             "[White \"C\"]\n\n1. c4 c5\n2. Kc2 *\n";
    // Kc2 stands on the tenth line, counting the empty one. If a carriage return with its line
    // feed counted twice, the number would be too high.
    const std::string refusal = "t.pgn, line 10: White's move 2 'Kc2' is not legal";
    for (const char* lineEnd : {"\n", "\r", "\r\n"}) {
        const std::vector<std::string> read = readingOf(withLineEnds(text, lineEnd));
        ASSERT_EQ(read.size(), 3u) << testing::PrintToString(lineEnd);
        EXPECT_EQ(read[0], "2 moves") << testing::PrintToString(lineEnd);
        EXPECT_EQ(read[1], "2 moves") << testing::PrintToString(lineEnd);
        // Only the beginning is compared, as the message may go on after these words.
        EXPECT_EQ(read[2].substr(0, refusal.size()), refusal) << testing::PrintToString(lineEnd);
    }
}

TEST(PgnLineEndTest, MarksBeforeTheGamesArePassedOver)
{
    // Each text puts something around the games that is no move: a UTF-8 byte order mark, lines
    // escaped with %, a control character at the end, or a draw written with one-character halves.
    // In the third, reading the escaped line as moves would put e4 ahead of the real first move
    // d4.
    const struct
    {
        const char* m_text;
        std::vector<std::string> m_read;
    } cases[] = {
        {"\xEF\xBB\xBF% written by a database\n[Event \"x\"]\n1. e4 *\n", {"1 moves"}},
        {"  % an indented escape line\n1. e4 e5 *\n", {"2 moves"}},
        {"\t%e4\n1. d4 *\n", {"1 moves"}},
        {"1. e4 e5 1-0\n\x1a", {"2 moves"}},
        {"[Result \"1/2-1/2\"]\n1. e4 e5 \xC2\xBD-\xC2\xBD\n", {"2 moves"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readingOf(c.m_text), c.m_read) << c.m_text;
}

TEST(PgnLineEndTest, HalvesWrittenAsOneCharacterAreADraw)
{
    PgnReader reader;
    PgnGame game;
    std::string error;
    ASSERT_TRUE(reader.readText("1. e4 e5 \xC2\xBD-\xC2\xBD\n", "t.pgn", error)) << error;
    ASSERT_TRUE(reader.readGame(0, game, error)) << error;
    // The result is stored in the plain spelling of PGN whichever way the text writes it, so
    // callers need to compare with one form only. The table above shows just that the moves before
    // it are read.
    EXPECT_EQ(game.m_result, "1/2-1/2");
}

TEST(PgnDamageTest, DamagedGamesArePassedOverWithTheirReason)
{
    const struct
    {
        const char* m_text;
        std::vector<std::string> m_read;
    } cases[] = {
        {"[White \"A\"]\n1. e4 *\n\n[White \"B]\n[Black \"C\"]\n1. d4 *\n\n[White \"D\"]\n1. c4 *\n",
         {"1 moves", "t.pgn, line 4: the value of the tag White is not closed", "1 moves"}},
        {"1. e4 e5 1-0\n1. d4 <d5> 0-1\n1. c4 *\n",
         {"2 moves", "t.pgn, line 2: unexpected character '<'", "1 moves"}},
        {"1. e4 e5\n) 1-0\n\n[Event \"next\"]\n1. c4 *\n",
         {"t.pgn, line 2: a ')' closes no variation", "1 moves"}},
        {"1. e4 (1. d4 d5\n\n[Event \"next\"]\n1. c4 *\n",
         {"t.pgn, line 1: a variation in parentheses is not closed", "1 moves"}},
        {"1. e4 e5 *\n[Event \"x\"]\n1. d4 {never closed\n",
         {"2 moves", "t.pgn, line 3: a comment in braces is not closed"}},
        {"[Event \"first\"]\n[Site ]\n1. e4 *\n[Event \"second\"]\n1. e4 e5 *\n",
         {"t.pgn, line 2: the tag Site has no value in double quotes", "2 moves"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readingOf(c.m_text), c.m_read) << c.m_text;
}

TEST(PgnDamageTest, QuotesLeftUnescapedInAValueAreRead)
{
    PgnReader reader;
    std::string error;
    // In the first two tags the value ends at the quote followed by ], with or without a space
    // between, and the quotes before it belong to the value. In the Site tag a b follows the last
    // quote, so no quote closes it.
    ASSERT_TRUE(reader.readText("[White \"\"Mephisto\"\"]\n[Event \"The \"big\" one\" ]\n[Site \"a\" b]\n1. e4 *\n"
                                "[Black \"B\"]\n1. d4 *\n",
                                "t.pgn", error))
        << error;
    ASSERT_EQ(reader.getGameCount(), 2u);
    EXPECT_EQ(reader.getProblem(0), "t.pgn, line 3: the tag Site is not closed with ]");
    // The tags before the faulty one can still be asked for, although the game itself is damaged.
    EXPECT_EQ(reader.getTags(0).get("White"), "\"Mephisto\"");
    EXPECT_EQ(reader.getTags(0).get("Event"), "The \"big\" one");
    EXPECT_EQ(reader.getTags(1).get("Black"), "B");
}

TEST(PgnDamageTest, AFileIsRefusedOnlyWhenNoGameCanBeRead)
{
    PgnReader reader;
    std::string error;
    // Both games are damaged, so nothing is left to offer. The error is the reason of the first,
    // and the count is zero, not two.
    EXPECT_FALSE(reader.readText("[White \"A]\n1. e4 *\n[White \"B]\n1. d4 *\n", "t.pgn", error));
    EXPECT_EQ(error, "t.pgn, line 1: the value of the tag White is not closed");
    EXPECT_EQ(reader.getGameCount(), 0u);

    // The same reader takes a second text, and its games replace the former result. One sound game
    // is enough for the text to be accepted, and the damaged one is then counted and keeps index
    // 0.
    ASSERT_TRUE(reader.readText("[White \"A]\n1. e4 *\n[White \"B\"]\n1. d4 *\n", "t.pgn", error)) << error;
    ASSERT_EQ(reader.getGameCount(), 2u);
    EXPECT_EQ(reader.getDamagedCount(), 1u);
    EXPECT_EQ(reader.getProblem(0), "t.pgn, line 1: the value of the tag White is not closed");
    // An empty problem is how a sound game is told from a damaged one.
    EXPECT_EQ(reader.getProblem(1), "");
    EXPECT_EQ(reader.getTags(1).get("White"), "B");
}

TEST(PgnDamageTest, AGameWithTooManyTagsIsDamaged)
{
    std::string tooMany;
    for (std::size_t i = 0; i <= PgnReader::maxTagsPerGame; ++i)
        tooMany += "[Tag" + std::to_string(i) + " \"" + std::to_string(i) + "\"]\n";
    const std::string line = std::to_string(PgnReader::maxTagsPerGame + 1);
    // The moves after the surplus tags still belong to the damaged game and do not become one of
    // their own; the next entry is the game of White "B".
    EXPECT_EQ(readingOf(tooMany + "1. e4 *\n[White \"B\"]\n1. d4 *\n"),
              (std::vector<std::string>{"t.pgn, line " + line + ": the game has more than "
                                            + std::to_string(PgnReader::maxTagsPerGame) + " tags",
                                        "1 moves"}));
}

TEST(PgnDamageTest, GamesWithoutPlayersAreLabelledByTheirOtherTagsOrFirstMoves)
{
    PgnReader reader;
    std::string error;
    // One named player is enough to leave the label empty, as for the last game with only Black
    // known, while "?" counts as no name. Without players the label comes from the opening tags or
    // the event, and without any tags from the moves.
    ASSERT_TRUE(reader.readText("[White \"Anderssen\"]\n[Black \"Kieseritzky\"]\n1. e4 *\n"
                                "[ECO \"C20\"]\n[Opening \"King's pawn game\"]\n1. e4 e5 *\n"
                                "[Event \"Puzzle 12\"]\n[White \"?\"]\n1. d4 *\n"
                                "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 *\n"
                                "[Black \"Tal\"]\n1. e4 *\n",
                                "t.pgn", error))
        << error;
    ASSERT_EQ(reader.getGameCount(), 5u);
    EXPECT_EQ(reader.getLabel(0), "");
    EXPECT_EQ(reader.getLabel(1), "C20, King's pawn game");
    EXPECT_EQ(reader.getLabel(2), "Puzzle 12");
    // Three full moves are shown, and the dots stand for the rest, here 4. Ba4.
    EXPECT_EQ(reader.getLabel(3), "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 ...");
    EXPECT_EQ(reader.getLabel(4), "");
}

TEST(PgnDamageTest, FenTagsAsOtherProgramsWriteThem)
{
    PgnReader reader;
    PgnGame game;
    std::string error;
    // The FEN claims all four castling rights, but only h1 and a8 hold a rook, so K and q can be
    // true and Q and k cannot. Its move number is 0, where counting starts at 1.
    ASSERT_TRUE(reader.readText("[Event \"Puzzle\"]\n[SetUp \"1\"]\n[FEN \"r3k3/8/8/8/8/8/8/4K2R w KQkq - 0 0\"]\n"
                                "\n1. O-O Kd7 *\n",
                                "t.pgn", error))
        << error;
    ASSERT_TRUE(reader.readGame(0, game, error)) << error;
    // White's castling is legal because the right K survives the correction. It is written as the
    // king's own move, e1 to g1.
    EXPECT_EQ(coordinatesOf(game.m_moves), (std::vector<std::string>{"e1g1", "e8d7"}));
    EXPECT_EQ(game.m_start.m_fullMoveNumber, 1);
    // What was corrected is reported in notes, not as an error, each with the line of the FEN tag
    // and in the order of the letters KQkq.
    EXPECT_EQ(game.m_notes, (std::vector<std::string>{"t.pgn, line 3: the castling right Q is dropped: no white rook on a1",
                                                      "t.pgn, line 3: the castling right k is dropped: no black rook on h8"}));
}

// Games written as PGN by us and read back from the file: the same moves,
// tags, start position and result, and the same text when written again.

#include "Game/MoveText.h"
#include "Game/PgnReader.h"
#include "SaveSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// Turns coordinate texts into moves with their colour, which the texts don't carry. The sides
// alternate strictly from firstSide, and 1 - side flips them only while White and Black are
// numbered 0 and 1.
std::vector<ChessMove> movesFrom(const std::vector<std::string>& texts, int firstSide)
{
    std::vector<ChessMove> moves;
    int side = firstSide;
    for (const std::string& text : texts) {
        moves.push_back(parseMove(text, side));
        side = 1 - side;
    }
    return moves;
}

// Reads a FEN that the test expects to be valid. The check is EXPECT because the ASSERT macros
// need a function returning void; a bad FEN therefore marks the test failed and the position is
// still returned.
FenPosition positionOf(const std::string& fen)
{
    FenPosition position;
    std::string error;
    EXPECT_TRUE(readFen(fen, position, error)) << fen << ": " << error;
    return position;
}

// Holds the full circle of writing, reading and writing again. A game passed to roundTrip must
// contain nothing the writer alters, such as a closing brace in a comment or a line break in a
// tag, or the comparison with the original fails.
class PgnRoundTripTest : public ::testing::Test
{
protected:
    // Writes the game to a file, reads it back and checks that it is the
    // same game; the text written.
    std::string roundTrip(const PgnGame& game)
    {
        const std::string text = writePgn(game);
        const std::string path = m_folder.path("game.pgn");
        writeFile(path, text);
        PgnReader reader;
        std::string error;
        EXPECT_TRUE(reader.readFile(path, error)) << error;
        EXPECT_EQ(reader.getGameCount(), 1u);
        PgnGame back;
        EXPECT_TRUE(reader.readGame(0, back, error)) << error;
        EXPECT_EQ(coordinatesOf(back.m_moves), coordinatesOf(game.m_moves));
        EXPECT_EQ(writeFen(back.m_start), writeFen(game.m_start));
        EXPECT_EQ(back.m_result, game.m_result);
        EXPECT_EQ(back.m_comments, game.m_comments);
        // The Result tag written is the game's result.
        for (const PgnTags::Pair& pair : game.m_tags.getPairs())
            if (pair.first != "Result") {
                EXPECT_EQ(back.m_tags.get(pair.first), pair.second) << pair.first;
            }
        // The second text must equal the first, which also covers what the comparisons above leave
        // out, such as tags filled in with defaults.
        EXPECT_EQ(writePgn(back), text);
        return text;
    }

    ScratchFolder m_folder;
};
}

// Long games bring many kinds of moves through the notation and back. The seed fixes each game, so
// a failure can be repeated from the seed in the trace.
TEST_F(PgnRoundTripTest, RandomGamesReadBackIdentical)
{
    const char* const results[] = {"1-0", "0-1", "1/2-1/2", "*"};
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        // The limit runs from 80 half moves for seed 1 to 300 for seed 12, but a mate or draw may
        // end a game sooner, so the trace gives the real length.
        const std::vector<std::string> moves = randomGame(seed, 60 + 20 * seed);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(moves.size()) + " half moves");
        PgnGame game;
        game.m_tags.set("White", "Anderssen, Adolf");
        game.m_tags.set("Black", "Kieseritzky, Lionel");
        game.m_tags.set("Date", "1851.06.21");
        game.m_tags.set("Annotator", "nobody");
        game.m_moves = movesFrom(moves, White);
        // Seeds 1 to 12 use each of the four results three times. The result is not taken from how
        // the game ended, so it has to survive as plain data.
        game.m_result = results[seed % 4];
        const std::string text = roundTrip(game);

        // getline drops the line end, so a line may have 79 characters at most, tags included.
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line))
            EXPECT_LT(line.size(), 80u) << line;
    }
}

TEST_F(PgnRoundTripTest, SevenTagRosterFirstWithDefaultsThenTheOthers)
{
    PgnGame game;
    game.m_tags.set("Annotator", "Steinitz");
    game.m_tags.set("White", "Morphy");
    game.m_tags.set("Result", "0-1");
    game.m_moves = movesFrom({"e2e4", "e7e5", "g1f3"}, White);
    EXPECT_EQ(roundTrip(game), "[Event \"?\"]\n"
                               "[Site \"?\"]\n"
                               "[Date \"????.??.??\"]\n"
                               "[Round \"?\"]\n"
                               "[White \"Morphy\"]\n"
                               "[Black \"?\"]\n"
                               "[Result \"*\"]\n"
                               "[Annotator \"Steinitz\"]\n"
                               "\n"
                               "1. e4 e5 2. Nf3 *\n")
        << "the result written is the game's, whatever its tag says";
}

// The position allows castling on both sides and puts a black pawn on d4, so that e2e4 can be
// answered by the en passant capture d4e3, written dxe3.
TEST_F(PgnRoundTripTest, GameFromAPositionCarriesItsFenAndNumbersFromIt)
{
    PgnGame game;
    game.m_start = positionOf("r3k2r/8/8/8/3p4/8/4P3/R3K2R b KQkq - 5 20");
    // The first side must be the one to move in the FEN, here b for Black; that is why the text
    // opens with "20..." and White's next move is 21.
    game.m_moves = movesFrom({"e8c8", "e2e4", "d4e3", "e1g1"}, Black);
    EXPECT_EQ(roundTrip(game), "[Event \"?\"]\n"
                               "[Site \"?\"]\n"
                               "[Date \"????.??.??\"]\n"
                               "[Round \"?\"]\n"
                               "[White \"?\"]\n"
                               "[Black \"?\"]\n"
                               "[Result \"*\"]\n"
                               "[SetUp \"1\"]\n"
                               "[FEN \"r3k2r/8/8/8/3p4/8/4P3/R3K2R b KQkq - 5 20\"]\n"
                               "\n"
                               "20... O-O-O 21. e4 dxe3 22. O-O *\n");

    PgnGame standard;
    standard.m_moves = movesFrom({"e2e4"}, White);
    // The standard start needs no position tags, so FEN must not appear anywhere in the text.
    EXPECT_EQ(roundTrip(standard).find("FEN"), std::string::npos);
}

// Keys count the half moves before the comment: 0 stands before 1. e4, 1 after it and 3 after 2.
// Nf3.
TEST_F(PgnRoundTripTest, CommentsAreWrittenInBracesWhereTheyStand)
{
    PgnGame game;
    game.m_moves = movesFrom({"e2e4", "e7e5", "g1f3", "b8c6"}, White);
    game.m_comments = {{0, "a game at the club"}, {1, "best by test"}, {3, "a knight"}};
    const std::string text = roundTrip(game);
    // Black's move after a comment carries its number again.
    EXPECT_EQ(text.substr(text.find("\n\n") + 2),
              "{a game at the club} 1. e4 {best by test} 1... e5 2. Nf3 {a knight} 2... Nc6 *\n");

    // A long comment wraps with the moves; a brace within one cannot stand.
    PgnGame annotated;
    annotated.m_moves = game.m_moves;
    // The thirty words with their spaces come to 200 characters, so the comment cannot fit on one
    // line.
    std::string longComment;
    for (int i = 0; i < 30; ++i)
        longComment += "word" + std::to_string(i) + " ";
    annotated.m_comments = {{2, longComment + "then a } brace"}};
    // Written directly and not through roundTrip, because the brace comes back as a parenthesis
    // and the comments would no longer match.
    const std::string written = writePgn(annotated);
    std::istringstream lines(written);
    std::string line;
    while (std::getline(lines, line))
        EXPECT_LT(line.size(), 80u) << line;
    EXPECT_NE(written.find("then a ) brace}"), std::string::npos) << written;
    PgnReader reader;
    std::string error;
    PgnGame back;
    ASSERT_TRUE(reader.readText(written, "t.pgn", error) && reader.readGame(0, back, error)) << error;
    // The line breaks put in by wrapping are read as single spaces, so apart from the replaced
    // brace the comment is the one written.
    EXPECT_EQ(back.m_comments, (std::map<std::size_t, std::string>{{2, longComment + "then a ) brace"}}));
}

// Quotes and backslashes get a backslash in front and are restored on reading, while a line break
// becomes a space for good. That is why roundTrip, which compares each tag with the original, is
// not used here.
TEST_F(PgnRoundTripTest, TagValuesKeepQuotesAndBackslashes)
{
    PgnGame game;
    game.m_tags.set("Event", "The \"Immortal\" game \\ London");
    game.m_tags.set("Site", "line\nbreak");
    const std::string text = writePgn(game);
    EXPECT_NE(text.find("[Event \"The \\\"Immortal\\\" game \\\\ London\"]\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Site \"line break\"]\n"), std::string::npos) << text;

    PgnReader reader;
    std::string error;
    ASSERT_TRUE(reader.readText(text, "game.pgn", error)) << error;
    EXPECT_EQ(reader.getTags(0).get("Event"), "The \"Immortal\" game \\ London");
}

// A checkmate needs the winner to choose between 1-0 and 0-1. The other ends have no winner, given
// as -1: a draw of any kind is 1/2-1/2, and a game that has not ended is "*".
TEST(PgnResultTest, ResultOfEachEnd)
{
    const struct
    {
        GameEnd m_end;
        int m_winner;
        const char* m_result;
    } cases[] = {
        {GameEnd::None, -1, "*"},
        {GameEnd::Checkmate, White, "1-0"},
        {GameEnd::Checkmate, Black, "0-1"},
        {GameEnd::Stalemate, -1, "1/2-1/2"},
        {GameEnd::FiftyMoves, -1, "1/2-1/2"},
        {GameEnd::Repetition, -1, "1/2-1/2"},
    };
    for (const auto& c : cases) {
        GameState state;
        state.m_end = c.m_end;
        state.m_winner = c.m_winner;
        EXPECT_EQ(resultOf(state), c.m_result) << c.m_result;
    }
}

// Five half moves are an odd number, so White's last move f1b5 has no reply from Black and must
// still come out of the history.
TEST(PgnHistoryTest, MovesOfAHistoryInTheOrderPlayedWithTheWaitingMoveLast)
{
    const std::vector<std::string> played = {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"};
    History history;
    for (const ChessMove& move : movesFrom(played, White))
        history.add(move);
    const std::vector<ChessMove> moves = movesOf(history);
    EXPECT_EQ(coordinatesOf(moves), played);
    // Fatal, since the next checks index the moves. They look at the colours, which the coordinate
    // texts compared above don't show.
    ASSERT_EQ(moves.size(), played.size());
    EXPECT_EQ(moves[3].m_color, Black);
    EXPECT_EQ(moves[4].m_color, White);
}

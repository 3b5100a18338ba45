// How a game ended, in the PGN written of it: the Result and Termination
// tags of every ending a game reaches, and what is kept when read back.

#include "Game/PgnReader.h"
#include "SaveSupport.h"

#include <gtest/gtest.h>

namespace
{
FenPosition readPosition(const std::string& fen)
{
    FenPosition position;
    std::string error;
    EXPECT_TRUE(readFen(fen, position, error)) << fen << ": " << error;
    return position;
}

// The value goes in as it is, without escaping, so this suits only values free of quotes and
// backslashes. The line end is included, which lets several results be joined to check that tags
// follow each other directly.
std::string tagOf(const std::string& name, const std::string& value)
{
    return "[" + name + " \"" + value + "\"]\n";
}

// How the test ends a game its moves leave going on.
enum class Ending { ByMove, WhiteResigns, BlackResigns, Agreement, WhiteOutOfTime };

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct TerminationCase
{
    const char* name;
    // Empty for the standard position.
    const char* fen;
    // Each of these must really be played: the test compares their number with the moves the game
    // recorded.
    std::vector<std::string> moves;
    Ending ending;
    const char* result;
    // Empty: no Termination tag.
    const char* termination;
};

// GoogleTest finds this through the namespace of its argument, so it has to stay beside
// TerminationCase. Failures then show the name instead of the bytes of the struct.
void PrintTo(const TerminationCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

// Black has only the king, so White running out of time cannot lose to it.
const char* const twoRooks = "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1";

class PgnTerminationTest : public ::testing::TestWithParam<TerminationCase>
{
};
}

TEST_P(PgnTerminationTest, ResultAndTerminationOfTheGameAsPlayed)
{
    const TerminationCase& c = GetParam();
    PgnGame record;
    // An empty text leaves the record at its default start position. This has to come before the
    // scripted game is made, which takes its first side to move from the record.
    if (*c.fen)
        record.m_start = readPosition(c.fen);
    ScriptedGame game(c.moves, record.m_start.m_sideToMove);
    if (*c.fen)
        game.m_game.setStartPosition(record.m_start);
    // Returns when the scripted moves are used up, even if the game is still going on. The endings
    // below are applied to the game in that state.
    game.m_game.run();
    switch (c.ending) {
    case Ending::ByMove: break;
    case Ending::WhiteResigns: EXPECT_TRUE(game.m_game.resign(White)); break;
    case Ending::BlackResigns: EXPECT_TRUE(game.m_game.resign(Black)); break;
    case Ending::Agreement: EXPECT_TRUE(game.m_game.agreeDraw()); break;
    case Ending::WhiteOutOfTime: EXPECT_TRUE(game.m_game.endOnTime(White)); break;
    }
    record.m_moves = game.m_game.getMoves();
    ASSERT_EQ(record.m_moves.size(), c.moves.size());
    // Sets the result and the Termination tag together from the state of the game, so it must
    // follow the ending chosen above.
    record.setOutcome(game.m_game.getState());
    EXPECT_EQ(record.m_result, c.result);

    const std::string text = writePgn(record);
    EXPECT_NE(text.find(tagOf("Result", c.result)), std::string::npos) << text;
    // The first and the last occurrence coincide when there is one tag, and both searches give
    // npos when there is none.
    EXPECT_EQ(text.find("[Termination "), text.rfind("[Termination ")) << "one tag at most\n" << text;
    if (*c.termination) {
        EXPECT_NE(text.find(tagOf("Termination", c.termination)), std::string::npos) << text;
    } else {
        EXPECT_EQ(text.find("[Termination "), std::string::npos) << text;
    }

    // Read back, the tag is the game's own and written again in its place.
    PgnReader reader;
    std::string error;
    ASSERT_TRUE(reader.readText(text, "game.pgn", error)) << error;
    PgnGame back;
    ASSERT_TRUE(reader.readGame(0, back, error)) << error;
    EXPECT_EQ(back.m_result, c.result);
    // Holds for the unfinished game too: a missing tag reads as an empty string, which is what its
    // case expects.
    EXPECT_EQ(back.m_tags.get("Termination"), c.termination);
    EXPECT_EQ(writePgn(back), text);
}

// Several cases stand one move short of their end. With the half-move clock at 99, one quiet king
// move makes 100; the king taking the rook on d4 leaves a lone bishop. In the repetition case the
// knights go out and back twice, so the start position occurs at the beginning, after four half
// moves and after eight. White out of time loses against a full army but draws against a bare
// king.
INSTANTIATE_TEST_SUITE_P(
    Endings, PgnTerminationTest,
    ::testing::Values(
        TerminationCase{"goingOn", "", {"e2e4", "e7e5"}, Ending::ByMove, "*", ""},
        TerminationCase{"whiteMates", "", {"e2e4", "e7e5", "f1c4", "b8c6", "d1h5", "g8f6", "h5f7"}, Ending::ByMove,
                        "1-0", "checkmate"},
        TerminationCase{"blackMates", "", {"f2f3", "e7e5", "g2g4", "d8h4"}, Ending::ByMove, "0-1", "checkmate"},
        TerminationCase{"stalemate", "7k/5Q2/8/6K1/8/8/8/8 w - - 0 1", {"g5g6"}, Ending::ByMove, "1/2-1/2",
                        "stalemate"},
        TerminationCase{"repetition", "", {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"},
                        Ending::ByMove, "1/2-1/2", "threefold repetition"},
        TerminationCase{"fiftyMoves", "4k3/8/8/8/8/8/4P3/4K3 b - - 99 60", {"e8d8"}, Ending::ByMove, "1/2-1/2",
                        "fifty-move rule"},
        TerminationCase{"insufficientMaterial", "8/8/4k3/8/3r4/3KB3/8/8 w - - 0 1", {"d3d4"}, Ending::ByMove,
                        "1/2-1/2", "insufficient material"},
        TerminationCase{"whiteResigns", "", {"e2e4", "e7e5"}, Ending::WhiteResigns, "0-1", "resignation"},
        TerminationCase{"blackResignsOnWhitesTurn", "", {"e2e4", "e7e5"}, Ending::BlackResigns, "1-0",
                        "resignation"},
        TerminationCase{"agreement", "", {"e2e4", "e7e5"}, Ending::Agreement, "1/2-1/2", "agreement"},
        TerminationCase{"whiteOutOfTime", "", {"e2e4", "e7e5"}, Ending::WhiteOutOfTime, "0-1", "time forfeit"},
        TerminationCase{"outOfTimeAgainstABareKing", twoRooks, {}, Ending::WhiteOutOfTime, "1/2-1/2",
                        "time forfeit"}),
    [](const ::testing::TestParamInfo<TerminationCase>& info) { return std::string(info.param.name); });

TEST(PgnTerminationTagTest, TheGamesEndReplacesATerminationReadWithIt)
{
    PgnGame game;
    game.m_tags.set("Termination", "adjudication");
    game.m_tags.set("Annotator", "Steinitz");
    // Without a call to setOutcome, writing passes the tag through unchanged.
    EXPECT_NE(writePgn(game).find(tagOf("Termination", "adjudication")), std::string::npos)
        << "a game read from a file keeps its own tag";

    GameState agreed;
    agreed.m_end = GameEnd::Agreement;
    game.setOutcome(agreed);
    const std::string text = writePgn(game);
    EXPECT_EQ(text.find("adjudication"), std::string::npos) << text;
    // The joined text demands that Termination comes right after Result and before the other tags.
    EXPECT_NE(text.find(tagOf("Result", "1/2-1/2") + tagOf("Termination", "agreement") + tagOf("Annotator", "Steinitz")),
              std::string::npos)
        << text;
}

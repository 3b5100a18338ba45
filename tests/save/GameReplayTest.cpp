// A list of moves replayed into a game, as Load and Take Back do: judged as
// the loop judges them (a loaded game by the draw rules of a recorded game),
// the refused one named, the game untouched by a refusal, and the players
// told that the moves were replayed.

#include "SaveSupport.h"

#include "Game/Fen.h"
#include "Game/MoveText.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
std::vector<ChessMove> parseMoves(const std::vector<std::string>& texts)
{
    std::vector<ChessMove> moves;
    for (std::size_t i = 0; i < texts.size(); ++i)
        moves.push_back(parseMove(texts[i], static_cast<int>(i % 2)));
    return moves;
}

std::vector<std::string> writeMoves(const std::vector<ChessMove>& moves)
{
    std::vector<std::string> texts;
    for (const ChessMove& move : moves)
        texts.push_back(writeMove(move));
    return texts;
}

// Tells the moves it hears as played from those it hears as replayed.
class ListeningControler : public ScriptedControler
{
public:
    void notify(const GameMove& move) override { m_played.push_back(writeMove(move)); }
    void notifyReplayed(const GameMove& move) override { m_replayed.push_back(writeMove(move)); }

    std::vector<std::string> m_played;
    std::vector<std::string> m_replayed;
};

// The draw rules of a game loaded from a file.
constexpr ChessRules::DrawRules recorded = ChessRules::DrawRules::Recorded;

const std::vector<std::string> italian = {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "g8f6"};

std::vector<std::string> with(std::vector<std::string> moves, const std::vector<std::string>& more)
{
    moves.insert(moves.end(), more.begin(), more.end());
    return moves;
}

FenPosition startOf(const std::string& fen)
{
    FenPosition position;
    std::string error;
    EXPECT_TRUE(readFen(fen, position, error)) << fen << ": " << error;
    return position;
}

// The knights go out and back `rounds` times: the start position stands
// once more after each round.
std::vector<std::string> knightRounds(int rounds)
{
    std::vector<std::string> moves;
    for (int i = 0; i < rounds; ++i)
        moves = with(moves, {"g1f3", "g8f6", "f3g1", "f6g8"});
    return moves;
}

struct RefusalCase
{
    const char* name;
    std::vector<std::string> moves;
    // The refused move's place, none when every move is played.
    std::optional<std::size_t> refused;
    bool isAfterEnd = false;
};

void PrintTo(const RefusalCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}
}

class ReplayRefusalTest : public ::testing::TestWithParam<RefusalCase>
{
};

TEST_P(ReplayRefusalTest, NamesTheRefusedMoveAndLeavesTheGameAsItWas)
{
    const RefusalCase& c = GetParam();
    ScriptedGame game;
    const std::optional<ChessGame::Refusal> refusal = game.m_game.replay(parseMoves(c.moves), recorded);
    ASSERT_EQ(refusal.has_value(), c.refused.has_value());
    if (!refusal) {
        EXPECT_EQ(writeMoves(game.m_game.getMoves()), c.moves);
        return;
    }
    EXPECT_EQ(refusal->m_index, *c.refused);
    EXPECT_EQ(refusal->m_state.isOver(), c.isAfterEnd);
    // The position the move met: the moves before it, played.
    ScriptedGame before;
    ASSERT_FALSE(before.m_game.replay(
        parseMoves(std::vector<std::string>(c.moves.begin(), c.moves.begin() + *c.refused)), recorded));
    EXPECT_EQ(describePosition(refusal->m_board), describePosition(before.m_game.m_board));

    EXPECT_TRUE(game.m_game.getMoves().empty());
    EXPECT_TRUE(game.m_game.m_board.getPieces().empty()) << "not even set up";
    EXPECT_TRUE(game.m_renderer.getMoves().empty());
    EXPECT_TRUE(game.m_pWhite->m_heard.empty());
    EXPECT_TRUE(game.m_pBlack->m_heard.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Moves, ReplayRefusalTest,
    ::testing::Values(
        RefusalCase{"allPlayed", italian, std::nullopt},
        RefusalCase{"none", {}, std::nullopt},
        RefusalCase{"illegal", {"e2e4", "e7e5", "e4e5"}, 2},
        RefusalCase{"castlingBothWays", {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5", "e1g1", "g8f6",
                                              "d2d3", "d7d6", "c1g5", "c8g4", "b1c3", "d8d7", "d1d2", "e8c8"},
                    std::nullopt},
        // The king went out and back: castling is refused though the squares are free.
        RefusalCase{"castlingAfterTheKingMoved", with(italian, {"e1f1", "f8c5", "f1e1", "e8g8", "e1g1"}), 10},
        RefusalCase{"enPassantAtOnce", {"e2e4", "a7a6", "e4e5", "d7d5", "e5d6"}, std::nullopt},
        RefusalCase{"enPassantTooLate", {"e2e4", "a7a6", "e4e5", "d7d5", "h2h3", "a6a5", "e5d6"}, 6},
        RefusalCase{"afterMate", {"e2e4", "e7e5", "f1c4", "b8c6", "d1h5", "g8f6", "h5f7", "e8e7"}, 7, true},
        // A recorded game ends at the fifth repetition, not at the third,
        // whose draw its players could have claimed.
        RefusalCase{"pastAThirdRepetition", with(knightRounds(2), {"e2e4"}), std::nullopt},
        RefusalCase{"pastAFourthRepetition", with(knightRounds(3), {"e2e4"}), std::nullopt},
        RefusalCase{"afterTheFifthRepetition", with(knightRounds(4), {"e2e4"}), 16, true}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST(GameReplayTest, ReplayedGamePlaysOnWithItsDrawCounterAndCastlingRights)
{
    // Six half moves since Black's pawn, none of them by a king or a rook.
    ScriptedGame game({"e1g1", "e8g8"});
    ASSERT_FALSE(game.m_game.replay(parseMoves(with(italian, {"b1c3", "f8c5"}))));
    EXPECT_EQ(game.m_game.m_rules.getMoveCounter(), 3.0f);
    game.m_game.run();
    EXPECT_EQ(writeMoves(game.m_game.getMoves()).back(), "e8g8") << "both sides still castle";
    EXPECT_EQ(game.m_game.m_rules.getMoveCounter(), 4.0f);
}

TEST(GameReplayTest, RecordedGameEndsAfterSeventyFiveMovesNotFifty)
{
    // Black's king and White's king each make a quiet move.
    const struct
    {
        int halfMoveClock;
        std::optional<std::size_t> refused;
        bool isOverAfter;
    } cases[] = {{99, std::nullopt, false}, {147, std::nullopt, false}, {148, std::nullopt, true}, {149, 1u, true}};
    for (const auto& c : cases) {
        ScriptedGame game({}, Black);
        game.m_game.setStartPosition(
            startOf("4k3/8/8/8/8/8/4P3/4K3 b - - " + std::to_string(c.halfMoveClock) + " 60"));
        std::vector<ChessMove> moves = {parseMove("e8d7", Black), parseMove("e1d1", White)};
        const std::optional<ChessGame::Refusal> refusal = game.m_game.replay(moves, recorded);
        ASSERT_EQ(refusal.has_value(), c.refused.has_value()) << c.halfMoveClock;
        if (refusal) {
            EXPECT_EQ(refusal->m_index, *c.refused);
            EXPECT_EQ(refusal->m_state.m_end, GameEnd::FiftyMoves);
        } else {
            EXPECT_EQ(game.m_game.getState().isOver(), c.isOverAfter) << c.halfMoveClock;
        }
    }
}

// Play that goes on from a recorded game is judged as any game played
// here: a position already seen twice that comes again, or a move that
// leaves fifty moves without pawn move or capture, ends it at once.
TEST(GameReplayTest, PlayGoingOnFromARecordedGameEndsAtTheNextClaimableDraw)
{
    ScriptedGame repeated({"g1f3", "g8f6"});
    ASSERT_FALSE(repeated.m_game.replay(parseMoves(knightRounds(2)), recorded));
    EXPECT_FALSE(repeated.m_game.getState().isOver()) << "the start position stands a third time";
    repeated.m_game.run();
    EXPECT_EQ(repeated.m_game.getMoves().size(), 9u) << "Nf3 stands a third time: Black does not reply";
    EXPECT_EQ(repeated.m_game.getState().m_end, GameEnd::Repetition);

    ScriptedGame quiet({"d7e7"}, Black);
    quiet.m_game.setStartPosition(startOf("4k3/8/8/8/8/8/4P3/4K3 b - - 99 60"));
    ASSERT_FALSE(quiet.m_game.replay({parseMove("e8d7", Black), parseMove("e1d1", White)}, recorded));
    EXPECT_FALSE(quiet.m_game.getState().isOver());
    quiet.m_game.run();
    EXPECT_EQ(quiet.m_game.getState().m_end, GameEnd::FiftyMoves);
    EXPECT_EQ(quiet.m_game.getMoves().size(), 3u);
}

TEST(GameReplayTest, PlayersHearReplayedMovesAsSuchAndLaterMovesAsPlayed)
{
    ChessGame game;
    auto* pWhite = new ListeningControler;
    auto* pBlack = new ListeningControler;
    game.addControler(pWhite);
    game.addControler(pBlack);
    ASSERT_FALSE(game.replay(parseMoves({"e2e4", "e7e5"})));
    ASSERT_FALSE(game.replay(parseMoves({"g1f3"}))) << "more moves on top";
    for (const ListeningControler* pSide : {pWhite, pBlack}) {
        EXPECT_EQ(pSide->m_replayed, (std::vector<std::string>{"e2e4", "e7e5", "g1f3"}));
        EXPECT_TRUE(pSide->m_played.empty());
    }
}

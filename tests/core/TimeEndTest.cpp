// A game that ends because the side to move ran out of time: who wins, and
// the flag against a move arriving at the same moment.

#include "Game/Game.h"
#include "Game/Rules/ChessRules.h"
#include "Game/TimeEnd.h"
#include "ScriptedControler.h"
#include "TestSupport.h"
#include "WaitingControler.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>

TEST(TimeEndTest, TheOtherSideWinsUnlessItHasOnlyItsKing)
{
    struct Case
    {
        const char* what;
        const char* fen; // the side to move is the one out of time
        int winner;
    };
    const Case cases[] = {
        {"White out of time at the start", startFen, Black},
        {"Black out of time with a pawn against a queen", "4k3/8/8/8/8/8/4P3/3QK3 b - - 0 1", White},
        {"Black has only its king: a draw", "4k3/8/8/8/8/8/4P3/3QK3 w - - 0 1", -1},
        {"White has only its king: a draw", "4k3/p7/8/8/8/8/8/4K3 b - - 0 1", -1},
        {"a lone pawn can still mate", "4k3/p7/8/8/8/8/8/4K3 w - - 0 1", Black},
        {"a lone knight can still mate", "4k3/8/8/8/8/8/8/1N2K3 b - - 0 1", White},
        {"bare kings", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", -1},
    };
    for (const Case& c : cases) {
        const FenPosition position = positionOf(c.fen);
        GameState current;
        current.m_sideToMove = position.m_sideToMove;
        current.m_isCheck = true;
        const GameState state = getStateOnTime(position.m_board, current);
        EXPECT_EQ(state.m_end, GameEnd::Time) << c.what;
        EXPECT_EQ(state.m_winner, c.winner) << c.what;
        EXPECT_EQ(state.isDraw(), c.winner == -1) << c.what;
        EXPECT_EQ(state.m_sideToMove, position.m_sideToMove) << c.what;
        EXPECT_TRUE(state.m_isCheck) << c.what;
    }
}

namespace
{
// The chess rules with a moment of our choosing between a move's arrival
// and its acceptance, where another thread's flag can fall.
class RulesWithPause : public ChessRules
{
public:
    bool isValidMove(const ChessBoard& board, ChessMove& move) const override
    {
        if (m_pause)
            m_pause(move);
        return ChessRules::isValidMove(board, move);
    }

    std::function<void(const ChessMove&)> m_pause;
};

struct Outcome
{
    bool isFinished;
    GameState state;
    std::size_t movesHeard;
};

template <class Rules>
Outcome play(Game<ChessBoard, Rules>& game, const ScriptedSides& sides)
{
    const bool isFinished = game.run();
    return {isFinished, game.getState(), sides.m_pWhite->m_heard.size()};
}
}

TEST(TimeEndTest, AFlagWhileTheSideThinksEndsTheGame)
{
    ChessGame game;
    int asks = 0;
    bool isEnded = false;
    // The third ask is White's second move, after 1. e4 e5.
    const ScriptedSides sides = addScriptedSides(game, {"e2e4", "e7e5", "g1f3", "b8c6"}, White, [&] {
        if (++asks == 3)
            isEnded = game.endOnTime(White);
    });
    const Outcome outcome = play(game, sides);
    EXPECT_TRUE(isEnded);
    EXPECT_TRUE(outcome.isFinished);
    EXPECT_EQ(outcome.state.m_end, GameEnd::Time);
    EXPECT_EQ(outcome.state.m_winner, Black);
    EXPECT_EQ(outcome.state.m_sideToMove, White);
    // The move White had chosen too late is not played.
    EXPECT_EQ(outcome.movesHeard, 2u);
    EXPECT_TRUE(sides.m_pBlack->isStopped());
}

// As the window does it: from its own thread, while the game thread waits
// for the side out of time.
TEST(TimeEndTest, AFlagFromAnotherThreadEndsTheWaitingGame)
{
    ChessGame game;
    auto* pWhite = new WaitingControler();
    game.addControler(pWhite);
    game.addControler(new ScriptedControler());
    std::future<bool> isFinished = std::async(std::launch::async, [&game] { return game.run(); });
    pWhite->waitUntilAsked();
    EXPECT_FALSE(game.endOnTime(Black));
    EXPECT_TRUE(game.endOnTime(White));
    EXPECT_FALSE(game.endOnTime(White));
    ASSERT_EQ(isFinished.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(isFinished.get());
    const GameState state = game.getState();
    EXPECT_EQ(state.m_end, GameEnd::Time);
    EXPECT_EQ(state.m_winner, Black);
    EXPECT_TRUE(game.hasWinner());
}

TEST(TimeEndTest, AFlagOfTheSideNotToMoveCameTooLate)
{
    ChessGame game;
    int asks = 0;
    bool isEnded = true;
    bool isEndedTwice = true;
    // Fool's mate: Black's flag news arrives once Black has moved.
    const ScriptedSides sides = addScriptedSides(game, {"f2f3", "e7e5", "g2g4", "d8h4"}, White, [&] {
        if (++asks == 3)
            isEnded = game.endOnTime(Black);
    });
    const Outcome outcome = play(game, sides);
    EXPECT_FALSE(isEnded);
    EXPECT_EQ(outcome.state.m_end, GameEnd::Checkmate);
    EXPECT_EQ(outcome.state.m_winner, Black);
    // Nor does a flag change a finished game.
    isEndedTwice = game.endOnTime(White);
    EXPECT_FALSE(isEndedTwice);
    EXPECT_EQ(game.getState().m_end, GameEnd::Checkmate);
}

TEST(TimeEndTest, AMoveTheFlagOvertakesIsNotPlayed)
{
    Game<ChessBoard, RulesWithPause> game;
    auto* pWhite = new ScriptedControler({"e2e4", "g1f3"});
    auto* pBlack = new ScriptedControler({"e7e5"});
    game.addControler(pWhite);
    game.addControler(pBlack);
    // White's second move has left the player but is not on the board yet
    // when the flag falls.
    game.m_rules.m_pause = [&](const ChessMove& move) {
        if (move.m_start == square("g1"))
            game.endOnTime(White);
    };
    const bool isFinished = game.run();
    EXPECT_TRUE(isFinished);
    const GameState state = game.getState();
    EXPECT_EQ(state.m_end, GameEnd::Time);
    EXPECT_EQ(state.m_winner, Black);
    EXPECT_EQ(pBlack->m_heard.size(), 2u);
    EXPECT_EQ(placementOf(game.m_board), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR");
}

// The state after a move: whose turn, check, and which end comes first.

#include "Game/Rules/ChessRules.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{
const char* const foolsMate = "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3";
const char* const stalemate = "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1";
const char* const rookCheck = "R3k3/8/8/8/8/8/8/4K3 b - - 0 1";

// Four full moves in which Black's knight goes out, back and out again.
History blackShuffles()
{
    History history;
    const char* const white[] = {"a2a3", "b2b3", "c2c3", "d2d3"};
    const char* const black[] = {"a7a6", "g8f6", "f6g8", "g8f6"};
    for (int i = 0; i < 4; ++i) {
        history.add(moveOf(white[i], White));
        history.add(moveOf(black[i], Black));
    }
    return history;
}

struct StateCase
{
    const char* what;
    const char* fen; // the side to move of the FEN has not moved yet
    float moveCounter;
    bool hasShuffle;
    GameState expected;
    bool isDrawRule; // what isDraw says, mate or not
};
}

TEST(GameStateTest, EndsAndTheirOrder)
{
    const StateCase cases[] = {
        {"nothing", startFen, 0, false, stateOf(White, false), false},
        {"one half move short of fifty", startFen, 49.5f, false, stateOf(White, false), false},
        {"check only", rookCheck, 0, false, stateOf(Black, true), false},
        {"checkmate", foolsMate, 0, false, stateOf(White, true, GameEnd::Checkmate, Black), false},
        {"checkmate on the fiftieth move", foolsMate, 50, false, stateOf(White, true, GameEnd::Checkmate, Black),
         true},
        {"checkmate completing a shuffle", foolsMate, 0, true, stateOf(White, true, GameEnd::Checkmate, Black),
         true},
        {"stalemate", stalemate, 0, false, stateOf(Black, false, GameEnd::Stalemate), true},
        {"stalemate on the fiftieth move", stalemate, 50, true, stateOf(Black, false, GameEnd::Stalemate), true},
        {"fifty moves", startFen, 50, false, stateOf(White, false, GameEnd::FiftyMoves), true},
        {"fifty moves in check", rookCheck, 50, false, stateOf(Black, true, GameEnd::FiftyMoves), true},
        {"fifty moves completing a shuffle", startFen, 50, true, stateOf(White, false, GameEnd::FiftyMoves), true},
        {"repetition", startFen, 0, true, stateOf(White, false, GameEnd::Repetition), true},
        {"repetition in check", rookCheck, 0, true, stateOf(Black, true, GameEnd::Repetition), true},
    };
    for (const StateCase& c : cases) {
        const FenPosition position = positionOf(c.fen);
        const int mover = 1 - position.m_sideToMove;
        ChessRules rules;
        rules.setMoveCounter(c.moveCounter);
        const History history = c.hasShuffle ? blackShuffles() : History();
        const GameState state = rules.getState(position.m_board, history, mover);
        EXPECT_EQ(state, c.expected) << c.what;
        EXPECT_EQ(rules.isDraw(position.m_board, history, mover), c.isDrawRule) << c.what;
        EXPECT_EQ(rules.isVictory(position.m_board, mover), c.expected.m_end == GameEnd::Checkmate) << c.what;
    }
}

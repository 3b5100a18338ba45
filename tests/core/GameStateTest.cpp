// The state after a move: whose turn, check, and which end comes first.

#include "Game/Rules/ChessRules.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{
// White is to move and already mated: the queen on h4 reaches e1 through the empty squares g3 and
// f2.
const char* const foolsMate = "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3";
// The king on h8 is not attacked, but the queen covers g8, g7 and h7.
const char* const stalemate = "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1";
// The rook on a8 checks along the last rank, and the king can still step to the seventh, so this
// is check without mate.
const char* const rookCheck = "R3k3/8/8/8/8/8/8/4K3 b - - 0 1";
const char* const bareKings = "8/8/4k3/8/8/3K4/8/8 b - - 0 1";
// King and bishop cannot mate, and here they also leave the king on h8 no square, so two kinds of
// draw apply at once.
const char* const deadStalemate = "7k/5K2/6B1/8/8/8/8/8 b - - 0 1";

// The rules have seen the position twice before, with no pawn move or
// capture since: it stands for the third time.
void recordThrice(ChessRules& rules, const FenPosition& position)
{
    // Two half moves make a counter of 1. The test replaces it afterwards with the case's own
    // value.
    rules.setMoveCounter(1.0f);
    for (int i = 0; i < 3; ++i)
        rules.recordPosition(position.m_board, position.m_sideToMove);
}

// One position with the counter and repetition it is reached with. The expected state and
// isDrawRule are kept apart because they may disagree: a mate on the fiftieth move is a win in the
// state, yet isDraw still answers true.
struct StateCase
{
    const char* what;
    const char* fen; // the side to move of the FEN has not moved yet
    float moveCounter;
    bool isThirdTime;
    GameState expected;
    bool isDrawRule; // what isDraw says, mate or not
};
}

TEST(GameStateTest, EndsAndTheirOrder)
{
    // Where several ends apply, the cases fix which one is reported: checkmate or stalemate first,
    // then insufficient material, then fifty moves, then repetition. Check is reported beside a
    // draw, not instead of it.
    const StateCase cases[] = {
        {"nothing", startFen, 0, false, stateOf(White, false), false},
        {"one half move short of fifty", startFen, 49.5f, false, stateOf(White, false), false},
        {"check only", rookCheck, 0, false, stateOf(Black, true), false},
        {"checkmate", foolsMate, 0, false, stateOf(White, true, GameEnd::Checkmate, Black), false},
        {"checkmate on the fiftieth move", foolsMate, 50, false, stateOf(White, true, GameEnd::Checkmate, Black),
         true},
        {"checkmate standing a third time", foolsMate, 0, true, stateOf(White, true, GameEnd::Checkmate, Black),
         true},
        {"stalemate", stalemate, 0, false, stateOf(Black, false, GameEnd::Stalemate), true},
        {"stalemate on the fiftieth move", stalemate, 50, true, stateOf(Black, false, GameEnd::Stalemate), true},
        {"fifty moves", startFen, 50, false, stateOf(White, false, GameEnd::FiftyMoves), true},
        {"fifty moves in check", rookCheck, 50, false, stateOf(Black, true, GameEnd::FiftyMoves), true},
        {"fifty moves on a third repetition", startFen, 50, true, stateOf(White, false, GameEnd::FiftyMoves), true},
        {"repetition", startFen, 0, true, stateOf(White, false, GameEnd::Repetition), true},
        {"repetition in check", rookCheck, 0, true, stateOf(Black, true, GameEnd::Repetition), true},
        {"dead position", bareKings, 0, false, stateOf(Black, false, GameEnd::InsufficientMaterial), true},
        {"dead position on the fiftieth move, a third time", bareKings, 50, true,
         stateOf(Black, false, GameEnd::InsufficientMaterial), true},
        {"stalemate in a dead position", deadStalemate, 0, false, stateOf(Black, false, GameEnd::Stalemate), true},
    };
    for (const StateCase& c : cases) {
        const FenPosition position = positionOf(c.fen);
        // The rules are asked about the player who has just moved, so the colour is swapped: with
        // White to move in the mate position, Black is the mover and the winner.
        const int mover = 1 - position.m_sideToMove;
        // A new object for each case, so that positions recorded for one do not count as
        // repetitions in the next.
        ChessRules rules;
        // This must come before the case's counter is set, because recordThrice() sets the counter
        // itself.
        if (c.isThirdTime)
            recordThrice(rules, position);
        rules.setMoveCounter(c.moveCounter);
        const History history;
        const GameState state = rules.getState(position.m_board, history, mover);
        EXPECT_EQ(state, c.expected) << c.what;
        EXPECT_EQ(rules.isDraw(position.m_board, history, mover), c.isDrawRule) << c.what;
        EXPECT_EQ(rules.isVictory(position.m_board, mover), c.expected.m_end == GameEnd::Checkmate) << c.what;
    }
}

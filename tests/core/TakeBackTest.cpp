// How far Take Back goes, for each kind of game and each way a game stands.

#include "TestSupport.h"

#include "Game/TakeBack.h"

#include <gtest/gtest.h>

namespace
{
// A row gives who plays each side and how the game stands, and expects the number of half moves to
// take back.
struct Case
{
    const char* name;
    // Indexed by color, White first.
    std::array<bool, 2> isPerson;
    // The moves played, White's first; only their count and sides matter.
    int played;
    GameEnd end = GameEnd::None;
    std::size_t expected;
};

// Colors alternate from White. The same two knight moves come again and again, so the list is not
// a game that could be played.
std::vector<ChessMove> movesOf(int count)
{
    std::vector<ChessMove> moves;
    for (int i = 0; i < count; ++i)
        moves.push_back(moveOf(i % 2 == 0 ? "g1f3" : "g8f6", i % 2));
    return moves;
}

// An even count leaves White to move. On mate the winner is the side that just moved: after 6
// moves White is mated and Black, 1 - 0, has won.
GameState stateAfter(int played, GameEnd end)
{
    GameState state;
    state.m_sideToMove = played % 2;
    state.m_end = end;
    if (end == GameEnd::Checkmate)
        state.m_winner = 1 - played % 2;
    return state;
}

constexpr std::array<bool, 2> people{true, true};
constexpr std::array<bool, 2> personAsWhite{true, false};
constexpr std::array<bool, 2> personAsBlack{false, true};
constexpr std::array<bool, 2> engines{false, false};
}

// With the person as White, 4 moves played means the engine has answered, so its reply and the
// person's move both go: 2. After 3 the engine is still thinking and only the person's move goes:
// 1. As Black with 1 move played, the person has no move to take back, so the count is 0. Between
// two people it is just the last move.
TEST(TakeBackTest, GoesBackToThePersonsLastTurn)
{
    const Case cases[] = {
        {"people, no move yet", people, 0, GameEnd::None, 0},
        {"people, White's move", people, 1, GameEnd::None, 1},
        {"people, Black's move", people, 6, GameEnd::None, 1},
        {"engine's reply with the person's move", personAsWhite, 4, GameEnd::None, 2},
        {"while the engine thinks", personAsWhite, 3, GameEnd::None, 1},
        {"person as Black, engine's reply too", personAsBlack, 5, GameEnd::None, 2},
        {"person as Black, engine thinking", personAsBlack, 4, GameEnd::None, 1},
        {"person as Black before the first move", personAsBlack, 1, GameEnd::None, 0},
        {"engine on both sides", engines, 7, GameEnd::None, 0},
        {"engines on both sides at the start", engines, 0, GameEnd::None, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TakeBack(c.isPerson).countMoves(movesOf(c.played), stateAfter(c.played, c.end)), c.expected)
            << c.name;
}

// After 6 moves with the person as White, the engine has just mated, and 2 moves go back to the
// person's choice. After 7 the person gave the mate, so nothing is taken back. Repetition and the
// fifty moves give 0 even when the engine made the last move.
TEST(TakeBackTest, AfterTheEndOnlyWhenTheEngineMatedOrStalematedThePerson)
{
    const Case cases[] = {
        {"engine mated the person", personAsWhite, 6, GameEnd::Checkmate, 2},
        {"engine stalemated the person", personAsBlack, 9, GameEnd::Stalemate, 2},
        {"the person mated the engine", personAsWhite, 7, GameEnd::Checkmate, 0},
        {"the person stalemated the engine", personAsBlack, 8, GameEnd::Stalemate, 0},
        {"engine's move repeated the position", personAsWhite, 8, GameEnd::Repetition, 0},
        {"engine's move ended the fifty moves", personAsBlack, 101, GameEnd::FiftyMoves, 0},
        {"between people, mate", people, 4, GameEnd::Checkmate, 0},
        {"between people, stalemate", people, 9, GameEnd::Stalemate, 0},
        {"engines, mate", engines, 4, GameEnd::Checkmate, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TakeBack(c.isPerson).countMoves(movesOf(c.played), stateAfter(c.played, c.end)), c.expected)
            << c.name;
}

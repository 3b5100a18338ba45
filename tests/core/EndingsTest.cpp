// Every way a game ends by a move, played from the start or a set position
// through the game loop, replayed as a record, and typed into the console
// program; and the ends no move brings: resignation and agreement.

#include "Game/MoveText.h"
#include "Game/Rules/ChessRules.h"
#include "PipedProcess.h"
#include "ScriptedControler.h"
#include "TestSupport.h"
#include "WaitingControler.h"

#include <gtest/gtest.h>

#include <future>
#include <sstream>

namespace
{
struct EndingCase
{
    const char* name;
    // Empty for the standard position.
    const char* fen;
    // In the order played; the game must end on the last, not before.
    std::string moves;
    // None: the game goes on after the last move.
    GameEnd end;
    int winner = -1;
};

void PrintTo(const EndingCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

std::vector<std::string> wordsOf(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

int firstToMove(const EndingCase& c)
{
    return *c.fen ? positionOf(c.fen).m_sideToMove : White;
}

const EndingCase endingCases[] = {
    // The knights go out and back while the pawns move: no position comes twice.
    {"knightShuffleWithPawnMoves", "", "g1f3 e7e5 f3g1 d7d5 g1f3 c7c5 f3g1 b7b5", GameEnd::None},
    // The kings walk a triangle: the position after 2... Ke7 comes back on
    // moves 5 and 8, Black's last.
    {"kingsTriangle", "", "e2e4 e7e5 e1e2 e8e7 e2f3 e7f6 f3e3 f6e6 e3e2 e6e7 e2f3 e7f6 f3e3 f6e6 e3e2 e6e7",
     GameEnd::Repetition},
    {"startPositionThrice", "", "g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8", GameEnd::Repetition},
    // The start comes back by other knights' moves each time.
    {"startByOtherRoutes", "", "g1f3 g8f6 b1c3 b8c6 f3g1 f6g8 c3b1 c6b8 b1c3 b8c6 g1f3 g8f6 c3b1 c6b8 f3g1 f6g8",
     GameEnd::Repetition},
    // No black pawn can take e4 en passant: the position after 1. e4 is the
    // one after 3. Ng1 and 5. Ng1.
    {"enPassantOnlyApparent", "", "e2e4 g8f6 g1f3 f6g8 f3g1 g8f6 g1f3 f6g8 f3g1", GameEnd::Repetition},
    // The d4 pawn may take e4 en passant just after 1. e4: that position is
    // not the one the kings come back to, which repeats first on move 10.
    {"enPassantPossible", "4k3/8/8/8/3p4/8/4P3/4K3 w - - 0 1",
     "e2e4 e8d8 e1d1 d8e8 d1e1 e8d8 e1d1 d8e8 d1e1 e8d8", GameEnd::Repetition},
    // The capture en passant would open the rook's line to Black's king: it
    // is not possible, so the position after 1. e4 counts.
    {"enPassantPinned", "8/8/8/8/k2p3R/8/4P3/4K3 w - - 0 1", "e2e4 a4a3 e1d1 a3a4 d1e1 a4a3 e1d1 a3a4 d1e1",
     GameEnd::Repetition},
    // The rook's trip to g1 and back costs White its king-side castling: the
    // start position the knights come back to on move 4 is another one; the
    // position after the rook's return comes back with 5. Nf3 and 7. Nf3.
    {"castlingRightLost", "", "g1f3 g8f6 h1g1 f6g8 g1h1 g8f6 f3g1 f6g8 g1f3 g8f6 f3g1 f6g8 g1f3",
     GameEnd::Repetition},
    {"fiftyMovesFromASetPosition", "4k3/8/8/8/8/8/4P3/4K3 b - - 99 60", "e8d8", GameEnd::FiftyMoves},
    {"foolsMate", "", "f2f3 e7e5 g2g4 d8h4", GameEnd::Checkmate, Black},
    {"stalemate", "7k/5Q2/8/6K1/8/8/8/8 w - - 0 1", "g5g6", GameEnd::Stalemate},
    {"bareKingsAfterACapture", "8/8/4k3/8/3r4/3K4/8/8 w - - 0 1", "d3d4", GameEnd::InsufficientMaterial},
    {"kingAndBishop", "8/8/4k3/8/3r4/3KB3/8/8 w - - 0 1", "d3d4", GameEnd::InsufficientMaterial},
    {"kingAndKnight", "8/8/4k3/8/3r4/3KN3/8/8 w - - 0 1", "d3d4", GameEnd::InsufficientMaterial},
    {"bishopsOnDarkSquares", "8/8/4k3/8/3r4/3KB3/7b/2B5 w - - 0 1", "d3d4", GameEnd::InsufficientMaterial},
    {"bishopsOnBothColours", "8/8/4k3/8/3r4/3KB3/7b/1B6 w - - 0 1", "d3d4", GameEnd::None},
    {"twoKnights", "8/8/4k3/8/3r4/3KN3/8/6N1 w - - 0 1", "d3d4", GameEnd::None},
    {"knightPromotion", "3rk3/2P5/8/8/8/8/8/4K3 w - - 0 1", "c7d8n", GameEnd::InsufficientMaterial},
    {"queenPromotion", "3rk3/2P5/8/8/8/8/8/K7 w - - 0 1", "c7d8q", GameEnd::None},
    {"deadFromTheStart", "8/8/4k3/8/8/3KB3/8/8 b - - 0 1", "", GameEnd::InsufficientMaterial},
};

std::string nameOf(const ::testing::TestParamInfo<EndingCase>& info)
{
    return info.param.name;
}

class EndingTest : public ::testing::TestWithParam<EndingCase>
{
};

// Through the game loop: every move is played and the game ends there.
TEST_P(EndingTest, PlayedGameEndsOnItsLastMove)
{
    const EndingCase& c = GetParam();
    const std::vector<std::string> moves = wordsOf(c.moves);
    ChessGame game;
    addScriptedSides(game, moves, firstToMove(c));
    if (*c.fen)
        game.setStartPosition(positionOf(c.fen));
    const bool isFinished = game.run();

    EXPECT_EQ(game.getMoves().size(), moves.size()) << "the moves the game accepted";
    EXPECT_EQ(isFinished, c.end != GameEnd::None);
    const GameState state = game.getState();
    EXPECT_EQ(state.m_end, c.end);
    EXPECT_EQ(state.m_winner, c.winner);
}

// As a record: every move replayed (an end before the last would refuse
// the moves after it) and the end reached.
TEST_P(EndingTest, ReplayedGameEndsOnItsLastMove)
{
    const EndingCase& c = GetParam();
    std::vector<ChessMove> moves;
    int side = firstToMove(c);
    for (const std::string& text : wordsOf(c.moves)) {
        moves.push_back(parseMove(text, side));
        side = 1 - side;
    }
    ChessGame game;
    game.addControler(new ScriptedControler());
    game.addControler(new ScriptedControler());
    if (*c.fen)
        game.setStartPosition(positionOf(c.fen));
    const std::optional<ChessGame::Refusal> refusal = game.replay(moves);
    ASSERT_FALSE(refusal) << "refused move " << refusal->m_index;
    EXPECT_EQ(game.getState().m_end, c.end);
    EXPECT_EQ(game.getState().m_winner, c.winner);
}

// Typed into the console program: every move accepted, then its verdict.
TEST_P(EndingTest, ConsoleGameEndsOnItsLastMove)
{
    const EndingCase& c = GetParam();
    std::vector<std::string> command = {CONSOLE_PATH};
    if (*c.fen)
        command.insert(command.end(), {"--fen", c.fen});
    PipedProcess console(command);
    const std::vector<std::string> moves = wordsOf(c.moves);
    for (const std::string& move : moves)
        console.send(move);
    console.closeInput();

    std::size_t accepted = 0;
    std::vector<std::string> verdicts;
    while (const std::optional<std::string> line = console.readLine()) {
        if (line->find("Move accepted") != std::string::npos)
            ++accepted;
        if (*line == "Draw !" || *line == "White wins the game" || *line == "Black wins the game")
            verdicts.push_back(*line);
    }
    EXPECT_EQ(console.waitForExit(5s), std::optional<int>(0));
    EXPECT_EQ(accepted, moves.size());
    const std::vector<std::string> expected = c.end == GameEnd::None ? std::vector<std::string>{}
                                            : c.winner == White      ? std::vector<std::string>{"White wins the game"}
                                            : c.winner == Black      ? std::vector<std::string>{"Black wins the game"}
                                                                     : std::vector<std::string>{"Draw !"};
    EXPECT_EQ(verdicts, expected);
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingTest, ::testing::ValuesIn(endingCases), nameOf);
}

TEST(DeadPositionTest, OnlyKingsWithOneMinorPieceOrBishopsOfOneColour)
{
    const struct
    {
        const char* fen;
        bool isDead;
    } cases[] = {
        {"8/8/4k3/8/8/3K4/8/8 w - - 0 1", true},
        {"8/8/4k3/8/8/3K4/8/5b2 w - - 0 1", true},
        {"8/8/4k3/8/8/3K4/8/5n2 w - - 0 1", true},
        {"8/8/4k3/8/8/3K4/8/2b2B2 w - - 0 1", false},
        {"8/8/4k3/8/8/3K4/8/2B2b2 w - - 0 1", false},
        {"5b2/4b3/4k3/8/8/3K4/8/2B5 w - - 0 1", true},
        {"5b2/8/4k3/8/8/3K4/8/2BB4 w - - 0 1", false},
        {"8/8/4k3/8/8/3K4/8/2N2b2 w - - 0 1", false},
        {"8/8/4k3/8/8/3K4/8/2N2n2 w - - 0 1", false},
        {"8/8/4k3/8/8/3K4/8/2N2N2 w - - 0 1", false},
        {"8/8/4k3/8/8/3K4/7p/8 w - - 0 1", false},
        {"8/8/4k3/8/8/3K4/8/7R w - - 0 1", false},
        {"8/8/4k3/8/8/3K4/8/7q w - - 0 1", false},
    };
    const ChessRules rules;
    for (const auto& c : cases)
        EXPECT_EQ(rules.isDeadPosition(positionOf(c.fen).m_board), c.isDead) << c.fen;
}

namespace
{
// A game whose White thinks until the game ends, run on its own thread as
// the window runs it.
class WaitingGame
{
public:
    WaitingGame()
    {
        m_pWhite = new WaitingControler();
        m_game.addControler(m_pWhite);
        m_game.addControler(new ScriptedControler());
        m_isFinished = std::async(std::launch::async, [this] { return m_game.run(); });
        m_pWhite->waitUntilAsked();
    }
    // A test that failed to end the game still ends its thread.
    ~WaitingGame() { m_game.stop(); }
    WaitingGame(const WaitingGame&) = delete;
    WaitingGame& operator=(const WaitingGame&) = delete;
    // True when run() returned true in time.
    bool finishes()
    {
        return m_isFinished.wait_for(std::chrono::seconds(10)) == std::future_status::ready && m_isFinished.get();
    }

    ChessGame m_game;

private:
    WaitingControler* m_pWhite;
    std::future<bool> m_isFinished;
};
}

TEST(EndWithoutMoveTest, EitherSideResignsFromAnotherThread)
{
    for (int side : {White, Black}) {
        WaitingGame game;
        EXPECT_FALSE(game.m_game.resign(2));
        EXPECT_TRUE(game.m_game.resign(side)) << side;
        ASSERT_TRUE(game.finishes()) << side;
        const GameState state = game.m_game.getState();
        EXPECT_EQ(state.m_end, GameEnd::Resignation);
        EXPECT_EQ(state.m_winner, 1 - side);
        EXPECT_EQ(state.m_sideToMove, White);
        EXPECT_FALSE(game.m_game.resign(1 - side)) << "the game is over";
        EXPECT_FALSE(game.m_game.agreeDraw());
        EXPECT_FALSE(game.m_game.endOnTime(White));
        EXPECT_EQ(game.m_game.getState(), state);
    }
}

TEST(EndWithoutMoveTest, AnAgreedDrawFromAnotherThread)
{
    WaitingGame game;
    EXPECT_TRUE(game.m_game.agreeDraw());
    ASSERT_TRUE(game.finishes());
    const GameState state = game.m_game.getState();
    EXPECT_EQ(state.m_end, GameEnd::Agreement);
    EXPECT_TRUE(game.m_game.isDraw());
    EXPECT_FALSE(game.m_game.agreeDraw());
    EXPECT_FALSE(game.m_game.resign(White));
    EXPECT_EQ(game.m_game.getState(), state);
}

TEST(EndWithoutMoveTest, NothingChangesAGameAMoveEnded)
{
    ChessGame game;
    addScriptedSides(game, {"f2f3", "e7e5", "g2g4", "d8h4"});
    ASSERT_TRUE(game.run());
    EXPECT_FALSE(game.resign(Black));
    EXPECT_FALSE(game.agreeDraw());
    EXPECT_EQ(game.getState().m_end, GameEnd::Checkmate);
    EXPECT_EQ(game.getWinner(), Black);
}

// A resignation while the side to move plays: the move chosen is not played.
TEST(EndWithoutMoveTest, AResignationOvertakesTheMoveOnItsWay)
{
    ChessGame game;
    int asks = 0;
    const ScriptedSides sides = addScriptedSides(game, {"e2e4", "e7e5", "g1f3"}, White, [&] {
        if (++asks == 3)
            game.resign(Black);
    });
    EXPECT_TRUE(game.run());
    EXPECT_EQ(game.getState().m_end, GameEnd::Resignation);
    EXPECT_EQ(game.getWinner(), White);
    EXPECT_EQ(game.getMoves().size(), 2u);
    EXPECT_TRUE(sides.m_pBlack->isStopped());
}

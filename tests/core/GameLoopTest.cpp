/*
 * Plays complete chess games through the Game class and checks what its loop does from outside.
 * Scripted controlers feed moves in, and controlers and renderers write what they are asked and
 * told into one shared list of strings, so the order of calls can be compared exactly. The helper
 * play() runs one such game and copies its results into a PlayedGame before the game is destroyed.
 * Further tests use a bare game to check registration, stopping from another thread and null
 * arguments.
 */
#include "Game/Game.h"
#include "Game/MoveText.h"
#include "Game/Rules/ChessRules.h"
#include "TestSupport.h"
#include "WaitingControler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <sstream>

namespace
{
using ChessGame = Game<ChessBoard, ChessRules>;
using Events = std::vector<std::string>;

// A start of {-1, -1} marks a default-constructed move, which has no squares worth printing, so it
// is tested before the move is written. Otherwise the text is the move's own notation, with a
// suffix when its valid flag is off: "e2e4" or "e2e5 refused".
std::string describeMove(const ChessMove& move)
{
    if (move.m_start == Board2D::Coords{-1, -1})
        return "default move";
    std::ostringstream text;
    text << move << (move.m_isValid ? "" : " refused");
    return text.str();
}

// Plays the moves it was given, then stops as a player whose input ended.
class LoggingControler : public Controler<ChessBoard>
{
public:
    // The event list is held by reference and written to even by the destructor, so it must
    // outlive the controler. Tests therefore declare the list before the game.
    LoggingControler(const std::string& name, std::deque<std::string> moves, Events& events)
        : m_name(name), m_moves(std::move(moves)), m_events(events)
    {
    }
    // Logging the deletion makes ownership visible: the game deletes the controlers registered
    // with it, and the tests expect these lines last, White's first.
    ~LoggingControler() override { m_events.push_back(m_name + " deleted"); }

    void notify(const GameMove& move) override { m_events.push_back(m_name + " heard " + describeMove(move)); }
    GameMove getMove() override
    {
        m_events.push_back(m_name + " asked");
        if (m_moves.empty()) {
            // With no moves left, the player stops itself before returning a default move. This is
            // how a script that is too short ends the game with run() returning false instead of
            // being asked forever.
            stop();
            return GameMove();
        }
        const std::string text = m_moves.front();
        m_moves.pop_front();
        // The words "not valid" bypass the parser on purpose: parseMove would print a message of
        // its own for them, and the test that compares the output wants only what the loop prints.
        return text == "not valid" ? GameMove() : parseMove(text, m_color);
    }

private:
    std::string m_name;
    std::deque<std::string> m_moves;
    Events& m_events;
};

// Sees only the moves, as a view that keeps no position of its own.
class LoggingRenderer : public Renderer<ChessBoard>
{
public:
    explicit LoggingRenderer(Events& events) : m_events(events) {}
    void notify(const Move<Coords2D>& move) override { m_events.push_back("view " + describeMove(move)); }
    void drawPieces() override {}
    void drawPiece(const Coords2D&) override {}

private:
    Events& m_events;
};

// Keeps what the game shows it of each attempt: the move, the position as a
// FEN's placement field, and the state.
class PositionRecorder : public Renderer<ChessBoard>
{
public:
    struct Shown
    {
        std::string move;
        std::string placement;
        GameState state;

        // Needed so that EXPECT_EQ can compare whole vectors of Shown.
        bool operator==(const Shown& other) const
        {
            return move == other.move && placement == other.placement && state == other.state;
        }
    };

    // The board is turned into text at once, so that an entry keeps the position of its own
    // attempt while the game plays on.
    void notifyPosition(const GameMove& move, const ChessBoard& board, const GameState& state) override
    {
        m_shown.push_back({describeMove(move), placementOf(board), state});
    }
    void drawPieces() override {}
    void drawPiece(const Coords2D&) override {}

    std::vector<Shown> m_shown;
};

// GoogleTest finds this function through the argument's namespace and uses it to print an entry
// when a comparison fails. It must stay in the same namespace as PositionRecorder.
void PrintTo(const PositionRecorder::Shown& shown, std::ostream* pOut)
{
    *pOut << shown.move << " -> " << shown.placement << ", " << shown.state;
}

// Holds copies of what can only be read while the game exists. The initial winner of -1 is also
// what the game reports when nobody has won.
struct PlayedGame
{
    Events events;
    std::string output;
    bool result = false;
    int winner = -1;
    bool isDraw = false;
    GameState state;
    ChessMove lastMove;
    float moveCounter = 0;
    std::vector<PositionRecorder::Shown> shown;
};

// Runs one game to its end, or until a script runs out. Each deque holds one side's moves in
// order, and a refused move uses up an entry, so a script must also contain the next try.
PlayedGame play(std::deque<std::string> white, std::deque<std::string> black)
{
    PlayedGame played;
    {
        // The inner block destroys the game before the return, so that the "deleted" lines are
        // already in played.events when the caller compares them.
        ChessGame game;
        LoggingRenderer renderer(played.events);
        PositionRecorder recorder;
        game.addControler(new LoggingControler("white", std::move(white), played.events));
        game.addControler(new LoggingControler("black", std::move(black), played.events));
        // Renderers are passed as addresses of local objects and remain the caller's, unlike the
        // controlers, which are created with new and handed over.
        game.addRenderer(&renderer);
        game.addRenderer(&recorder);
        // Only run() is captured, so the output holds what the loop and the rules print and
        // nothing from setting up.
        testing::internal::CaptureStdout();
        played.result = game.run();
        played.output = testing::internal::GetCapturedStdout();
        played.winner = game.getWinner();
        played.isDraw = game.isDraw();
        played.state = game.getState();
        played.lastMove = game.getLastMove();
        played.moveCounter = game.m_rules.getMoveCounter();
        played.shown = recorder.m_shown;
    }
    return played;
}
}

// One controler is missing, so run() must give up before it touches the board or calls anybody.
TEST(GameLoopTest, RefusesToStartWithoutTwoControlers)
{
    Events events;
    ChessGame game;
    LoggingRenderer renderer(events);
    game.addRenderer(&renderer);
    game.addControler(new LoggingControler("white", {"e2e4"}, events));
    EXPECT_FALSE(game.run());
    EXPECT_TRUE(game.m_board.getPieces().empty()) << "the board is not set up";
    // This is compared while the game still lives. Once it is destroyed, the list also receives
    // "white deleted".
    EXPECT_EQ(events, Events{}) << "nobody was asked or told anything";
}

TEST(GameLoopTest, FoolsMateInOrder)
{
    const PlayedGame played = play({"f2f3", "g2g4"}, {"e7e5", "d8h4"});
    EXPECT_TRUE(played.result);
    EXPECT_EQ(played.winner, Black);
    EXPECT_FALSE(played.isDraw);
    // The text before "Move accepted" has no line break of its own, so each accepted move fills
    // exactly one line.
    EXPECT_EQ(played.output,
              "Legal move : 1Move accepted\nLegal move : 1Move accepted\n"
              "Legal move : 1Move accepted\nLegal move : 1Move accepted\n");
    // The view gets a default move before the first question. After that each accepted move goes
    // to both controlers, the one who played it included, and then to the view. Nobody is asked
    // after d8h4, because mate ends the loop.
    const Events expected = {
        "view default move",
        "white asked", "white heard f2f3", "black heard f2f3", "view f2f3",
        "black asked", "white heard e7e5", "black heard e7e5", "view e7e5",
        "white asked", "white heard g2g4", "black heard g2g4", "view g2g4",
        "black asked", "white heard d8h4", "black heard d8h4", "view d8h4",
        "white deleted", "black deleted",
    };
    EXPECT_EQ(played.events, expected);
}

TEST(GameLoopTest, RefusedAndInvalidMovesAreAskedAgainFromTheSamePlayer)
{
    const PlayedGame played = play({"e2e5", "not valid", "e2e4"}, {});
    EXPECT_FALSE(played.result) << "Black's input ended, so the game stopped unfinished";
    // The digit does not tell whether the rules take the move: e2e5 prints 1 and is refused
    // afterwards, while the default move prints 0. Only "Move accepted" marks success.
    EXPECT_EQ(played.output, "Legal move : 1Legal move : 0Legal move : 1Move accepted\n");
    // A refused attempt is shown to the view but not to the controlers, and the turn stays with
    // White until e2e4 is accepted.
    const Events expected = {
        "view default move",
        "white asked", "view e2e5 refused",
        "white asked", "view default move",
        "white asked", "white heard e2e4", "black heard e2e4", "view e2e4",
        "black asked",
        "white deleted", "black deleted",
    };
    EXPECT_EQ(played.events, expected);
}

TEST(GameLoopTest, RefusalMessagesOfTheRulesFollowOnTheSameLine)
{
    // White tries to move a black pawn, which makes the rules print a reason.
    const PlayedGame played = play({"e7e5", "e2e4"}, {});
    // Searching backwards from position 0 can only match at the very start, so this tests a prefix
    // and leaves the rest of the output open.
    EXPECT_EQ(played.output.rfind(
                  "Legal move : 1Fail since the move does not have the color of the piece, or the start position is "
                  "pointing not a piece\nLegal move : 1Move accepted\n",
                  0),
              0u)
        << played.output;
}

TEST(GameLoopTest, StalemateEndsTheGameInADraw)
{
    // Sam Loyd's ten-move stalemate.
    const PlayedGame played = play({"e2e3", "d1h5", "h5a5", "h2h4", "a5c7", "c7d7", "d7b7", "b7b8", "b8c8", "c8e6"},
                                   {"a7a5", "a8a6", "h7h5", "a6h6", "f7f6", "e8f7", "d8d3", "d3h7", "f7g6"});
    // True means that the game reached an end, not that somebody won: a draw counts, while a
    // player who stops does not.
    EXPECT_TRUE(played.result);
    EXPECT_TRUE(played.isDraw);
    EXPECT_EQ(played.winner, -1);
}

TEST(GameLoopTest, RenderersSeeThePositionAndStateOfEveryAttempt)
{
    // Both sides get one impossible move, e2e5 and e8e6. After the second one Black's script is
    // empty, so the game stops with Black still to move and in check from the queen on h5.
    const PlayedGame played = play({"e2e5", "e2e4", "d1h5"}, {"f7f5", "e8e6"});
    const char* const start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";
    const char* const check = "rnbqkbnr/ppppp1pp/8/5p1Q/4P3/8/PPPP1PPP/RNB1KBNR";
    // A refused attempt repeats the placement and state of the entry before it. The default move
    // comes first, with the pieces already set up. The request that finds Black's script empty
    // adds no entry.
    const std::vector<PositionRecorder::Shown> expected = {
        {"default move", start, stateOf(White, false)},
        {"e2e5 refused", start, stateOf(White, false)},
        {"e2e4", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR", stateOf(Black, false)},
        {"f7f5", "rnbqkbnr/ppppp1pp/8/5p2/4P3/8/PPPP1PPP/RNBQKBNR", stateOf(White, false)},
        {"d1h5", check, stateOf(Black, true)},
        {"e8e6 refused", check, stateOf(Black, true)},
    };
    EXPECT_EQ(played.shown, expected);
    EXPECT_EQ(played.state, stateOf(Black, true));
    EXPECT_EQ(describeMove(played.lastMove), "d1h5") << "the last accepted move, not the last attempt";
}

// The getters must answer sensibly before run() has been called.
TEST(GameLoopTest, NothingPlayedYet)
{
    ChessGame game;
    EXPECT_EQ(game.getState(), stateOf(White, false));
    EXPECT_EQ(describeMove(game.getLastMove()), "default move");
    EXPECT_FALSE(game.getLastMove().m_isValid);
}

// Mate wins even when the mating move also completes a draw rule.
TEST(GameLoopTest, MateOutranksADrawOnTheSameMove)
{
    // After the pawns, the knights go round ten and six squares, never back
    // and forth, until the queen mates on the hundredth half move without
    // a pawn move or a capture. The rounds come back together only after
    // thirty full moves, so no position stands a third time.
    std::deque<std::string> white = {"f2f3", "g2g4"};
    std::deque<std::string> black = {"e7e5", "h7h6"};
    const char* const whiteRound[] = {"b1c3", "c3e4", "e4c5", "c5e6", "e6d4",
                                      "d4b3", "b3a5", "a5c4", "c4a3", "a3b1"};
    const char* const blackRound[] = {"b8c6", "c6e7", "e7d5", "d5b4", "b4a6", "a6b8"};
    // Fifty moves are five full rounds of ten, so the knight is back on b1 when the queen mates
    // and White stands as in the fool's mate.
    for (int i = 0; i < 50; ++i)
        white.push_back(whiteRound[i % 10]);
    // Forty-nine knight moves leave the queen to make Black's fiftieth. Counting from h7h6, the
    // last pawn move, that is 50 + 49 + 1 = 100 half moves.
    for (int i = 0; i < 49; ++i)
        black.push_back(blackRound[i % 6]);
    black.push_back("d8h4");

    struct Case
    {
        const char* what;
        std::deque<std::string> white;
        std::deque<std::string> black;
        float moveCounter;
    };
    // The counter goes up by 0.5 for each half move. In the first case White's f2f3 resets it, so
    // the mating queen move leaves 0.5. White moves a pawn every turn there, so no position
    // repeats although the queen returns to h4. In the second case a hundred half moves give 50.
    const Case cases[] = {
        {"the queen's shuffle", {"a2a3", "a3a4", "g2g4", "b2b3", "f2f3"}, {"e7e5", "d8e7", "e7h4", "h4e7", "e7h4"},
         0.5f},
        {"the fiftieth move", white, black, 50.0f},
    };
    for (const Case& c : cases) {
        const PlayedGame played = play(c.white, c.black);
        EXPECT_TRUE(played.result) << c.what;
        // Exact comparison is fine here, since halves of this size are represented exactly in a
        // float.
        EXPECT_EQ(played.moveCounter, c.moveCounter) << c.what;
        EXPECT_EQ(played.winner, Black) << c.what;
        EXPECT_FALSE(played.isDraw) << c.what;
        const GameState mate = stateOf(White, true, GameEnd::Checkmate, Black);
        EXPECT_EQ(played.state, mate) << c.what;
        // Calling back() on an empty vector is undefined, so the test must stop here if nothing
        // was shown.
        ASSERT_FALSE(played.shown.empty());
        EXPECT_EQ(played.shown.back().move, c.black.back()) << c.what;
        EXPECT_EQ(played.shown.back().state, mate) << c.what;
    }
}

TEST(GameLoopTest, AThirdControlerIsNotRegistered)
{
    Events events;
    ChessGame game;
    auto* pWhite = new LoggingControler("white", {}, events);
    auto* pBlack = new LoggingControler("black", {}, events);
    auto* pThird = new LoggingControler("third", {}, events);
    game.addControler(pWhite);
    game.addControler(pBlack);
    game.addControler(pThird);
    EXPECT_EQ(pWhite->getColor(), White);
    EXPECT_EQ(pBlack->getColor(), Black);
    // A colour of -1 means that the controler was never given a side.
    EXPECT_EQ(pThird->getColor(), -1);
    // The game did not take this one over, so the test has to delete it. The other two are deleted
    // by the game.
    delete pThird;
}

TEST(GameLoopTest, StopReturnsPromptlyFromAWaitingPlayer)
{
    ChessGame game;
    auto* pWhite = new WaitingControler;
    game.addControler(pWhite);
    game.addControler(new WaitingControler);
    testing::internal::CaptureStdout();
    // The explicit launch policy forces a second thread. With the default policy the call may be
    // deferred until get(), and waitUntilAsked() below would then wait for a game that never
    // starts.
    std::future<bool> result = std::async(std::launch::async, [&game] { return game.run(); });
    // Makes sure that the loop is really inside the player's getMove() before it is stopped. The
    // clock is read after this, so starting the thread is not counted.
    pWhite->waitUntilAsked();
    const auto before = std::chrono::steady_clock::now();
    game.stop();
    // The two seconds keep a hanging game from blocking get() below, while the next line sets the
    // real limit of half a second.
    ASSERT_EQ(result.wait_for(std::chrono::seconds(2)), std::future_status::ready);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500));
    EXPECT_FALSE(result.get());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "a stopped game plays no move";
    EXPECT_FALSE(game.hasWinner());
}

// Each EXPECT_DEATH runs its call in a child process, so the same game serves both. The pattern is
// the parameter's name as it appears in the assertion's message. GoogleTest runs suites whose name
// ends in DeathTest first, which puts this one ahead of the test that starts a thread.
TEST(GameLoopDeathTest, NullControlerOrRendererFailsItsAssertion)
{
    ChessGame game;
    EXPECT_DEATH(game.addControler(nullptr), "pControler");
    EXPECT_DEATH(game.addRenderer(nullptr), "pListener");
}

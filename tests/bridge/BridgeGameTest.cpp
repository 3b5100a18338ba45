// The bridge with the real GNU Chess (Debian's gnuchess package): moves in
// and out as the engine player exchanges them, the end of a game, and how the
// bridge and the engine end together.

#include "BoardTracker.h"
#include "BridgeProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// The real engine, found as in a game (the PATH, then /usr/games), thinking
// briefly, or for `moveTimeMs` when a search must still run.
BridgeProcess::Environment withGnuChess(const char* moveTimeMs = "20")
{
    return {{"SIXTYFOUR_GNUCHESS", std::nullopt}, {"SIXTYFOUR_MOVE_TIME_MS", moveTimeMs}};
}

// GNU Chess as the bridge's child, once the bridge has started it.
pid_t engineOf(const BridgeProcess& bridge)
{
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    while (std::chrono::steady_clock::now() < deadline) {
        const std::vector<pid_t> children = bridge.children();
        if (children.size() == 1)
            return children.front();
        std::this_thread::sleep_for(5ms);
    }
    ADD_FAILURE() << "the bridge did not start exactly one engine process";
    return -1;
}

// Sends moves while the engine plays neither side.
void sendForced(BridgeProcess& bridge, const std::vector<std::string>& moves)
{
    bridge.send("force");
    for (const std::string& move : moves)
        bridge.send(move);
}

// A game GNU Chess played against itself at 10 ms a move, cut where its rook
// ending first reached the position it then kept repeating, and finished with
// both rooks exchanged: bare kings, White to move. GNU Chess races through its
// iterations here and, searching by time alone, aborts (an assertion on its
// own output buffer) in one search in twenty to four in five, by our runs.
const char* const kGameToBareKings =
    "d2d4 g8f6 c2c4 e7e6 g1f3 f8b4 b1d2 d7d5 a2a3 b4d6 c4c5 d6e7 e2e3 e8g8 f1d3 b7b6 f3e5 b6c5 e1g1 "
    "c5c4 d3c2 b8d7 d1f3 c8a6 e5c6 d8e8 f1e1 d7b6 c6e7 e8e7 e3e4 g7g6 e4d5 a6b7 f3e2 b7d5 d2f3 d5f3 "
    "e2f3 b6d5 c1g5 a8b8 a1b1 f8d8 e1e5 d8d6 c2e4 h7h6 g5h6 b8b3 f3e2 f6e4 e2e4 d5f6 e4a8 e7d8 a8d8 "
    "d6d8 h6g5 g8g7 e5c5 d8d4 g5f6 g7f6 g1f1 b3b7 f1e2 e6e5 c5c6 f6f5 f2f3 d4h4 h2h3 f7f6 e2d2 a7a5 "
    "c6c5 a5a4 d2c2 h4d4 c5a5 b7b6 b1g1 c4c3 b2c3 d4c4 c2d3 c4h4 a5c5 b6b3 c5c7 b3a3 c7d7 f5e6 d7d8 "
    "a3a2 d8b8 a4a3 g1b1 a2g2 b1b6 e6f5 b8f8 f5g5 f8f6 g5h6 b6a6 a3a2 f6f8 h6g5 f8g8 g5f4 g8f8 f4g3 "
    "a6g6 g3h3 g6a6 g2f2 f8g8 f2f3 d3c2 f3f2 c2b3 h4h7 g8b8 e5e4 a6a2 e4e3 a2a1 h3g4 b8g8 g4f4 g8f8 "
    "f4e4 f8e8 e4f3 e8f8 f3g3 f8g8 g3h2 c3c4 e3e2 a1e1 h7d7 b3c2 d7e7 c2d2 e7e5 c4c5 e5c5 e1e2 f2e2 "
    "d2e2 c5e5 e2d2 e5e6 g8h8 h2g2 d2c1 g2f3 c1b1 e6e2 h8e8 f3f2 e8e2 f2e2";

std::vector<std::string> wordsOf(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

void expectCleanQuit(BridgeProcess& bridge)
{
    bridge.send("quit");
    EXPECT_EQ(bridge.waitForExit(2s), 0);
    EXPECT_TRUE(noChildLeft());
}

} // namespace

TEST(BridgeWithGnuChess, OpensTheGameAfterWhiteAndGo)
{
    BridgeProcess bridge(withGnuChess());
    bridge.send("white");
    bridge.send("go");
    const std::string move = bridge.readMove();
    EXPECT_EQ(BoardTracker().problemWith(move), "");
    expectCleanQuit(bridge);
}

TEST(BridgeWithGnuChess, AnswersWhitesFirstMoveWithABlackMove)
{
    for (const char* first : {"e2e4", "d2d4", "c2c4", "g1f3", "b2b3"}) {
        BridgeProcess bridge(withGnuChess());
        BoardTracker board;
        board.play(first);
        bridge.send(first);
        const std::string reply = bridge.readMove();
        EXPECT_EQ(board.problemWith(reply), "") << "after " << first;
        expectCleanQuit(bridge);
    }
}

// Two bridges play each other as the engine player would connect them: every
// move one writes is given to the other. A bridge that dropped or garbled a
// move would make its engine answer a different position, which the tracker
// notices as a piece that is not where the move says.
TEST(BridgeWithGnuChess, TwoBridgesPlayAnOpeningAgainstEachOther)
{
    BridgeProcess white(withGnuChess());
    BridgeProcess black(withGnuChess());
    BoardTracker board;
    white.send("white");
    white.send("go");
    for (int ply = 0; ply < 16; ++ply) {
        BridgeProcess& mover = board.whiteToMove() ? white : black;
        BridgeProcess& other = board.whiteToMove() ? black : white;
        const std::string move = mover.readMove();
        const std::string problem = board.problemWith(move);
        ASSERT_EQ(problem, "") << "ply " << ply + 1;
        board.play(move);
        other.send(move);
    }
    // The last move sent makes White think again; let it answer, then stop both.
    EXPECT_EQ(board.problemWith(white.readMove()), "");
    white.send("quit");
    black.send("quit");
    EXPECT_EQ(white.waitForExit(2s), 0);
    EXPECT_EQ(black.waitForExit(2s), 0);
    EXPECT_TRUE(noChildLeft());
}

// Where GNU Chess by itself crashes, the bridge plays on: "go" hands the
// engine the side to move each time, so it moves both kings in turn, each
// search as in a game, at the tests' move time and at the window's.
TEST(BridgeWithGnuChess, PlaysBareKingsWhereGnuChessAborts)
{
    const std::vector<std::string> game = wordsOf(kGameToBareKings);
    for (const char* moveTimeMs : {"10", "1000"}) {
        BridgeProcess bridge(withGnuChess(moveTimeMs));
        BoardTracker board;
        for (const std::string& move : game) {
            ASSERT_EQ(board.problemWith(move), "") << move;
            board.play(move);
        }
        sendForced(bridge, game);
        for (int search = 1; search <= 12; ++search) {
            bridge.send("go");
            const std::string move = bridge.readMove();
            ASSERT_EQ(board.problemWith(move), "") << moveTimeMs << " ms, search " << search;
            board.play(move);
        }
        expectCleanQuit(bridge);
    }
}

TEST(BridgeWithGnuChess, PromotesWithALowercaseLetter)
{
    // 1.a4 b5 2.axb5 a6 3.bxa6 Bb7 4.axb7 Nc6: White's pawn on b7 takes the
    // rook on a8 or moves to b8, and must become a piece either way.
    const std::vector<std::string> moves = {"a2a4", "b7b5", "a4b5", "a7a6",
                                            "b5a6", "c8b7", "a6b7", "b8c6"};
    BridgeProcess bridge(withGnuChess("100"));
    BoardTracker board;
    for (const std::string& move : moves)
        board.play(move);
    sendForced(bridge, moves);
    bridge.send("go");
    const std::string move = bridge.readMove();
    EXPECT_EQ(board.problemWith(move), "");
    EXPECT_EQ(move.size(), 5u) << move;
    EXPECT_EQ(move.substr(0, 2), "b7") << move;
    expectCleanQuit(bridge);
}

TEST(BridgeWithGnuChess, SaysWhenTheEngineHasNoMove)
{
    struct Case { const char* name; std::vector<std::string> moves; };
    const Case cases[] = {
        {"fool's mate, the engine is White and mated", {"f2f3", "e7e5", "g2g4", "d8h4"}},
        {"Loyd's stalemate, the engine is Black",
         {"e2e3", "a7a5", "d1h5", "a8a6", "h5a5", "h7h5", "h2h4", "a6h6", "a5c7", "f7f6",
          "c7d7", "e8f7", "d7b7", "d8d3", "b7b8", "d3h7", "b8c8", "f7g6", "c8e6"}},
    };
    for (const Case& c : cases) {
        BridgeProcess bridge(withGnuChess());
        sendForced(bridge, c.moves);
        bridge.send("go");
        EXPECT_EQ(bridge.readLine(), kNoMoveLine) << c.name;
        EXPECT_EQ(bridge.readLine(200ms), std::nullopt) << c.name;
        expectCleanQuit(bridge);
    }
}

// "quit" or the end of input, while idle or in the middle of a long search:
// the bridge ends at once with 0 and GNU Chess is gone with it.
TEST(BridgeWithGnuChess, StopsPromptlyAndTakesGnuChessAlong)
{
    struct Case { const char* name; bool searching; bool byQuitLine; };
    const Case cases[] = {
        {"quit while idle", false, true},
        {"end of input while idle", false, false},
        {"quit while searching", true, true},
        {"end of input while searching", true, false},
    };
    for (const Case& c : cases) {
        // A 20 s search: ending within 1.5 s shows the search was cut short.
        BridgeProcess bridge(withGnuChess("20000"));
        const pid_t engine = engineOf(bridge);
        if (c.searching) {
            // Out of the opening book, so GNU Chess really thinks.
            sendForced(bridge, {"g2g4", "a7a5", "f2f3", "h7h6"});
            bridge.send("go");
            ASSERT_EQ(bridge.readLine(300ms), std::nullopt) << c.name << ": no search was running";
        }
        const auto stopAt = std::chrono::steady_clock::now();
        if (c.byQuitLine)
            bridge.send("quit");
        else
            bridge.closeInput();
        EXPECT_EQ(bridge.waitForExit(1500ms), 0) << c.name;
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - stopAt);
        EXPECT_FALSE(processExists(engine)) << c.name;
        EXPECT_TRUE(noChildLeft()) << c.name;
        RecordProperty(std::string(c.name) + " ms", static_cast<int>(took.count()));
    }
}

TEST(BridgeWithGnuChess, KilledBridgeTakesGnuChessAlong)
{
    BridgeProcess bridge(withGnuChess());
    bridge.send("white");
    bridge.send("go");
    bridge.readMove();
    const pid_t engine = engineOf(bridge);
    bridge.kill(SIGKILL);
    EXPECT_EQ(bridge.waitForExit(2s), 128 + SIGKILL);
    // The orphaned engine comes to us (the subreaper) and must die at once.
    EXPECT_TRUE(waitForAdoptedChild(engine, 2s)) << "GNU Chess outlived the killed bridge";
    EXPECT_TRUE(noChildLeft());
}

TEST(BridgeWithGnuChess, ReportsWhenGnuChessDies)
{
    BridgeProcess bridge(withGnuChess());
    bridge.send("white");
    bridge.send("go");
    bridge.readMove();
    ::kill(engineOf(bridge), SIGKILL);
    EXPECT_EQ(bridge.readLine(2s), "Error (engine): GNU Chess stopped unexpectedly (killed by signal 9: Killed)");
    EXPECT_EQ(bridge.waitForExit(2s), 1);
    EXPECT_TRUE(noChildLeft());
}

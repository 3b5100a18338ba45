// The bridge playing an xboard engine: the lines it writes for a search,
// those it reads back, and a whole dialogue with fake-xboard-engine.sh,
// which also fails the handshake in each way an engine can.

#include "BridgeProcess.h"
#include "ScratchFolder.h"
#include "XboardEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The path comes from a macro that the build must define. As a std::string it can stand both in
// the argument lists of the fixture and in the table of the options test.
const std::string kFakeXboard = FAKE_XBOARD_ENGINE_PATH;

} // namespace

TEST(XboardEngineTest, ReadsTheMoveOfItsAnswer)
{
    struct Case { const char* line; std::optional<std::string> move; };
    const Case cases[] = {
        {"move e7e5", "e7e5"},
        {"move e7e8Q", "e7e8q"},
        {"My move is: g8f6", "g8f6"},
        {"move", std::nullopt},
        {"move Nf6", std::nullopt},
        {"moves e7e5", std::nullopt},
        {"My move is e7e5", std::nullopt},
        {"1 35 12 1034 e7e5 g1f3", std::nullopt},
        {"resign", std::nullopt},
        {"0-1 {White resigns}", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(XboardEngine::parseMove(c.line), c.move) << c.line;
    // Castling as Phalanx writes it: the king's move of the side moving.
    struct Castling { const char* line; Side mover; std::optional<std::string> move; };
    const Castling castlings[] = {
        {"move O-O", Side::White, "e1g1"},
        {"move O-O-O", Side::White, "e1c1"},
        {"move O-O", Side::Black, "e8g8"},
        {"move 0-0-0", Side::Black, "e8c8"},
        {"My move is: O-O", Side::Black, "e8g8"},
        {"move O-O-O-O", Side::White, std::nullopt},
        {"move o-o", Side::White, std::nullopt},
        {"O-O", Side::White, std::nullopt},
        {"move e1g1", Side::White, "e1g1"},
    };
    for (const Castling& c : castlings)
        EXPECT_EQ(XboardEngine::parseMove(c.line, c.mover), c.move) << c.line;
    EXPECT_EQ(XboardEngine::parseMove("move O-O"), std::nullopt);
    EXPECT_TRUE(XboardEngine::isRefusal("Illegal move: e2e5"));
    EXPECT_TRUE(XboardEngine::isRefusal("Illegal move (no matching move): e2e5"));
    EXPECT_TRUE(XboardEngine::isRefusal("Error (illegal move): e2e5"));
    EXPECT_TRUE(XboardEngine::isRefusal("Illegal move: usermove e2e5"));
    // Phalanx's way of refusing a command it does not know.
    EXPECT_FALSE(XboardEngine::isRefusal("Illegal move: sd 1"));
    EXPECT_FALSE(XboardEngine::isRefusal("Illegal move"));
    EXPECT_FALSE(XboardEngine::isRefusal("Error (unknown command): easy"));
    EXPECT_FALSE(XboardEngine::isRefusal("move e7e5"));
}

TEST(XboardEngineTest, ReadsTheEvaluationOfItsThinking)
{
    struct Case { const char* line; std::optional<std::string> evaluation; };
    const Case cases[] = {
        {"9 35 120 123456 e7e5 g1f3", "depth 9 score cp 35 pv e7e5 g1f3"},
        {"12 -140 310 9000000 e7e8Q", "depth 12 score cp -140 pv e7e8q"},
        {"5. 20 3 800 d7d5", "depth 5 score cp 20 pv d7d5"},
        {"7& 0 10 900", "depth 7 score cp 0"},
        {"14 100003 50 60000 d1d8 e8d8 a1a8", "depth 14 score mate 3 pv d1d8 e8d8 a1a8"},
        {"14 -100002 50 60000 e8f8", "depth 14 score mate -2 pv e8f8"},
        // Moves in algebraic notation are no line the game reads; the score is.
        {"10 55 200 70000 Nf3 Nc6", "depth 10 score cp 55"},
        {"10 55 200 70000 e2e4 1. ... Nc6", "depth 10 score cp 55 pv e2e4"},
        {"9 35 120", std::nullopt},
        {"move e7e5", std::nullopt},
        {"Illegal move: sd 1", std::nullopt},
        {"feature done=1", std::nullopt},
        {"e7e5 35 120 1234", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<EngineEvaluation> evaluation = XboardEngine::parseThinking(c.line);
        EXPECT_EQ(evaluation ? std::optional<std::string>(writeEngineEvaluation(*evaluation)) : std::nullopt,
                  c.evaluation)
            << c.line;
    }
}

// Each search starts from "new" and replays the game, so the engine's own idea of the game never
// has to be trusted. "force" must come before the moves, or the engine would start answering them.
// The "usermove" prefix is used only when the engine's feature line asked for it; a default
// XboardFeatures gives bare moves.
TEST(XboardEngineTest, PlaysTheWholeGameToItBeforeEachSearch)
{
    XboardFeatures withUsermove;
    withUsermove.readLine("feature usermove=1 setboard=1");
    GameRecord game;
    game.addMove("e2e4");
    game.addMove("e7e5");
    EXPECT_EQ(XboardEngine::gameLines(game, withUsermove),
              (std::vector<std::string>{"new", "force", "usermove e2e4", "usermove e7e5"}));
    EXPECT_EQ(XboardEngine::gameLines(game, XboardFeatures()), (std::vector<std::string>{"new", "force", "e2e4", "e7e5"}));
    // The set position goes in after "force" and before the moves, since the moves count from it.
    // Here Black is to move, so the first move recorded is Black's e8d8.
    GameRecord set;
    ASSERT_TRUE(set.setStart("4k3/8/8/8/8/8/4P3/4K3 b - - 0 30"));
    set.addMove("e8d8");
    EXPECT_EQ(XboardEngine::gameLines(set, withUsermove),
              (std::vector<std::string>{"new", "force", "setboard 4k3/8/8/8/8/8/4P3/4K3 b - - 0 30", "usermove e8d8"}));
}

TEST(XboardEngineTest, TellsTheLimitsOfASearch)
{
    using std::chrono::milliseconds;
    // "st" takes whole seconds and the time is rounded up: 20 ms gives 1, 1000 ms still 1, and
    // 1001 ms gives 2. Rounding down would turn the 20 ms of these tests into "st 0".
    EXPECT_EQ(XboardEngine::moveTimeLine(milliseconds(20)), "st 1");
    EXPECT_EQ(XboardEngine::moveTimeLine(milliseconds(1000)), "st 1");
    EXPECT_EQ(XboardEngine::moveTimeLine(milliseconds(1001)), "st 2");
    // "time" is the clock of the side asked for and "otim" the other one's, both in hundredths of
    // a second: 61500 ms becomes 6150. The base of "level" is that side's remaining time rounded
    // up to whole minutes, so 61.5 s gives 2 and 59 s gives 1. The increment is in seconds, 2000
    // ms giving 2.
    SearchClock clock;
    clock.whiteTime = milliseconds(61500);
    clock.blackTime = milliseconds(59000);
    clock.whiteIncrement = milliseconds(2000);
    clock.blackIncrement = milliseconds(2000);
    EXPECT_EQ(XboardEngine::clockLines(clock, Side::White),
              (std::vector<std::string>{"level 0 2 2", "time 6150", "otim 5900"}));
    EXPECT_EQ(XboardEngine::clockLines(clock, Side::Black),
              (std::vector<std::string>{"level 0 1 2", "time 5900", "otim 6150"}));
    // With 0.3 s left the base still rounds up to one minute, while "time 30" carries the real
    // remainder.
    clock.blackTime = milliseconds(300);
    clock.blackIncrement = milliseconds(0);
    EXPECT_EQ(XboardEngine::clockLines(clock, Side::Black),
              (std::vector<std::string>{"level 0 1 0", "time 30", "otim 6150"}));
}

// Runs a real bridge process against the fake engine. The environment tells the fake how to behave
// and where to log what it receives, and the tests then compare that log with the expected lines.
class BridgeWithXboardEngine : public ::testing::Test
{
protected:
    // Starts from settings that suit every case and lays the changes over them by name, so a case
    // lists only what differs. The two FAKE_XBOARD settings stand here without a value, so that a
    // case which leaves them out gets the fake's ordinary behaviour.
    BridgeProcess::Environment environment(const BridgeProcess::Environment& changes = {}) const
    {
        BridgeProcess::Environment result = {
            {"SIXTYFOUR_MOVE_TIME_MS", "20"},
            {"FAKE_ENGINE_LOG", m_folder.path("engine.log")},
            {"FAKE_XBOARD_HANDSHAKE", std::nullopt},
            {"FAKE_XBOARD_ON_GO", std::nullopt},
        };
        for (const auto& [name, value] : changes)
            result[name] = value;
        return result;
    }

    // Level 10 is the default because it adds no "sd" line: the expected searches then hold only
    // the time limit.
    static std::vector<std::string> arguments(const std::string& level = "10")
    {
        return {"--engine", kFakeXboard, "--protocol", "xboard", "--level", level};
    }

    std::vector<std::string> engineLog() const { return m_folder.lines("engine.log"); }

    // One folder serves all cases of a test, so a loop that reads the log must remove the old one
    // before each bridge starts.
    ScratchFolder m_folder;
};

TEST_F(BridgeWithXboardEngine, SpeaksXboardToTheEngine)
{
    BridgeProcess bridge(environment(), arguments());
    bridge.send("force");
    bridge.send("e2e4");
    bridge.send("go");
    EXPECT_EQ(bridge.readMove(), "e7e5");
    bridge.send("g1f3");
    EXPECT_EQ(bridge.readMove(), "e7e5"); // the fake always says the same
    bridge.send("quit");
    EXPECT_EQ(bridge.waitForExit(2s), 0);
    EXPECT_TRUE(noChildLeft());
    // Each feature is answered; SAN is refused, as moves go as squares.
    const std::vector<std::string> expected = {
        "xboard", "protover 2", "accepted myname", "accepted usermove", "accepted setboard", "rejected san",
        "accepted done", "easy", "post",
        "new", "force", "usermove e2e4", "st 1", "go",
        "new", "force", "usermove e2e4", "usermove e7e5", "usermove g1f3", "st 1", "go",
        "quit"};
    EXPECT_EQ(engineLog(), expected);
}

// Its last thinking line before the move is told as the evaluation of
// the move, as a UCI engine's is; a search without one tells none. Castling
// written as Phalanx writes it is the king's move.
TEST_F(BridgeWithXboardEngine, ReadsItsAnswerAndItsThinking)
{
    struct Case
    {
        const char* name;
        std::string answer;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"thinking", "4 12 5 300 e7e6\n6 -35 20 5000 e7e5 g1f3\nmove e7e5",
         {"Evaluation: depth 6 score cp -35 pv e7e5 g1f3", "My move is: e7e5"}},
        {"a mate", "3 100002 5 300 e7e5\nmove e7e5", {"Evaluation: depth 3 score mate 2 pv e7e5", "My move is: e7e5"}},
        {"no thinking", "move e7e5", {"My move is: e7e5"}},
        // Black to move, as Phalanx writes castling.
        {"castling", "move O-O", {"My move is: e8g8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BridgeProcess bridge(environment({{"FAKE_XBOARD_ON_GO", c.answer}}), arguments());
        bridge.send("force");
        bridge.send("e2e4");
        bridge.send("go");
        for (const std::string& line : c.told)
            EXPECT_EQ(bridge.readLine(), line);
        bridge.send("quit");
        EXPECT_EQ(bridge.waitForExit(2s), 0);
        // Nothing more came, the thinking lines least of all.
        EXPECT_EQ(bridge.readLine(), std::nullopt);
    }
}

// Levels limit the depth with "sd" and the time with "st"; the clocks go
// as "level", "time" and "otim"; a move taken back is only a shorter game.
TEST_F(BridgeWithXboardEngine, PlaysAtLevelsOnClocksAndAfterTakeBack)
{
    struct Case
    {
        // "lines" go to the bridge as the player would send them; "search" is what the engine must
        // receive from "new" up to its "go".
        const char* name;
        std::string level;
        std::vector<std::string> lines;
        std::vector<std::string> search;
    };
    // Level 1 adds "sd 1", level 9 adds "sd 14", and level 10 sets no depth. On a clock the three
    // clock lines take the place of "st".
    const Case cases[] = {
        {"level 1", "1", {"white", "go"}, {"new", "force", "st 1", "sd 1", "go"}},
        {"level 9", "9", {"white", "go"}, {"new", "force", "st 1", "sd 14", "go"}},
        {"on a clock", "10", {"level 0 1 0", "time 6000", "otim 5900", "white", "go"},
         {"new", "force", "level 0 1 0", "time 6000", "otim 5900", "go"}},
        {"from a set position", "10", {"force", "setboard 4k3/8/8/8/8/8/4P3/4K3 b - - 0 30", "go"},
         {"new", "force", "setboard 4k3/8/8/8/8/8/4P3/4K3 b - - 0 30", "st 1", "go"}},
        // The player takes back by replaying the shorter game after "force";
        // the standard start needs no "setboard".
        {"after a take-back", "10",
         {"force", "e2e4", "e7e5", "g1f3", "setboard rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2e4", "go"},
         {"new", "force", "usermove e2e4", "st 1", "go"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(m_folder.path("engine.log"));
        BridgeProcess bridge(environment(), arguments(c.level));
        for (const std::string& line : c.lines)
            bridge.send(line);
        EXPECT_EQ(bridge.readMove(), "e7e5");
        bridge.send("quit");
        EXPECT_EQ(bridge.waitForExit(2s), 0);
        // The part compared starts at the first "new", which skips the handshake, and leaves out
        // the last line, the "quit" sent above. This works because each case asks for just one
        // search.
        const std::vector<std::string> log = engineLog();
        const auto first = std::find(log.begin(), log.end(), "new");
        // Must stop the test here: without a "new" the range built below would run backwards.
        ASSERT_NE(first, log.end());
        EXPECT_EQ(std::vector<std::string>(first, log.end() - 1), c.search);
    }
}

// The handshake as engines get it right and wrong: one slow to list its
// features or forgetting "done" plays; one silent, dying or refusing our
// moves is reported in one line, and the bridge exits with 1.
// An engine that thinks on past its move time is told to move now ("?").
TEST_F(BridgeWithXboardEngine, TellsAnEngineThatOverrunsItsMoveTimeToMoveNow)
{
    BridgeProcess bridge(environment({{"FAKE_XBOARD_ON_GO", "until-stop"}}), arguments());
    bridge.send("force");
    bridge.send("e2e4");
    bridge.send("go");
    EXPECT_EQ(bridge.readLine(4s), "My move is: e7e5");
    bridge.send("quit");
    EXPECT_EQ(bridge.waitForExit(2s), 0);
    const std::vector<std::string> log = engineLog();
    const auto go = std::find(log.begin(), log.end(), "go");
    ASSERT_NE(go, log.end());
    EXPECT_EQ(std::vector<std::string>(go + 1, log.end()), (std::vector<std::string>{"?", "quit"}));
}

TEST_F(BridgeWithXboardEngine, ReportsAnEngineThatFails)
{
    struct Case
    {
        const char* name;
        BridgeProcess::Environment changes;
        std::chrono::milliseconds within;
        std::string answer; // a move, or the failure
    };
    const std::string name = "fake-xboard-engine.sh";
    const Case cases[] = {
        {"slow, after done=0", {{"FAKE_XBOARD_HANDSHAKE", "slow"}}, 5s, "e7e5"},
        {"features without done", {{"FAKE_XBOARD_HANDSHAKE", "nodone"}}, 5s, "e7e5"},
        {"dies in the handshake", {{"FAKE_XBOARD_HANDSHAKE", "dies"}}, 2s,
         "Error (engine): " + name + " stopped unexpectedly (exit code 4)"},
        {"refuses a move", {{"FAKE_XBOARD_ON_GO", "Illegal move: e2e4"}}, 2s,
         "Error (engine): " + name + " refused the game: Illegal move: e2e4"},
        {"silent", {{"FAKE_XBOARD_HANDSHAKE", "silent"}}, 12s,
         "Error (engine): " + name + " did not answer \"protover 2\" within 10 seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BridgeProcess bridge(environment(c.changes), arguments());
        bridge.send("force");
        bridge.send("e2e4");
        bridge.send("go");
        const std::string line = bridge.readLine(c.within).value_or("(no line)");
        if (c.answer.size() == 4) {
            EXPECT_EQ(line, "My move is: " + c.answer);
            bridge.send("quit");
            EXPECT_EQ(bridge.waitForExit(2s), 0);
        } else {
            EXPECT_EQ(line, c.answer);
            EXPECT_EQ(bridge.waitForExit(2s), 1);
        }
        EXPECT_TRUE(noChildLeft());
    }
}

// The person's option settings reach the engine once its handshake is done,
// before anything else, in either protocol.
TEST_F(BridgeWithXboardEngine, SendsTheOptionsAfterTheHandshake)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> arguments;
        // The last line of the handshake in the engine's log, and below it the line that must
        // follow the two options.
        std::string handshakeEnd;
        std::string next;
    };
    const Case cases[] = {
        {"UCI", {"--engine", FAKE_UCI_ENGINE_PATH, "--setup", "setoption name Hash value 128", "--setup",
                 "setoption name Clear Hash"}, "uci", "isready"},
        {"xboard", {"--engine", kFakeXboard, "--protocol", "xboard", "--setup", "option Hash=128", "--setup",
                    "option Clear Hash"}, "accepted done", "easy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(m_folder.path("engine.log"));
        BridgeProcess bridge(environment(), c.arguments);
        // No game is played: the options must go out even when "quit" is the first thing the
        // bridge hears.
        bridge.send("quit");
        EXPECT_EQ(bridge.waitForExit(2s), 0);
        const std::vector<std::string> log = engineLog();
        const auto end = std::find(log.begin(), log.end(), c.handshakeEnd);
        ASSERT_NE(end, log.end());
        // Counts the handshake line itself plus the three after it, which the next check reads.
        ASSERT_GE(log.end() - end, 4);
        // Each argument list ends in "--setup", first option, "--setup", second option, so the
        // first is third from the end and the second is last. Keep the two options at the end when
        // adding arguments to a case.
        EXPECT_EQ(std::vector<std::string>(end + 1, end + 4),
                  (std::vector<std::string>{c.arguments[c.arguments.size() - 3], c.arguments.back(), c.next}));
    }
}

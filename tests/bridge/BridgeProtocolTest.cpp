// The bridge against a stand-in engine (fake-uci-engine.sh) that records what
// it is told and fails on request: the exact UCI lines, the settings from the
// environment, the ways of saying "no move", and engine failures.

#include "BridgeProcess.h"
#include "GameRecord.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// How the fake engine stops: by exiting with code 3, or aborting as GNU Chess crashes.
const std::string kStoppedLine = "Error (engine): GNU Chess stopped unexpectedly (exit code 3)";
const std::string kCrashedLine = "Error (engine): GNU Chess stopped unexpectedly (killed by signal 6: Aborted)";

// The state letter of /proc/PID/stat: 'T' for a stopped process.
char processState(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t nameEnd = line.rfind(')');
    return nameEnd == std::string::npos || nameEnd + 2 >= line.size() ? '?' : line[nameEnd + 2];
}

// Waits up to a second for the process to reach the state.
bool reachesState(pid_t pid, char state)
{
    for (int i = 0; i < 200 && processState(pid) != state; ++i)
        std::this_thread::sleep_for(5ms);
    return processState(pid) == state;
}

} // namespace

class BridgeWithFakeEngine : public ::testing::Test
{
protected:
    // The fake engine logging to this test's folder, thinking 20 ms a move.
    BridgeProcess::Environment environment(const BridgeProcess::Environment& changes = {}) const
    {
        BridgeProcess::Environment result = {
            {"SIXTYFOUR_GNUCHESS", FAKE_UCI_ENGINE_PATH},
            {"SIXTYFOUR_MOVE_TIME_MS", "20"},
            {"FAKE_ENGINE_LOG", m_folder.path("engine.log")},
            {"FAKE_ENGINE_ON_START", std::nullopt},
            {"FAKE_ENGINE_ON_GO", std::nullopt},
            {"FAKE_ENGINE_CHECK_FD", std::nullopt},
            {"FAKE_ENGINE_CRASHES", std::nullopt},
        };
        for (const auto& [name, value] : changes)
            result[name] = value;
        return result;
    }

    std::vector<std::string> engineLog() const { return m_folder.lines("engine.log"); }

    // What the bridge tells every engine it starts before anything else.
    static std::vector<std::string> handshake()
    {
        std::vector<std::string> lines = {"args=--uci LC_ALL=C", "uci"};
        if (std::filesystem::exists("/usr/share/gnuchess/smallbook.bin"))
            lines.push_back("setoption name BookFile value /usr/share/gnuchess/smallbook.bin");
        lines.push_back("isready");
        return lines;
    }

    static void expectCleanQuit(BridgeProcess& bridge)
    {
        bridge.send("quit");
        EXPECT_EQ(bridge.waitForExit(2s), 0);
        EXPECT_TRUE(noChildLeft());
    }

    ScratchFolder m_folder;
};

TEST_F(BridgeWithFakeEngine, SpeaksUciToTheEngine)
{
    BridgeProcess bridge(environment());
    bridge.send("white");
    bridge.send("go");
    EXPECT_EQ(bridge.readMove(), "e2e4");
    bridge.send("e7e5");
    EXPECT_EQ(bridge.readMove(), "e2e4"); // the fake always says the same
    expectCleanQuit(bridge);

    // Every search is also capped in depth, where GNU Chess would crash.
    std::vector<std::string> expected = handshake();
    for (const char* line : {"position startpos", "go movetime 20 depth 20",
                             "position startpos moves e2e4 e7e5", "go movetime 20 depth 20", "quit"})
        expected.push_back(line);
    EXPECT_EQ(engineLog(), expected);
}

// Before and between searches the engine is stopped, so that one that polls
// its input (GNU Chess does) costs nothing while the person thinks; the next
// line wakes it, and "quit" still ends it.
TEST_F(BridgeWithFakeEngine, PausesTheEngineBetweenSearches)
{
    BridgeProcess bridge(environment());
    std::vector<pid_t> engines;
    for (int i = 0; i < 200 && engines.empty(); ++i) {
        std::this_thread::sleep_for(5ms);
        engines = childrenOf(bridge.pid());
    }
    ASSERT_EQ(engines.size(), 1u);
    EXPECT_TRUE(reachesState(engines[0], 'T')) << "state " << processState(engines[0]);
    bridge.send("white");
    bridge.send("go");
    EXPECT_EQ(bridge.readMove(), "e2e4");
    EXPECT_TRUE(reachesState(engines[0], 'T')) << "state " << processState(engines[0]);
    bridge.send("e7e5");
    EXPECT_EQ(bridge.readMove(), "e2e4");
    EXPECT_TRUE(reachesState(engines[0], 'T')) << "state " << processState(engines[0]);
    expectCleanQuit(bridge);
    EXPECT_EQ(engineLog().back(), "quit");
}

// A program started from a shell that then ends (a launcher, a script that
// leaves it in the background) is left in a process group without a parent
// in its session, and the kernel hangs up the stopped processes of such a
// group: the engine, stopped between searches, must not be one of them.
// Here a session leader of its own starts the bridge as a job and is killed.
TEST_F(BridgeWithFakeEngine, KeepsThePausedEngineWhenItsGroupIsOrphaned)
{
    PipedProcess leader({"/usr/bin/setsid", "/bin/bash", "-c", "set -m; \"$0\" -x & wait", GNUCHESS_BRIDGE_PATH},
                        environment());
    std::vector<pid_t> bridges;
    for (int i = 0; i < 200 && bridges.empty(); ++i) {
        std::this_thread::sleep_for(5ms);
        bridges = childrenOf(leader.pid());
    }
    ASSERT_EQ(bridges.size(), 1u);
    ASSERT_TRUE(leader.send("white"));
    ASSERT_TRUE(leader.send("go"));
    EXPECT_EQ(leader.readLine(2s), "My move is: e2e4");
    const std::vector<pid_t> engines = childrenOf(bridges[0]);
    ASSERT_EQ(engines.size(), 1u);
    ASSERT_TRUE(reachesState(engines[0], 'T')) << "state " << processState(engines[0]);

    leader.kill(SIGTERM);
    ASSERT_EQ(leader.waitForExit(2s), 128 + SIGTERM);
    ASSERT_TRUE(leader.send("e7e5"));
    EXPECT_EQ(leader.readLine(2s), "My move is: e2e4");
    ASSERT_TRUE(leader.send("quit"));
    EXPECT_TRUE(waitForAdoptedChild(bridges[0], 2s));
    EXPECT_TRUE(noChildLeft());
    const std::vector<std::string> log = engineLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "args=--uci LC_ALL=C"), 1) << "the engine was started again";
}

TEST_F(BridgeWithFakeEngine, CarriesPromotionsBothWaysInLowercase)
{
    BridgeProcess bridge(environment({{"FAKE_ENGINE_ON_GO", "bestmove b2b1R"}}));
    bridge.send("force");
    bridge.send("a7a8N"); // the bridge knows no rules: only the text matters here
    bridge.send("go");
    EXPECT_EQ(bridge.readMove(), "b2b1r");
    expectCleanQuit(bridge);
    const std::vector<std::string> log = engineLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "position startpos moves a7a8n"), log.end());
}

// A game that did not start with this engine: its moves are recorded, then
// the engine is given its side, and its first search is the whole game.
TEST_F(BridgeWithFakeEngine, ReplayedMovesReachTheEngineWithItsFirstSearch)
{
    struct Case { const char* name; std::vector<std::string> lines; const char* position; };
    const Case cases[] = {
        {"engine to move", {"force", "e2e4", "e7e5", "g1f3", "go"},
         "position startpos moves e2e4 e7e5 g1f3"},
        {"engine as Black, White to move", {"force", "e2e4", "e7e5", "playother", "g1f3"},
         "position startpos moves e2e4 e7e5 g1f3"},
        {"engine as White, Black to move", {"force", "e2e4", "e7e5", "g1f3", "playother", "b8c6"},
         "position startpos moves e2e4 e7e5 g1f3 b8c6"},
        {"a set position, engine to move", {"force", "setboard 4k3/8/8/8/8/8/4P3/4K3 b - - 0 30", "go"},
         "position fen 4k3/8/8/8/8/8/4P3/4K3 b - - 0 30"},
        {"a set position, engine as White", {"force", "setboard 4k3/8/8/8/8/8/4P3/4K3 b - - 0 30", "playother",
         "e8d8"}, "position fen 4k3/8/8/8/8/8/4P3/4K3 b - - 0 30 moves e8d8"},
        {"a set position after moves", {"force", "e2e4", "setboard 4k3/8/8/8/8/8/4P3/4K3 w - - 3 40", "e2e4", "go"},
         "position fen 4k3/8/8/8/8/8/4P3/4K3 w - - 3 40 moves e2e4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(m_folder.path("engine.log"));
        BridgeProcess bridge(environment());
        for (const std::string& line : c.lines)
            bridge.send(line);
        EXPECT_EQ(bridge.readMove(), "e2e4");
        expectCleanQuit(bridge);
        std::vector<std::string> searches;
        for (const std::string& line : engineLog()) {
            if (line.rfind("position", 0) == 0)
                searches.push_back(line);
        }
        EXPECT_EQ(searches, std::vector<std::string>{c.position}) << "no search before the last move";
    }
}

TEST_F(BridgeWithFakeEngine, TakesTheMoveTimeFromTheEnvironment)
{
    struct Case { std::optional<std::string> setting; const char* expectedGo; };
    const Case cases[] = {
        {std::nullopt, "go movetime 1000 depth 20"},
        {"20", "go movetime 20 depth 20"},
        {"2500", "go movetime 2500 depth 20"},
        {"", "go movetime 1000 depth 20"},
        {"fast", "go movetime 1000 depth 20"},
        {"0", "go movetime 1000 depth 20"},
        {"-5", "go movetime 1000 depth 20"},
        {"20ms", "go movetime 1000 depth 20"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(m_folder.path("engine.log"));
        BridgeProcess bridge(environment({{"SIXTYFOUR_MOVE_TIME_MS", c.setting}}));
        bridge.send("white");
        bridge.send("go");
        EXPECT_EQ(bridge.readMove(), "e2e4");
        expectCleanQuit(bridge);
        const std::vector<std::string> log = engineLog();
        EXPECT_NE(std::find(log.begin(), log.end(), c.expectedGo), log.end())
            << "SIXTYFOUR_MOVE_TIME_MS=" << c.setting.value_or("(unset)");
    }
}

// On a clock the engine is given both sides' time and increment instead
// of the fixed move time, each search with the times last received.
TEST_F(BridgeWithFakeEngine, PlaysOnTheClocksItIsTold)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> lines;
        std::vector<std::string> searches;
    };
    const Case cases[] = {
        {"engine as White on 1+0",
         {"level 0 1 0", "time 6000", "otim 6000", "white", "go", "time 5990", "otim 5870", "e7e5"},
         {"go wtime 60000 btime 60000 winc 0 binc 0 depth 20", "go wtime 59900 btime 58700 winc 0 binc 0 depth 20"}},
        {"engine as Black on 3+2",
         {"level 0 3 2", "time 18000", "otim 17650", "e2e4"},
         {"go wtime 176500 btime 180000 winc 2000 binc 2000 depth 20"}},
        {"no clock", {"level 0 3 2", "e2e4"}, {"go movetime 20 depth 20"}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(m_folder.path("engine.log"));
        BridgeProcess bridge(environment());
        for (const std::string& line : c.lines) {
            bridge.send(line);
            if (line == "go" || GameRecord::isCoordinateMove(line)) {
                EXPECT_EQ(bridge.readMove(), "e2e4") << c.name;
            }
        }
        expectCleanQuit(bridge);
        std::vector<std::string> searches;
        for (const std::string& line : engineLog()) {
            if (line.rfind("go ", 0) == 0)
                searches.push_back(line);
        }
        EXPECT_EQ(searches, c.searches) << c.name;
    }
}

TEST_F(BridgeWithFakeEngine, ReportsEveryFormOfNoMoveAndStaysForQuit)
{
    for (const char* answer : {"bestmove (none)", "bestmove 0000", "bestmove a1a1", "bestmove"}) {
        BridgeProcess bridge(environment({{"FAKE_ENGINE_ON_GO", answer}}));
        bridge.send("e2e4");
        EXPECT_EQ(bridge.readLine(), kNoMoveLine) << answer;
        // Nothing more comes, and the bridge is still there.
        EXPECT_EQ(bridge.readLine(200ms), std::nullopt) << answer;
        EXPECT_EQ(bridge.waitForExit(0ms), std::nullopt) << answer;
        expectCleanQuit(bridge);
    }
}

// The engine's own evaluation of its move comes just before the move: from
// the last "info" line of the search with a score, of its best line when it
// searches several, and not at all when it gave no score or has no move.
TEST_F(BridgeWithFakeEngine, ReportsTheEvaluationOfTheMoveBeforeIt)
{
    const std::string move = "My move is: e2e4";
    struct Case
    {
        const char* name;
        std::string search;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"no score", "info depth 5 seldepth 7 time 10 nodes 900 nps 0\nbestmove e2e4", {move}},
        {"Stockfish, the last of several lines with a bound",
         "info depth 7 seldepth 9 multipv 1 score cp 20 nodes 100 nps 1000 pv d2d4 d7d5\n"
         "info depth 8 seldepth 10 multipv 1 score cp 31 upperbound nodes 300 nps 1000 pv e2e4 e7e5\n"
         "info depth 8 seldepth 10 multipv 2 score cp 5 nodes 300 nps 1000 pv c2c4\n"
         "bestmove e2e4 ponder e7e5",
         {"Evaluation: depth 8 score cp 31 upperbound pv e2e4 e7e5", move}},
        {"GNU Chess, lines without a score after it",
         "info depth 6\ninfo depth 6 seldepth 12 score cp -40 time 4 nodes 3331 pv e2e4 b8c6\n"
         "info depth 6 seldepth 12 time 10 nodes 9447 nps 0\ninfo time 10 nodes 9447 nps 0 cpuload 571\n"
         "info hashfull 3\nbestmove e2e4 ponder b8c6",
         {"Evaluation: depth 6 score cp -40 pv e2e4 b8c6", move}},
        {"being mated", "info depth 9 score mate -2 pv e2e4 d8h4\nbestmove e2e4",
         {"Evaluation: depth 9 score mate -2 pv e2e4 d8h4", move}},
        {"no move", "info depth 0 score mate 0\nbestmove (none)", {kNoMoveLine}},
    };
    for (const Case& c : cases) {
        BridgeProcess bridge(environment({{"FAKE_ENGINE_ON_GO", c.search}}));
        bridge.send("white");
        bridge.send("go");
        for (const std::string& line : c.said)
            EXPECT_EQ(bridge.readLine(), line) << c.name;
        EXPECT_EQ(bridge.readLine(200ms), std::nullopt) << c.name;
        expectCleanQuit(bridge);
    }
}

// Glaurung searches on past "go movetime": it is asked for its move, and
// plays it, instead of running out the time the bridge waits for a move.
TEST_F(BridgeWithFakeEngine, AsksAnEngineThatOverrunsItsMoveTimeForItsMove)
{
    BridgeProcess bridge(environment({{"FAKE_ENGINE_ON_GO", "until-stop"}}));
    bridge.send("white");
    bridge.send("go");
    EXPECT_EQ(bridge.readLine(4s), "My move is: e2e4");
    expectCleanQuit(bridge);
    const std::vector<std::string> log = engineLog();
    const auto go = std::find(log.begin(), log.end(), "go movetime 20 depth 20");
    ASSERT_NE(go, log.end());
    EXPECT_EQ(std::vector<std::string>(go + 1, log.end()), (std::vector<std::string>{"stop", "quit"}));
}

TEST_F(BridgeWithFakeEngine, AnswersUnknownLinesAndCarriesOn)
{
    BridgeProcess bridge(environment());
    bridge.send("xyzzy");
    EXPECT_EQ(bridge.readLine(), "Error (unknown command): xyzzy");
    bridge.send("e2e9");
    EXPECT_EQ(bridge.readLine(), "Error (unknown command): e2e9");
    // Told once, not repeated, and not kept.
    bridge.send(std::string(20000, 'x'));
    EXPECT_EQ(bridge.readLine(), "Error (unknown command): a line longer than 4096 bytes");
    bridge.send("white");
    bridge.send("go");
    EXPECT_EQ(bridge.readMove(), "e2e4");
    expectCleanQuit(bridge);
}

// A player flooding the bridge while the engine thinks is told once that
// its lines are dropped, and its "quit" still ends the search.
TEST_F(BridgeWithFakeEngine, BoundsTheLinesThatComeDuringASearch)
{
    BridgeProcess bridge(environment({{"FAKE_ENGINE_ON_GO", "hang"}, {"SIXTYFOUR_MOVE_TIME_MS", "60000"}}));
    bridge.send("white");
    bridge.send("go");
    for (int i = 0; i < 20000; ++i)
        bridge.send("xyzzy");
    bridge.send("quit");
    EXPECT_EQ(bridge.readLine(), "Error (unknown command): more than 1000 lines came during a search; "
                                 "the others but quit and setboard are dropped");
    EXPECT_EQ(bridge.readLine(), std::nullopt);
    EXPECT_EQ(bridge.waitForExit(3s), 0);
    EXPECT_TRUE(noChildLeft());
}

// An engine past the deadline that has given its line is ended, its line's
// first move is played, and the next search goes to the engine started anew.
TEST_F(BridgeWithFakeEngine, PlaysTheLineOfAnEngineThatNeverAnswers)
{
    BridgeProcess bridge(environment({{"FAKE_ENGINE_ON_GO", "deaf-after-a-line"}}));
    bridge.send("white");
    bridge.send("go");
    // Move time 20 ms plus the bridge's 5 s margin, then 1 s for the engine to quit.
    EXPECT_EQ(bridge.readLine(8s), "Evaluation: depth 5 score cp 20 pv d2d4 d7d5");
    EXPECT_EQ(bridge.readLine(), "My move is: d2d4");
    bridge.send("quit");
    EXPECT_EQ(bridge.waitForExit(3s), 0);
    EXPECT_TRUE(noChildLeft());
    const std::vector<std::string> log = engineLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "uci"), 2);
}

// The engine fails at different moments; each time the bridge must say so in
// one line, exit with 1 within the time it allows itself, and leave nothing.
TEST_F(BridgeWithFakeEngine, ReportsAnEngineThatFails)
{
    struct Case
    {
        const char* name;
        BridgeProcess::Environment changes;
        bool askForMove;
        std::chrono::milliseconds within;
        std::string reason;
    };
    const Case cases[] = {
        {"stops before the handshake", {{"FAKE_ENGINE_ON_START", "exit"}}, false, 2s, kStoppedLine},
        // Restarted for the search twice, and stopping each time.
        {"stops at every search", {{"FAKE_ENGINE_ON_GO", "exit"}}, true, 2s, kStoppedLine},
        // Move time 20 ms plus the bridge's 5 s margin, then 1 s to make it quit.
        {"never answers and ignores quit", {{"FAKE_ENGINE_ON_GO", "hang"}}, true, 8s,
         "Error (engine): GNU Chess did not answer within 5 seconds"},
        {"writes a line without end", {{"FAKE_ENGINE_ON_GO", "endless-line"}}, true, 2s,
         "Error (engine): GNU Chess wrote a line longer than 4096 bytes"},
    };
    for (const Case& c : cases) {
        BridgeProcess bridge(environment(c.changes));
        if (c.askForMove) {
            bridge.send("white");
            bridge.send("go");
        }
        EXPECT_EQ(bridge.readLine(c.within), c.reason) << c.name;
        EXPECT_EQ(bridge.waitForExit(2s), 1) << c.name;
        EXPECT_TRUE(noChildLeft()) << c.name;
    }
}

// GNU Chess crashes now and then in mid-search. The bridge starts it again
// with the same handshake and asks for the same search, at most twice per
// search, and only then reports it. Each case sets how many times the engine
// crashes at each search of a game (White's first move, then after e7e5).
TEST_F(BridgeWithFakeEngine, RestartsAnEngineThatCrashesInASearch)
{
    const std::string move = "My move is: e2e4";
    const std::vector<std::string> positions = {"position startpos", "position startpos moves e2e4 e7e5"};
    struct Case
    {
        const char* name;
        std::vector<int> crashes;        // per search
        std::vector<int> searchesSent;   // per search: the first and each retry
        int enginesStarted;
        std::vector<std::string> replies;
    };
    const Case cases[] = {
        {"one crash", {1}, {2}, 2, {move}},
        {"two crashes", {2}, {3}, 3, {move}},
        {"three crashes", {3}, {3}, 3, {kCrashedLine}},
        {"two crashes at each of two searches", {2, 2}, {3, 3}, 5, {move, move}},
        {"a clean search, then three crashes", {0, 3}, {1, 3}, 3, {move, kCrashedLine}},
    };
    const std::string crashCount = m_folder.path("crashes");
    for (const Case& c : cases) {
        std::filesystem::remove(m_folder.path("engine.log"));
        BridgeProcess bridge(environment({{"FAKE_ENGINE_CRASHES", crashCount}}));
        for (std::size_t search = 0; search < c.crashes.size(); ++search) {
            std::ofstream(crashCount) << c.crashes[search] << "\n";
            if (search == 0) {
                bridge.send("white");
                bridge.send("go");
            } else {
                bridge.send("e7e5");
            }
            EXPECT_EQ(bridge.readLine(2s), c.replies[search]) << c.name << ", search " << search + 1;
        }
        if (c.replies.back() == kCrashedLine) {
            EXPECT_EQ(bridge.waitForExit(2s), 1) << c.name;
            EXPECT_TRUE(noChildLeft()) << c.name;
        } else {
            expectCleanQuit(bridge);
        }

        // The log, cut where each engine starts: every one gets the whole
        // handshake, and every search goes out again unchanged.
        std::vector<std::vector<std::string>> engines;
        std::vector<std::string> searches;
        const std::vector<std::string> log = engineLog();
        for (std::size_t i = 0; i < log.size(); ++i) {
            if (log[i].compare(0, 5, "args=") == 0)
                engines.push_back({});
            if (engines.empty())
                break;
            engines.back().push_back(log[i]);
            if (log[i].compare(0, 9, "position ") == 0) {
                searches.push_back(log[i]);
                EXPECT_EQ(i + 1 < log.size() ? log[i + 1] : "", "go movetime 20 depth 20") << c.name;
            }
        }
        EXPECT_EQ(engines.size(), static_cast<std::size_t>(c.enginesStarted)) << c.name;
        for (const std::vector<std::string>& engine : engines) {
            const std::vector<std::string> expected = handshake();
            ASSERT_GE(engine.size(), expected.size()) << c.name;
            EXPECT_EQ(std::vector<std::string>(engine.begin(), engine.begin() + expected.size()), expected)
                << c.name;
        }
        std::vector<std::string> expectedSearches;
        for (std::size_t search = 0; search < c.searchesSent.size(); ++search)
            expectedSearches.insert(expectedSearches.end(), c.searchesSent[search], positions[search]);
        EXPECT_EQ(searches, expectedSearches) << c.name;
    }
}

TEST_F(BridgeWithFakeEngine, ReportsAnEngineThatCannotStart)
{
    const std::string notExecutable = m_folder.path("gnuchess-not-executable");
    std::ofstream(notExecutable) << "#!/bin/sh\n";
    struct Case { std::string path; const char* reason; };
    const Case cases[] = {
        {"/nonexistent/gnuchess", "No such file or directory"},
        {m_folder.path(), "Permission denied"},
        {notExecutable, "Permission denied"},
    };
    for (const Case& c : cases) {
        // Says so at once, before it is told anything.
        BridgeProcess bridge(environment({{"SIXTYFOUR_GNUCHESS", c.path}}));
        EXPECT_EQ(bridge.readLine(2s), "Error (engine): cannot start " + c.path + ": " + c.reason);
        EXPECT_EQ(bridge.waitForExit(2s), 1) << c.path;
        EXPECT_TRUE(noChildLeft()) << c.path;
    }
}

TEST_F(BridgeWithFakeEngine, FindsGnuChessOnThePath)
{
    ASSERT_EQ(::symlink(FAKE_UCI_ENGINE_PATH, m_folder.path("gnuchess").c_str()), 0);
    BridgeProcess bridge(environment({{"SIXTYFOUR_GNUCHESS", std::nullopt},
                                      {"PATH", m_folder.path() + ":/usr/bin:/bin"}}));
    bridge.send("white");
    bridge.send("go");
    EXPECT_EQ(bridge.readMove(), "e2e4");
    expectCleanQuit(bridge);
    ASSERT_FALSE(engineLog().empty()) << "the bridge did not start the gnuchess found on the PATH";
    EXPECT_EQ(engineLog().front(), "args=--uci LC_ALL=C");
}

// A descriptor the player forgot to mark close-on-exec reaches the bridge;
// the engine must not hold it (an engine kept alive by it would also keep the
// player's pipes open).
TEST_F(BridgeWithFakeEngine, GivesTheEngineNoInheritedDescriptors)
{
    std::ofstream(m_folder.path("inherited")) << "x";
    const int inherited = ::open(m_folder.path("inherited").c_str(), O_RDONLY);
    ASSERT_GT(inherited, 2);
    const std::string number = std::to_string(inherited);
    {
        BridgeProcess bridge(environment({{"FAKE_ENGINE_CHECK_FD", number}}));
        bridge.send("white");
        bridge.send("go");
        EXPECT_EQ(bridge.readMove(), "e2e4");
        expectCleanQuit(bridge);
    }
    ::close(inherited);
    const std::vector<std::string> log = engineLog();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[1], "fd " + number + " closed");
}

// The level and the engine come from the bridge's own arguments: the engine
// must get the search limits and strength options of that level, and only
// GNU Chess its "--uci", its book and its depth cap.
TEST_F(BridgeWithFakeEngine, PlaysAtTheChosenLevel)
{
    const std::string skill = "option name Skill Level type spin default 20 min 0 max 20";
    const std::string elo = "option name UCI_LimitStrength type check default false\n"
                            "option name UCI_Elo type spin default 1500 min 1000 max 2800";
    std::vector<std::string> gnuChessStart = handshake();
    gnuChessStart.pop_back(); // "isready", which comes after any strength option
    const std::vector<std::string> otherStart = {"args= LC_ALL=C", "uci"};
    struct Case
    {
        const char* name;
        std::vector<std::string> arguments;
        std::string offered;
        std::vector<std::string> start;
        std::vector<std::string> strength;
        const char* go;
    };
    const Case cases[] = {
        {"GNU Chess, level 1", {"--level", "1"}, "", gnuChessStart, {}, "go movetime 50 depth 1"},
        {"GNU Chess, level 7", {"--level", "7"}, "", gnuChessStart, {}, "go movetime 350 depth 8"},
        {"GNU Chess, full strength", {"--level", "10"}, "", gnuChessStart, {}, "go movetime 500 depth 20"},
        {"GNU Chess offering a skill", {"--level", "1"}, skill, gnuChessStart,
         {"setoption name Skill Level value 0"}, "go movetime 50 depth 1"},
        {"another engine, level 1", {"--engine", FAKE_UCI_ENGINE_PATH, "--level", "1"}, skill, otherStart,
         {"setoption name Skill Level value 0"}, "go movetime 50 depth 1"},
        {"another engine, level 9", {"--level", "9", "--engine", FAKE_UCI_ENGINE_PATH}, skill, otherStart,
         {"setoption name Skill Level value 17"}, "go movetime 450 depth 14"},
        {"another engine, full strength", {"--engine", FAKE_UCI_ENGINE_PATH}, skill, otherStart, {},
         "go movetime 500"},
        {"another engine by Elo, level 4", {"--engine", FAKE_UCI_ENGINE_PATH, "--level", "4"}, elo, otherStart,
         {"setoption name UCI_LimitStrength value true", "setoption name UCI_Elo value 1600"},
         "go movetime 200 depth 4"},
        {"another engine without options, level 2", {"--engine", FAKE_UCI_ENGINE_PATH, "--level", "2"}, "",
         otherStart, {}, "go movetime 100 depth 2"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(m_folder.path("engine.log"));
        BridgeProcess bridge(environment({{"SIXTYFOUR_MOVE_TIME_MS", "500"}, {"FAKE_ENGINE_OPTIONS", c.offered}}),
                             c.arguments);
        bridge.send("force");
        bridge.send("e2e4");
        bridge.send("e7e5");
        bridge.send("go");
        EXPECT_EQ(bridge.readMove(), "e2e4") << c.name;
        expectCleanQuit(bridge);

        std::vector<std::string> expected = c.start;
        expected.insert(expected.end(), c.strength.begin(), c.strength.end());
        for (const char* line : {"isready", "position startpos moves e2e4 e7e5"})
            expected.push_back(line);
        expected.push_back(c.go);
        expected.push_back("quit");
        EXPECT_EQ(engineLog(), expected) << c.name;
    }
}

TEST_F(BridgeWithFakeEngine, RestartsACrashedEngineAtItsLevel)
{
    const std::string crashCount = m_folder.path("crashes");
    std::ofstream(crashCount) << "1\n";
    BridgeProcess bridge(environment({{"FAKE_ENGINE_CRASHES", crashCount},
                                      {"FAKE_ENGINE_OPTIONS", "option name Skill Level type spin min 0 max 20"}}),
                         {"--engine", FAKE_UCI_ENGINE_PATH, "--level", "3"});
    bridge.send("white");
    bridge.send("go");
    EXPECT_EQ(bridge.readMove(2s), "e2e4");
    expectCleanQuit(bridge);
    const std::vector<std::string> log = engineLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "args= LC_ALL=C"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "setoption name Skill Level value 4"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "go movetime 10 depth 3"), 2);
}

// Its failures name the engine the person chose, not GNU Chess.
TEST_F(BridgeWithFakeEngine, NamesTheChosenEngineInItsFailures)
{
    const std::string engine = m_folder.path("Deep Fake");
    ASSERT_EQ(::symlink(FAKE_UCI_ENGINE_PATH, engine.c_str()), 0);
    struct Case { BridgeProcess::Environment changes; std::string reason; };
    const Case cases[] = {
        {{{"FAKE_ENGINE_ON_GO", "exit"}}, "Error (engine): Deep Fake stopped unexpectedly (exit code 3)"},
        {{{"FAKE_ENGINE_ON_GO", "endless-line"}}, "Error (engine): Deep Fake wrote a line longer than 4096 bytes"},
    };
    for (const Case& c : cases) {
        BridgeProcess bridge(environment(c.changes), {"--engine", engine});
        bridge.send("white");
        bridge.send("go");
        EXPECT_EQ(bridge.readLine(2s), c.reason);
        EXPECT_EQ(bridge.waitForExit(2s), 1);
        EXPECT_TRUE(noChildLeft());
    }
}

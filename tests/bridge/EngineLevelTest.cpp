// The levels' search limits and strength options, and reading the options a
// UCI engine offers, without any process.

#include "BridgeSettings.h"
#include "EngineLevel.h"
#include "UciOptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The list offers both "Skill Level" and "UCI_Elo", so the strength test can tell which one is
// used when an engine has both: the skill wins and no Elo line is sent.
const char* const kStockfishOptions[] = {
    "option name Threads type spin default 1 min 1 max 1024",
    "option name Ponder type check default false",
    "option name Skill Level type spin default 20 min 0 max 20",
    "option name UCI_LimitStrength type check default false",
    "option name UCI_Elo type spin default 1350 min 1350 max 2850",
    "option name Clear Hash type button",
};

// Feeds the lines one by one, in order, into a single UciOptions, the way an engine would list
// them. Lines that are no option may be among them.
UciOptions optionsFrom(const std::vector<std::string>& lines)
{
    UciOptions options;
    for (const std::string& line : lines)
        options.readLine(line);
    return options;
}

} // namespace

TEST(EngineLevelTest, SearchesDeeperAndLongerLevelByLevel)
{
    // An empty depth means the level sets no depth limit, so only the time bounds the search.
    struct Case { int level; std::optional<int> depth; std::chrono::milliseconds moveTime; };
    // The time is as many tenths of the full time as the level: level 3 of 1000 ms gives 300 ms.
    // The depth equals the level up to 6, then grows faster (8, 10, 14) and is dropped at level
    // 10.
    const Case cases[] = {
        {1, 1, 100ms}, {2, 2, 200ms}, {3, 3, 300ms}, {4, 4, 400ms}, {5, 5, 500ms},
        {6, 6, 600ms}, {7, 8, 700ms}, {8, 10, 800ms}, {9, 14, 900ms}, {10, std::nullopt, 1000ms},
        // Outside the range: the nearest level.
        {0, 1, 100ms}, {-3, 1, 100ms}, {11, std::nullopt, 1000ms},
    };
    for (const Case& c : cases) {
        const EngineLevel level(c.level);
        EXPECT_EQ(level.depthLimit(), c.depth) << "level " << c.level;
        EXPECT_EQ(level.moveTime(1000ms), c.moveTime) << "level " << c.level;
    }
}

TEST(EngineLevelTest, NeverThinksLessThanAFewMilliseconds)
{
    // A tenth of 20 ms would be 2 ms, so the shortest move time takes over. The two lines below
    // stay above it: five tenths of 100 ms, and the whole 20 ms at level 10.
    EXPECT_EQ(EngineLevel(1).moveTime(20ms), EngineLevel::kShortestMoveTime);
    EXPECT_EQ(EngineLevel(5).moveTime(100ms), 50ms);
    EXPECT_EQ(EngineLevel(10).moveTime(20ms), 20ms);
}

// Levels 1 to 10 are spread evenly over the range the engine itself offers, from its minimum,
// rounding down. For a skill of 0 to 20, level 5 gives 4 * 20 / 9 = 8 and level 9 gives 8 * 20 / 9
// = 17. For an Elo of 1000 to 2800, level 4 gives 1000 + 3 * 1800 / 9 = 1600. Level 10 sends
// nothing and leaves the engine at its own defaults.
TEST(EngineLevelTest, WeakensThroughTheEnginesOwnOptions)
{
    const std::vector<std::string> stockfish(std::begin(kStockfishOptions), std::end(kStockfishOptions));
    const std::vector<std::string> eloOnly = {
        "option name UCI_LimitStrength type check default false",
        "option name UCI_Elo type spin default 1500 min 1000 max 2800",
    };
    const std::vector<std::string> gnuChess = {
        "option name Hash type spin default 32 min 4 max 1024",
        "option name BookFile type string default book.bin",
    };
    struct Case
    {
        const char* name;
        std::vector<std::string> offered;
        int level;
        // Compared as a whole, so the order counts too: the switch UCI_LimitStrength goes before
        // the Elo value. Empty means that no option is sent.
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"skill, level 1", stockfish, 1, {"setoption name Skill Level value 0"}},
        {"skill, level 5", stockfish, 5, {"setoption name Skill Level value 8"}},
        {"skill, level 9", stockfish, 9, {"setoption name Skill Level value 17"}},
        {"skill, full strength", stockfish, 10, {}},
        {"Elo, level 1", eloOnly, 1,
         {"setoption name UCI_LimitStrength value true", "setoption name UCI_Elo value 1000"}},
        {"Elo, level 4", eloOnly, 4,
         {"setoption name UCI_LimitStrength value true", "setoption name UCI_Elo value 1600"}},
        {"Elo, full strength", eloOnly, 10, {}},
        // An Elo setting is of no use without the switch that turns it on.
        {"Elo without its switch", {eloOnly[1]}, 1, {}},
        {"no strength option", gnuChess, 1, {}},
        {"skill of another type", {"option name Skill Level type string default 3"}, 1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EngineLevel(c.level).strengthOptions(optionsFrom(c.offered)), c.sent) << c.name;
}

TEST(UciOptionsTest, ReadsNamesWithBlanksAndTheRangesOfNumbers)
{
    const UciOptions options = optionsFrom(std::vector<std::string>(std::begin(kStockfishOptions),
                                                                    std::end(kStockfishOptions)));
    // Asserted, not just expected, because the next lines dereference the result, which must not
    // happen when it is empty.
    ASSERT_TRUE(options.spin("Skill Level"));
    EXPECT_EQ(options.spin("Skill Level")->min, 0);
    EXPECT_EQ(options.spin("Skill Level")->max, 20);
    ASSERT_TRUE(options.spin("UCI_Elo"));
    EXPECT_EQ(options.spin("UCI_Elo")->min, 1350);
    EXPECT_EQ(options.spin("UCI_Elo")->max, 2850);
    EXPECT_TRUE(options.has("Clear Hash"));
    EXPECT_TRUE(options.has("UCI_LimitStrength"));
    // An option of type check is known by name but has no range of numbers.
    EXPECT_FALSE(options.spin("UCI_LimitStrength"));
    // Only the whole name counts. A reader that stopped at the first blank would know "Skill" here
    // and miss "Skill Level".
    EXPECT_FALSE(options.has("Skill"));
    EXPECT_FALSE(options.has("Level"));
}

TEST(UciOptionsTest, IgnoresWhatIsNoOption)
{
    const UciOptions options = optionsFrom({
        "id name Skill Level type spin min 0 max 20",
        "info string option name Skill Level type spin min 0 max 20",
        "option name type spin min 0 max 20",
        "option name Untyped min 0 max 20",
        "option name Reversed type spin default 1 min 9 max 2",
        "option name Wordy type spin default 1 min zero max 20",
    });
    // Two of the lines carry this name, one behind "id" and one behind "info string". Accepting
    // either would make this fail.
    EXPECT_FALSE(options.has("Skill Level"));
    EXPECT_FALSE(options.has("Untyped"));
    // Offered, but without a range to spread the levels over.
    EXPECT_TRUE(options.has("Reversed"));
    EXPECT_FALSE(options.spin("Reversed"));
    // "zero" is not a number, so there is no minimum and hence no range.
    EXPECT_FALSE(options.spin("Wordy"));
}

TEST(BridgeSettingsTest, TakesTheEngineAndLevelFromItsArguments)
{
    struct Case
    {
        std::vector<std::string> arguments;
        int level;
        const char* engineName;
    };
    // A number out of range goes to the nearest level: 0 becomes 1, and one too large for an
    // integer becomes 10. Text, an empty value or a missing one leaves the default, 10. The
    // engine's name is the last part of its path, blanks included.
    const Case cases[] = {
        {{"-x"}, 10, "GNU Chess"},
        {{"-x", "--level", "3"}, 3, "GNU Chess"},
        {{"--level", "1", "--engine", "/usr/games/stockfish"}, 1, "stockfish"},
        {{"-x", "--engine", "/opt/engines/my engine", "--level", "7"}, 7, "my engine"},
        {{"-x", "--level", "0"}, 1, "GNU Chess"},
        {{"-x", "--level", "99999999999999999999"}, 10, "GNU Chess"},
        {{"-x", "--level", "strong"}, 10, "GNU Chess"},
        {{"-x", "--level", ""}, 10, "GNU Chess"},
        {{"-x", "--level"}, 10, "GNU Chess"},
    };
    for (const Case& c : cases) {
        const BridgeSettings settings = BridgeSettings::read(c.arguments);
        // The last argument labels a failure, so each case needs at least one argument.
        EXPECT_EQ(settings.level.value(), c.level) << c.arguments.back();
        EXPECT_EQ(settings.engine.name, c.engineName) << c.arguments.back();
    }
}

TEST(BridgeSettingsTest, CapsOnlyGnuChessDepth)
{
    // GNU Chess survives no deeper search than its cap, even at full strength;
    // other engines search as deep as their time allows.
    struct Case
    {
        std::vector<std::string> arguments;
        // The smaller of the level's depth and the cap of 20 for GNU Chess: level 9 keeps its 14,
        // while level 10, without a limit of its own, gets 20. Empty means no limit.
        std::optional<int> depth;
        bool isStartedInUciMode;
    };
    const Case cases[] = {
        {{"--level", "10"}, 20, true},
        {{"--level", "9"}, 14, true},
        {{"--level", "1"}, 1, true},
        {{"--level", "10", "--engine", "/usr/games/stockfish"}, std::nullopt, false},
        {{"--level", "9", "--engine", "/usr/games/stockfish"}, 14, false},
    };
    for (const Case& c : cases) {
        const BridgeSettings settings = BridgeSettings::read(c.arguments);
        EXPECT_EQ(settings.searchDepth(), c.depth) << c.arguments.back() << " " << c.arguments[1];
        // Other engines take arguments as commands (Stockfish runs them and quits).
        EXPECT_EQ(settings.engine.arguments == std::vector<std::string>{"--uci"}, c.isStartedInUciMode);
        // The comparison above would also accept some other argument for an engine not started in
        // UCI mode; this one demands that it gets none.
        EXPECT_EQ(settings.engine.arguments.empty(), !c.isStartedInUciMode);
    }
}

TEST(BridgeSettingsTest, ThinksForTheTimeChosenUnlessTheEnvironmentSaysOtherwise)
{
    // The time chosen is the engine's at its level; the environment's is
    // full strength's, shortened at lower levels, and overrides the choice.
    struct Case
    {
        std::vector<std::string> arguments;
        // Null stands for a variable that is not set, as opposed to one set to a useless text such
        // as "never".
        const char* environment;
        std::chrono::milliseconds searchTime;
    };
    // With 400 in the environment, level 5 thinks 400 * 5 / 10 = 200 ms, although 3000 was chosen.
    // A choice of 0, of text or without a value is ignored, which leaves half of the default 1000
    // ms.
    const Case cases[] = {
        {{"-x", "--level", "5"}, nullptr, 500ms},
        {{"-x", "--level", "5", "--move-time", "3000"}, nullptr, 3000ms},
        {{"-x", "--move-time", "250"}, nullptr, 250ms},
        {{"-x", "--level", "5", "--move-time", "3000"}, "400", 200ms},
        {{"-x", "--level", "5", "--move-time", "3000"}, "never", 3000ms},
        {{"-x", "--level", "5", "--move-time", "0"}, nullptr, 500ms},
        {{"-x", "--level", "5", "--move-time", "soon"}, nullptr, 500ms},
        {{"-x", "--level", "5", "--move-time"}, nullptr, 500ms},
    };
    const char* const saved = std::getenv("SIXTYFOUR_MOVE_TIME_MS");
    // Copied before the loop, since setenv and unsetenv may invalidate the text getenv points to.
    // Afterwards the pointer only tells whether the variable was set.
    const std::string previous = saved ? saved : "";
    for (const Case& c : cases) {
        if (c.environment)
            ::setenv("SIXTYFOUR_MOVE_TIME_MS", c.environment, 1);
        else
            ::unsetenv("SIXTYFOUR_MOVE_TIME_MS");
        // Expected rather than asserted: a failing assertion would leave the test at once, skip
        // the restoring below and pass the changed variable on to later tests in this process.
        EXPECT_EQ(BridgeSettings::read(c.arguments).searchTime(), c.searchTime)
            << c.arguments.back() << " with " << (c.environment ? c.environment : "(unset)");
    }
    if (saved)
        ::setenv("SIXTYFOUR_MOVE_TIME_MS", previous.c_str(), 1);
    else
        ::unsetenv("SIXTYFOUR_MOVE_TIME_MS");
}

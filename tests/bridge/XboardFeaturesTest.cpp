// Reading the "feature" lines xboard engines answer "protover 2" with, on
// lines Phalanx, Fairy-Max, Crafty and GNU Chess wrote and on broken ones.

#include "Uci/XboardFeatures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The names are what readLine() must return for the line, in the order they stand there; feature
// is the one whose value is then looked up.
struct FeatureCase
{
    const char* line;
    std::vector<std::string> names;
    const char* feature;
    const char* value; // nullptr: the feature is not set
};

} // namespace

TEST(XboardFeaturesTest, ReadsEachFeatureOfALine)
{
    // Blanks separate features except inside quotes, where they are kept as they are, so "Spaced
    // Out" still has two. A word counts only with an equals sign and a name before it: "nothing
    // here" and "= 1" give no features. The first word must be exactly "feature", which rules out
    // "features".
    const FeatureCase cases[] = {
        {"feature myname=\"Phalanx XXII\" setboard=1 done=1", {"myname", "setboard", "done"}, "myname", "Phalanx XXII"},
        {"feature ping=1 setboard=1 playother=1 san=0 usermove=1 time=1 draw=1 sigint=0 sigterm=0",
         {"ping", "setboard", "playother", "san", "usermove", "time", "draw", "sigint", "sigterm"}, "usermove", "1"},
        {"feature done=0", {"done"}, "done", "0"},
        {"feature myname=\"Fairy-Max 5.0b\" variants=\"normal,fairy,shatranj\"", {"myname", "variants"}, "variants",
         "normal,fairy,shatranj"},
        {"feature   myname=\"Spaced  Out\"   done=1", {"myname", "done"}, "myname", "Spaced  Out"},
        // A quote never closed runs to the end of the line.
        {"feature myname=\"Unclosed done=1", {"myname"}, "myname", "Unclosed done=1"},
        {"feature myname=", {"myname"}, "myname", ""},
        // Not feature lines at all.
        {"features myname=\"Other\"", {}, "myname", nullptr},
        {"tellics say hello", {}, "myname", nullptr},
        {"", {}, "done", nullptr},
        {"feature", {}, "done", nullptr},
        {"feature nothing here", {}, "nothing", nullptr},
        {"feature = 1", {}, "", nullptr},
    };
    for (const FeatureCase& example : cases) {
        SCOPED_TRACE(example.line);
        // A new object for each line, as features would otherwise stay set from the case before.
        XboardFeatures features;
        EXPECT_EQ(features.readLine(example.line), example.names);
        const std::optional<std::string> value = features.value(example.feature);
        // A null pointer and an empty text are different here: "myname=" sets the feature to an
        // empty value, while a line without it leaves the feature unset.
        if (example.value) {
            // Stops before the dereference below. It also ends the whole test, so later cases do
            // not run after such a failure.
            ASSERT_TRUE(value.has_value());
            EXPECT_EQ(*value, example.value);
        } else {
            EXPECT_FALSE(value.has_value());
        }
    }
}

TEST(XboardFeaturesTest, TellsWhenTheListIsDone)
{
    // One object reads all the lines in turn, because what is tested is how later lines add to or
    // replace earlier ones.
    XboardFeatures features;
    EXPECT_FALSE(features.hasAny());
    features.readLine("feature done=0");
    EXPECT_TRUE(features.asksForTime());
    EXPECT_FALSE(features.isDone());
    features.readLine("feature myname=\"Crafty-25.2\" setboard=1");
    // A line that does not mention "done" leaves the earlier done=0 standing.
    EXPECT_FALSE(features.isDone());
    features.readLine("feature done=1");
    EXPECT_TRUE(features.isDone());
    // The later done=1 replaces done=0, so the engine no longer asks for time. The name from the
    // line in between is still there.
    EXPECT_FALSE(features.asksForTime());
    EXPECT_EQ(features.name(), std::optional<std::string>("Crafty-25.2"));
}

// Xiangqi and shatranj engines speak xboard too.
TEST(XboardFeaturesTest, TellsWhetherTheEnginePlaysChess)
{
    // An engine that names no variants counts as playing chess. Once it sends a list, "normal"
    // must be in it as a whole entry, at any place: "normalish" is not enough, and neither is an
    // empty list.
    const std::pair<const char*, bool> cases[] = {
        {"feature myname=\"Phalanx XXV\"", true},
        {"feature variants=\"normal,nocastle,shatranj\"", true},
        {"feature variants=\"fairy,normal\"", true},
        {"feature variants=\"normal\"", true},
        {"feature variants=\"xiangqi\"", false},
        {"feature variants=\"normalish,xiangqi\"", false},
        {"feature variants=\"\"", false},
    };
    for (const auto& [line, playsChess] : cases) {
        XboardFeatures features;
        features.readLine(line);
        EXPECT_EQ(features.playsChess(), playsChess) << line;
    }
}

TEST(XboardFeaturesTest, KeepsFlagsOptionsAndTheirDefaults)
{
    XboardFeatures features;
    features.readLine("feature setboard=1 usermove=0 myname=\"\"");
    // The same feature twice on a line: each option is kept, in order, instead of the second
    // replacing the first.
    features.readLine("feature option=\"Hash -spin 64 1 1024\" option=\"Resign -check 0\"");
    EXPECT_TRUE(features.isOn("setboard"));
    // The second argument is the answer only for a feature the engine did not send; here the
    // engine's own 0 wins over it.
    EXPECT_FALSE(features.isOn("usermove", true));
    // Protocol 2 has "time" on unless the engine turns it off.
    EXPECT_TRUE(features.isOn("time", true));
    // Without a second argument an unsent feature counts as off.
    EXPECT_FALSE(features.isOn("san"));
    // An empty name is treated as no name, although the feature itself was sent.
    EXPECT_EQ(features.name(), std::nullopt);
    EXPECT_EQ(features.options(), (std::vector<std::string>{"Hash -spin 64 1 1024", "Resign -check 0"}));
}

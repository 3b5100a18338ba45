// Reading the options engines offer, on lines Stockfish 15.1, Fairy-Stockfish,
// Ethereal, Toga II and GNU Chess wrote, xboard option features, and broken
// lines; and the lines that set them.

#include "Uci/EngineOption.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Type = EngineOption::Type;

// Fills the fields in the order EngineOption declares them, so a change of that order has to be
// followed here. Only spins need min and max and only combos need choices; the other types are
// expected to leave them at 0 and empty.
EngineOption option(std::string name, Type type, std::string defaultValue, int min = 0, int max = 0,
                    std::vector<std::string> choices = {})
{
    return {std::move(name), type, std::move(defaultValue), min, max, std::move(choices)};
}

// An empty option means the line must be refused as a whole, not read in part.
struct OptionCase
{
    const char* line;
    std::optional<EngineOption> option;
};

} // namespace

TEST(EngineOptionTest, ReadsUciOptionLines)
{
    // The default stays text even for a spin, so 1 is expected as "1". The word "<empty>" stands
    // for an empty string and must not be kept as the value. In a combo each "var" starts a new
    // choice and blanks belong to the choice, so "Very Solid" is one choice and not two. The
    // default 16 with a range of 32 to 64 refuses the line instead of being moved to 32.
    const OptionCase cases[] = {
        {"option name Threads type spin default 1 min 1 max 1024", option("Threads", Type::Spin, "1", 1, 1024)},
        {"option name Skill Level type spin default 20 min 0 max 20", option("Skill Level", Type::Spin, "20", 0, 20)},
        {"option name Ponder type check default false", option("Ponder", Type::Check, "false")},
        {"option name Clear Hash type button", option("Clear Hash", Type::Button, "")},
        {"option name EvalFile type string default nn-ad9b42354671.nnue",
         option("EvalFile", Type::String, "nn-ad9b42354671.nnue")},
        {"option name SyzygyPath type string default <empty>", option("SyzygyPath", Type::String, "")},
        {"option name UCI_Variant type combo default chess var chess var crazyhouse var 3check",
         option("UCI_Variant", Type::Combo, "chess", 0, 0, {"chess", "crazyhouse", "3check"})},
        {"option name Style type combo default Very Solid var Very Solid var Risky",
         option("Style", Type::Combo, "Very Solid", 0, 0, {"Very Solid", "Risky"})},
        // Broken: no type, an unknown type, a spin without a range or with
        // its default outside it, a check that is neither true nor false.
        {"option name Hash default 16", std::nullopt},
        {"option name Hash type dial default 16", std::nullopt},
        {"option name Hash type spin default 16", std::nullopt},
        {"option name Hash type spin default 16 min 32 max 64", std::nullopt},
        {"option name Hash type spin default big min 1 max 64", std::nullopt},
        {"option name Ponder type check default maybe", std::nullopt},
        {"option name type spin default 1 min 1 max 2", std::nullopt},
        {"id name Stockfish 15.1", std::nullopt},
        {"", std::nullopt},
    };
    // Whole options are compared, so a stray range or choice left on a button or check fails as
    // well.
    for (const OptionCase& c : cases)
        EXPECT_EQ(parseUciOption(c.line), c.option) << c.line;
}

TEST(EngineOptionTest, ReadsXboardOptionFeatures)
{
    // The numbers come as default, min, max, unlike in UCI: "64 1 1024" is 64 within 1 to 1024.
    // Several xboard kinds fall together in one type: -slider is read as a spin, -file as a string
    // and -reset as a button. Checks turn from 1 into "true", so both protocols give the same
    // values. In a combo the star marks the default and is taken off the choice; without a star
    // the first choice is the default.
    const OptionCase cases[] = {
        {"Hash -spin 64 1 1024", option("Hash", Type::Spin, "64", 1, 1024)},
        {"Resign Threshold -slider 800 100 3000", option("Resign Threshold", Type::Spin, "800", 100, 3000)},
        {"Use book -check 1", option("Use book", Type::Check, "true")},
        {"Style -combo Solid /// *Normal /// Risky", option("Style", Type::Combo, "Normal", 0, 0, {"Solid", "Normal", "Risky"})},
        {"Style -combo Solid /// Risky", option("Style", Type::Combo, "Solid", 0, 0, {"Solid", "Risky"})},
        {"Book File -file book.bin", option("Book File", Type::String, "book.bin")},
        {"Clear Hash -button", option("Clear Hash", Type::Button, "")},
        {"Defaults -reset", option("Defaults", Type::Button, "")},
        {"Hash -spin 64 1", std::nullopt},
        {"Hash -spin 2000 1 1024", std::nullopt},
        {"Use book -check yes", std::nullopt},
        {"Mystery -dial 3", std::nullopt},
        {"No kind at all", std::nullopt},
    };
    for (const OptionCase& c : cases)
        EXPECT_EQ(parseXboardOption(c.line), c.option) << c.line;
}

TEST(EngineOptionTest, WritesTheLinesThatSetAnOption)
{
    // The defaults differ from the values set below where it matters: 16 is the default but 128
    // must be written, which shows that the value comes from the argument and not from the option.
    const EngineOption hash = option("Hash", Type::Spin, "16", 1, 1024);
    const EngineOption ponder = option("Ponder", Type::Check, "false");
    const EngineOption clear = option("Clear Hash", Type::Button, "");
    const EngineOption path = option("SyzygyPath", Type::String, "");
    EXPECT_EQ(writeUciOption(hash, "128"), "setoption name Hash value 128");
    EXPECT_EQ(writeUciOption(ponder, "true"), "setoption name Ponder value true");
    // A button is only pressed, so the line has no "value" part.
    EXPECT_EQ(writeUciOption(clear, ""), "setoption name Clear Hash");
    // The reverse of reading: an empty string is written as "<empty>", since otherwise nothing
    // would follow "value".
    EXPECT_EQ(writeUciOption(path, ""), "setoption name SyzygyPath value <empty>");
    EXPECT_EQ(writeXboardOption(hash, "128"), "option Hash=128");
    // xboard wants 1 and 0 where the option itself holds "true" and "false".
    EXPECT_EQ(writeXboardOption(ponder, "true"), "option Ponder=1");
    EXPECT_EQ(writeXboardOption(ponder, "false"), "option Ponder=0");
    // A button has no equals sign either, only its name.
    EXPECT_EQ(writeXboardOption(clear, ""), "option Clear Hash");
}

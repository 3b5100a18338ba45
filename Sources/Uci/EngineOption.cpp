/*
 * Reads the options an engine announces, in UCI or xboard wording, into one EngineOption shape,
 * and writes the command that sets one. Each parser splits its line into words, fills the option
 * field by field and hands it to isComplete last, so a caller gets an option that passed the
 * checks or none. A check's default is held as "true" or "false" whichever protocol it came from.
 * No state is kept between calls.
 */
#include "EngineOption.h"

#include <sstream>

namespace {

// Runs of blanks vanish here, so phrases joined again from these words hold single blanks.
std::vector<std::string> wordsOf(const std::string& text)
{
    std::istringstream input(text);
    std::vector<std::string> words;
    for (std::string word; input >> word;)
        words.push_back(word);
    return words;
}

// These words end a phrase. The match is exact, so "Max" inside a name does not cut it.
bool isUciKeyword(const std::string& word)
{
    return word == "name" || word == "type" || word == "default" || word == "min" || word == "max" || word == "var";
}

// The whole text must be the number: for "16MB" stoi stops after 2 of 4 characters, so there is
// none. Text without digits and values beyond int make stoi throw, which ends as none too.
std::optional<int> wholeNumber(const std::string& text)
{
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        if (used == text.size())
            return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::optional<EngineOption::Type> uciType(const std::string& word)
{
    using Type = EngineOption::Type;
    if (word == "spin")
        return Type::Spin;
    if (word == "check")
        return Type::Check;
    if (word == "combo")
        return Type::Combo;
    if (word == "string")
        return Type::String;
    if (word == "button")
        return Type::Button;
    return std::nullopt;
}

// A spin needs a range holding its default; the others what their type reads.
bool isComplete(const EngineOption& option, bool hasRange)
{
    if (option.name.empty())
        return false;
    if (option.type == EngineOption::Type::Spin) {
        // The default is still text here; an absent one is empty, fails to parse and so refuses
        // the spin.
        const std::optional<int> value = wholeNumber(option.defaultValue);
        return hasRange && option.min <= option.max && value && *value >= option.min && *value <= option.max;
    }
    if (option.type == EngineOption::Type::Check)
        return option.defaultValue == "true" || option.defaultValue == "false";
    return true;
}

} // namespace

bool EngineOption::operator==(const EngineOption& other) const
{
    return name == other.name && type == other.type && defaultValue == other.defaultValue && min == other.min
        && max == other.max && choices == other.choices;
}

std::optional<EngineOption> parseUciOption(const std::string& line)
{
    const std::vector<std::string> words = wordsOf(line);
    if (words.size() < 4 || words[0] != "option" || words[1] != "name")
        return std::nullopt;
    EngineOption option;
    bool hasType = false, hasMin = false, hasMax = false;
    std::size_t i = 2;
    // A name, a default or a choice may hold blanks: each runs to the next keyword.
    const auto phrase = [&words, &i] {
        std::string text;
        for (; i < words.size() && !isUciKeyword(words[i]); ++i)
            text += (text.empty() ? "" : " ") + words[i];
        return text;
    };
    // Leaves i on the next keyword or at the end: for "option name Clear Hash type button" the
    // name is "Clear Hash" and i is 4.
    option.name = phrase();
    while (i < words.size()) {
        // The phrase before stopped on a keyword or at the end, so this word is a keyword, and
        // stepping over it makes every pass advance.
        const std::string keyword = words[i++];
        const std::string value = phrase();
        if (keyword == "type") {
            const std::optional<EngineOption::Type> type = uciType(value);
            if (!type)
                return std::nullopt;
            option.type = *type;
            hasType = true;
        } else if (keyword == "default") {
            // "<empty>" is how engines write an empty text.
            option.defaultValue = value == "<empty>" ? std::string() : value;
        } else if (keyword == "min" || keyword == "max") {
            const std::optional<int> number = wholeNumber(value);
            if (!number)
                return std::nullopt;
            (keyword == "min" ? option.min : option.max) = *number;
            (keyword == "min" ? hasMin : hasMax) = true;
        } else if (keyword == "var") {
            option.choices.push_back(value);
        }
    }
    // Judged only after the loop, because the fields may come in any order and min or max may
    // follow the default.
    if (!hasType || !isComplete(option, hasMin && hasMax))
        return std::nullopt;
    return option;
}

std::optional<EngineOption> parseXboardOption(const std::string& feature)
{
    // For "Hash -spin 64 1 1024" dash is 4: the name is "Hash", and skipping the blank and the
    // hyphen leaves "spin 64 1 1024".
    const std::size_t dash = feature.find(" -");
    if (dash == std::string::npos)
        return std::nullopt;
    EngineOption option;
    option.name = feature.substr(0, dash);
    std::istringstream rest(feature.substr(dash + 2));
    std::string kind;
    rest >> kind;
    std::vector<std::string> values;
    for (std::string word; rest >> word;)
        values.push_back(word);
    bool hasRange = false;
    if (kind == "spin" || kind == "slider") {
        option.type = EngineOption::Type::Spin;
        if (values.size() != 3)
            return std::nullopt;
        // The order is default, min, max.
        const std::optional<int> value = wholeNumber(values[0]), min = wholeNumber(values[1]), max = wholeNumber(values[2]);
        if (!value || !min || !max)
            return std::nullopt;
        option.defaultValue = values[0];
        option.min = *min;
        option.max = *max;
        hasRange = true;
    } else if (kind == "check") {
        option.type = EngineOption::Type::Check;
        if (values.size() != 1 || (values[0] != "0" && values[0] != "1"))
            return std::nullopt;
        // Stored in the spelling isComplete expects; writeXboardOption turns it back into 1 or 0.
        option.defaultValue = values[0] == "1" ? "true" : "false";
    } else if (kind == "combo") {
        // "Style -combo Solid /// *Normal /// Risky": the starred one is the default.
        option.type = EngineOption::Type::Combo;
        std::string text;
        for (const std::string& word : values)
            text += (text.empty() ? "" : " ") + word;
        std::size_t start = 0;
        // start may equal the size after a trailing "///": substr then gives an empty choice,
        // which is dropped, and the loop ends.
        while (start <= text.size()) {
            const std::size_t end = text.find("///", start);
            std::string choice = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            // For a choice of blanks alone the search gives npos and everything is erased; the
            // next line then computes npos + 1, which is 0, and erases nothing from the empty
            // string.
            choice.erase(0, choice.find_first_not_of(' '));
            choice.erase(choice.find_last_not_of(' ') + 1);
            if (!choice.empty() && choice[0] == '*') {
                choice.erase(0, 1);
                option.defaultValue = choice;
            }
            if (!choice.empty())
                option.choices.push_back(choice);
            if (end == std::string::npos)
                break;
            start = end + 3;
        }
        if (option.choices.empty())
            return std::nullopt;
        // Without a starred choice the first one stands as the default.
        if (option.defaultValue.empty())
            option.defaultValue = option.choices.front();
    } else if (kind == "string" || kind == "file" || kind == "path") {
        option.type = EngineOption::Type::String;
        std::string text;
        for (const std::string& word : values)
            text += (text.empty() ? "" : " ") + word;
        option.defaultValue = text;
    } else if (kind == "button" || kind == "reset" || kind == "save") {
        option.type = EngineOption::Type::Button;
    } else {
        return std::nullopt;
    }
    // Catches what the branches let through: an empty name, or a spin whose default lies outside
    // its range.
    if (!isComplete(option, hasRange))
        return std::nullopt;
    return option;
}

std::string writeUciOption(const EngineOption& option, const std::string& value)
{
    if (option.type == EngineOption::Type::Button)
        return "setoption name " + option.name;
    // "<empty>" is the spelling parseUciOption reads as an empty text; values of the other types
    // go out as given.
    return "setoption name " + option.name + " value " + (value.empty() && option.type == EngineOption::Type::String ? "<empty>" : value);
}

std::string writeXboardOption(const EngineOption& option, const std::string& value)
{
    if (option.type == EngineOption::Type::Button)
        return "option " + option.name;
    // Any value but "true" is sent as 0.
    if (option.type == EngineOption::Type::Check)
        return "option " + option.name + "=" + (value == "true" ? "1" : "0");
    return "option " + option.name + "=" + value;
}

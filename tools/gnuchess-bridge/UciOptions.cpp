/*
 * Turns "option name ..." lines into a map from option name to type and range. readLine() skips
 * other lines, so a whole handshake can be passed through it before spin() is asked for a range. A
 * name sent twice keeps its last entry.
 */
#include "UciOptions.h"

#include <sstream>
#include <vector>

namespace {

// The words of an option line that start the parts after the name; a name may
// itself hold blanks ("Skill Level"), so it runs up to the first of them.
bool isKeyword(const std::string& word)
{
    return word == "type" || word == "default" || word == "min" || word == "max" || word == "var";
}

std::optional<int> number(const std::string& text)
{
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        // For "12x" stoi stops after two of three characters, so it is no number; text without
        // digits or beyond int throws and ends as none too.
        if (used == text.size())
            return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

} // namespace

void UciOptions::readLine(const std::string& line)
{
    std::istringstream input(line);
    std::vector<std::string> words;
    for (std::string word; input >> word;)
        words.push_back(word);
    if (words.size() < 2 || words[0] != "option" || words[1] != "name")
        return;

    std::string name;
    std::size_t i = 2;
    for (; i < words.size() && !isKeyword(words[i]); ++i)
        name += (name.empty() ? "" : " ") + words[i];
    Option option;
    std::optional<int> min, max;
    for (; i + 1 < words.size(); ++i) {
        if (words[i] == "type")
            option.type = words[i + 1];
        else if (words[i] == "min")
            min = number(words[i + 1]);
        else if (words[i] == "max")
            max = number(words[i + 1]);
    }
    if (name.empty() || option.type.empty())
        return;
    // A spin with missing or reversed bounds is still stored, but without a range: has() finds it
    // and spin() returns none.
    if (option.type == "spin" && min && max && *min <= *max)
        option.range = Range{*min, *max};
    m_options[name] = option;
}

std::optional<UciOptions::Range> UciOptions::spin(const std::string& name) const
{
    const auto found = m_options.find(name);
    if (found == m_options.end() || found->second.type != "spin")
        return std::nullopt;
    return found->second.range;
}

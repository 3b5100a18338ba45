/*
 * Collects what an xboard engine announces and answers questions about it. readLine cuts a line
 * into name=value pairs, putting options in a list and the rest in a map. isOn, playsChess and
 * name look features up through value, which tells an absent feature from an empty one, so their
 * answers reflect the lines read so far.
 */
#include "XboardFeatures.h"

#include <cctype>

namespace {

bool isBlank(char c)
{
    // isspace is undefined for negative values other than EOF, which a plain char may hold, hence
    // the cast.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

} // namespace

std::vector<std::string> XboardFeatures::readLine(const std::string& line)
{
    const std::string keyword = "feature";
    // A blank or the end must follow, so a longer word such as "features" is refused.
    if (line.compare(0, keyword.size(), keyword) != 0 || (line.size() > keyword.size() && !isBlank(line[keyword.size()])))
        return {};
    std::vector<std::string> names;
    std::size_t at = keyword.size();
    while (at < line.size()) {
        while (at < line.size() && isBlank(line[at]))
            ++at;
        const std::size_t equals = line.find('=', at);
        if (at >= line.size() || equals == std::string::npos)
            break;
        const std::string name = line.substr(at, equals - at);
        std::string value;
        at = equals + 1;
        if (at < line.size() && line[at] == '"') {
            const std::size_t close = line.find('"', at + 1);
            // With no closing quote, end is the size and at becomes size + 1, which ends the loop.
            const std::size_t end = close == std::string::npos ? line.size() : close;
            value = line.substr(at + 1, end - at - 1);
            at = end + 1;
        } else {
            const std::size_t start = at;
            while (at < line.size() && !isBlank(line[at]))
                ++at;
            value = line.substr(start, at - start);
        }
        // A name holding a blank is no name: the line is garbled from here on.
        if (name.empty() || name.find_first_of(" \t") != std::string::npos)
            break;
        // Options share this one name, so the map would keep only the last of them.
        if (name == "option")
            m_options.push_back(value);
        else
            m_values[name] = value;
        names.push_back(name);
    }
    return names;
}

std::optional<std::string> XboardFeatures::value(const std::string& name) const
{
    const auto found = m_values.find(name);
    if (found == m_values.end())
        return std::nullopt;
    return found->second;
}

bool XboardFeatures::isOn(const std::string& name, bool byDefault) const
{
    const std::optional<std::string> text = value(name);
    // A feature that is present with any value but "1" is off, even when byDefault is true.
    return text ? *text == "1" : byDefault;
}

bool XboardFeatures::playsChess() const
{
    const std::optional<std::string> variants = value("variants");
    if (!variants)
        return true;
    std::size_t start = 0;
    while (start <= variants->size()) {
        const std::size_t comma = variants->find(',', start);
        const std::size_t end = comma == std::string::npos ? variants->size() : comma;
        // Entries are compared whole: in "normal,suicide" the first spans 0 to 6 and matches,
        // while "abnormal" would not.
        if (variants->compare(start, end - start, "normal") == 0)
            return true;
        start = end + 1;
    }
    return false;
}

std::optional<std::string> XboardFeatures::name() const
{
    const std::optional<std::string> text = value("myname");
    if (!text || text->empty())
        return std::nullopt;
    return text;
}

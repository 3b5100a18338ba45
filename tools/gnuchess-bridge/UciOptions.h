#pragma once

#include <map>
#include <optional>
#include <string>

// The options a UCI engine offers, from the "option name ... type ..." lines
// it sends before "uciok". Only what the bridge uses is kept: each option's
// type, and the range of the numeric ("spin") ones.
class UciOptions
{
public:
    struct Range
    {
        int min = 0;
        int max = 0;
    };

    // Lines that are no option, or options that cannot be read, are ignored.
    void readLine(const std::string& line);

    bool has(const std::string& name) const { return m_options.count(name) != 0; }
    // The range of a spin option; none for an option of another type or none at all.
    std::optional<Range> spin(const std::string& name) const;

private:
    struct Option
    {
        std::string type;
        std::optional<Range> range;
    };

    std::map<std::string, Option> m_options;
};

#pragma once

#include <optional>
#include <string>
#include <vector>

// A setting an engine offers the person: UCI's "option name Hash type spin
// default 16 min 1 max 33554432", or xboard's 'feature option="Hash -spin 64 1 1024"'.
struct EngineOption
{
    enum class Type { Spin, Check, Combo, String, Button };

    std::string name;
    Type type = Type::String;
    // As the engine writes it: a number, "true"/"false", a choice or text.
    std::string defaultValue;
    int min = 0;
    int max = 0;
    // The choices of a combo.
    std::vector<std::string> choices;

    bool operator==(const EngineOption& other) const;
    bool operator!=(const EngineOption& other) const { return !(*this == other); }
};

// None for a line that is no option, or an option that cannot be read
// (no name, an unknown type, a spin without its range).
std::optional<EngineOption> parseUciOption(const std::string& line);
// From the value of an xboard "option" feature. Its "-file", "-path" and
// "-slider" kinds are taken as a string and a spin; "-reset" and "-save"
// as buttons.
std::optional<EngineOption> parseXboardOption(const std::string& feature);

// What the engine is told to set the option to the value (none for a button).
std::string writeUciOption(const EngineOption& option, const std::string& value);
std::string writeXboardOption(const EngineOption& option, const std::string& value);

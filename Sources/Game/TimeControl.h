#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// How long each side has for the whole game and what each of its moves adds
// back, written "5+0" (minutes, then seconds). The default plays without a
// clock.
class TimeControl
{
public:
    static constexpr std::chrono::minutes maxBase{180};
    static constexpr std::chrono::seconds maxIncrement{180};

    TimeControl() = default;
    // A base of at least a minute and at most maxBase, an increment of at
    // most maxIncrement.
    TimeControl(std::chrono::minutes base, std::chrono::seconds increment);

    // The controls people play most: 1+0, 3+2, 5+0, 10+5 and 15+10.
    static const std::vector<TimeControl>& getPresets();
    // What getText() writes; nothing for any other text.
    static std::optional<TimeControl> fromText(const std::string& text);

    bool isNone() const { return m_base.count() == 0; }
    std::chrono::minutes getBase() const { return m_base; }
    std::chrono::seconds getIncrement() const { return m_increment; }
    // "5+0", or "none" without a clock.
    std::string getText() const;

    bool operator==(const TimeControl& other) const
    {
        return m_base == other.m_base && m_increment == other.m_increment;
    }
    bool operator!=(const TimeControl& other) const { return !(*this == other); }

private:
    std::chrono::minutes m_base{0};
    std::chrono::seconds m_increment{0};
};

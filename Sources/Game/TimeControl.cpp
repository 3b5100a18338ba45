/*
 * Converts time controls to and from text such as "3+2". Text is checked in full before a
 * TimeControl is built, because the constructor only asserts its limits.
 */
#include "TimeControl.h"

#include <cassert>
#include <cctype>

namespace
{
const char* const noneText = "none";

// The whole text as a number without sign or blanks, or nothing.
std::optional<long> readCount(const std::string& text)
{
    // Four digits cover both maxima and keep std::stol far from overflow.
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    return std::stol(text);
}
}

TimeControl::TimeControl(std::chrono::minutes base, std::chrono::seconds increment)
    : m_base(base), m_increment(increment)
{
    // Asserts vanish when NDEBUG is defined, so callers must check the ranges themselves.
    assert(base.count() >= 1 && base <= maxBase);
    assert(increment.count() >= 0 && increment <= maxIncrement);
}

const std::vector<TimeControl>& TimeControl::getPresets()
{
    using std::chrono::minutes;
    using std::chrono::seconds;
    static const std::vector<TimeControl> presets = {
        {minutes(1), seconds(0)},  {minutes(3), seconds(2)},   {minutes(5), seconds(0)},
        {minutes(10), seconds(5)}, {minutes(15), seconds(10)},
    };
    return presets;
}

std::optional<TimeControl> TimeControl::fromText(const std::string& text)
{
    if (text == noneText)
        return TimeControl();
    // Splits at the first plus; in "5+0+1" the second part is "0+1", which readCount rejects.
    const std::size_t plus = text.find('+');
    if (plus == std::string::npos)
        return std::nullopt;
    const std::optional<long> base = readCount(text.substr(0, plus));
    const std::optional<long> increment = readCount(text.substr(plus + 1));
    // The empty results are tested before they are dereferenced. The increment needs no lower
    // limit, since readCount accepts no minus sign.
    if (!base || !increment || *base < 1 || *base > maxBase.count() || *increment > maxIncrement.count())
        return std::nullopt;
    return TimeControl(std::chrono::minutes(*base), std::chrono::seconds(*increment));
}

std::string TimeControl::getText() const
{
    if (isNone())
        return noneText;
    return std::to_string(m_base.count()) + "+" + std::to_string(m_increment.count());
}

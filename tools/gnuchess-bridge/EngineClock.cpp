/*
 * Reads clock lines into milliseconds and hands them out by colour for a search. Times are stored
 * as the engine's and its opponent's, and only searchClock() maps them to White and Black. A
 * malformed line returns false and leaves the stored clocks unchanged.
 */
#include "EngineClock.h"

#include <sstream>

namespace {

// A count of digits only, as xboard writes it.
std::optional<long> readCount(const std::string& word)
{
    // Nine digits at most keep std::stol within range, so it cannot throw.
    if (word.empty() || word.size() > 9 || word.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stol(word);
}

} // namespace

bool EngineClock::handle(const std::string& command)
{
    std::istringstream words(command);
    std::string keyword, first, second, third, more;
    words >> keyword >> first >> second >> third >> more;
    if ((keyword == "time" || keyword == "otim") && second.empty()) {
        const std::optional<long> centiseconds = readCount(first);
        if (!centiseconds)
            return false;
        // Centiseconds to milliseconds: "time 30000" becomes 300000 ms, five minutes.
        const std::chrono::milliseconds time(*centiseconds * 10);
        if (keyword == "time")
            m_engineTime = time;
        else
            m_opponentTime = time;
        return true;
    }
    if (keyword == "level" && more.empty()) {
        // The base is only checked: "time" says what is left of it.
        const std::size_t colon = second.find(':');
        // For "5:30" both "5" and "30" must be counts; "5:" fails on its empty seconds.
        const bool isBase = readCount(second.substr(0, colon))
                         && (colon == std::string::npos || readCount(second.substr(colon + 1)));
        const std::optional<long> increment = readCount(third);
        if (!readCount(first) || !isBase || !increment)
            return false;
        m_increment = std::chrono::seconds(*increment);
        return true;
    }
    return false;
}

std::optional<SearchClock> EngineClock::searchClock(Side engineSide) const
{
    if (!m_engineTime)
        return std::nullopt;
    const bool isWhite = engineSide == Side::White;
    // Both sides get the same increment, since "level" gives just one.
    return SearchClock{isWhite ? *m_engineTime : m_opponentTime, isWhite ? m_opponentTime : *m_engineTime,
                       m_increment, m_increment};
}

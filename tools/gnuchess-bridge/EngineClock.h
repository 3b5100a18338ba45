#pragma once

#include "GameRecord.h"
#include "SearchClock.h"

#include <chrono>
#include <optional>
#include <string>

// The clocks as the player tells them, in the xboard manner:
//   level 0 M I   a game of M minutes (or M:SS) with I seconds added a move
//   time N        the engine's time left, in centiseconds
//   otim N        its opponent's, likewise
class EngineClock
{
public:
    // True when the line was one of the above and well formed.
    bool handle(const std::string& command);
    // The clocks for a search of that side, once "time" has come; without
    // it the engine thinks its fixed time.
    std::optional<SearchClock> searchClock(Side engineSide) const;

private:
    std::optional<std::chrono::milliseconds> m_engineTime;
    std::chrono::milliseconds m_opponentTime{0};
    std::chrono::milliseconds m_increment{0};
};

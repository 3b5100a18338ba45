#pragma once

#include <chrono>
#include <string>

// The clocks a search is played on: each side's time left and increment,
// for the engine to share out its own time.
struct SearchClock
{
    std::chrono::milliseconds whiteTime{0};
    std::chrono::milliseconds blackTime{0};
    std::chrono::milliseconds whiteIncrement{0};
    std::chrono::milliseconds blackIncrement{0};

    // "wtime 60000 btime 59000 winc 2000 binc 2000", for UCI's "go".
    std::string uciLimits() const
    {
        return "wtime " + std::to_string(whiteTime.count()) + " btime " + std::to_string(blackTime.count())
             + " winc " + std::to_string(whiteIncrement.count()) + " binc "
             + std::to_string(blackIncrement.count());
    }

    bool operator==(const SearchClock& other) const
    {
        return whiteTime == other.whiteTime && blackTime == other.blackTime
            && whiteIncrement == other.whiteIncrement && blackIncrement == other.blackIncrement;
    }
};

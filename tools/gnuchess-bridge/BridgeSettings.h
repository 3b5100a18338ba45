#pragma once

#include <chrono>
#include <string>

// Where GNU Chess is and how long it may think, read from the environment:
//   SIXTYFOUR_GNUCHESS      path of the engine program (tests point it at a
//                           missing or fake engine); otherwise "gnuchess" on
//                           the PATH, otherwise /usr/games/gnuchess, which is
//                           not on root's PATH on Debian
//   SIXTYFOUR_MOVE_TIME_MS  thinking time per move in milliseconds (default 1000)
struct BridgeSettings
{
    static constexpr const char* kDebianEnginePath = "/usr/games/gnuchess";
    static constexpr const char* kDebianBookPath = "/usr/share/gnuchess/smallbook.bin";
    static constexpr std::chrono::milliseconds kDefaultMoveTime{1000};

    static BridgeSettings fromEnvironment();

    std::string enginePath;            // empty when GNU Chess is nowhere to be found
    std::chrono::milliseconds moveTime = kDefaultMoveTime;
    std::string bookPath;              // empty when the opening book is not installed
};

#pragma once

#include "EngineLevel.h"
#include "ChessEngine.h"

#include <chrono>
#include <string>
#include <vector>

// Which engine plays, how strongly and how long it may think. From the
// environment:
//   SIXTYFOUR_GNUCHESS      path of GNU Chess (tests point it at a missing or
//                           fake engine); otherwise "gnuchess" on the PATH,
//                           otherwise /usr/games/gnuchess, which is not on
//                           root's PATH on Debian
//   SIXTYFOUR_MOVE_TIME_MS  thinking time per move at full strength, in
//                           milliseconds (default 1000); it overrides
//                           --move-time
// From the bridge's own arguments, which the game's dialogue never sees:
//   --engine PATH           another engine in place of GNU Chess
//   --protocol xboard       it speaks xboard rather than UCI
//   --setup LINE            a line setting one of its options, sent after
//                           the handshake (may be given again)
//   --level N               1 to 10 (default 10, full strength)
//   --move-time MS          thinking time per move at every level, in
//                           milliseconds, as the person chose it
// Any other argument (the player's "-x") is ignored.
struct BridgeSettings
{
    static constexpr const char* kDebianEnginePath = "/usr/games/gnuchess";
    static constexpr const char* kDebianBookPath = "/usr/share/gnuchess/smallbook.bin";
    static constexpr std::chrono::milliseconds kDefaultMoveTime{1000};

    static BridgeSettings read(const std::vector<std::string>& arguments);

    // The search limits for one move at the chosen level.
    std::chrono::milliseconds searchTime() const;
    std::optional<int> searchDepth() const;

    // Its path is empty when GNU Chess is nowhere to be found.
    ChessEngine::Program engine;
    EngineLevel level;
    std::chrono::milliseconds moveTime = kDefaultMoveTime;
    // The person chose moveTime for this level: it is not scaled by the level.
    bool isMoveTimeChosen = false;
};

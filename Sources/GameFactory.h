#pragma once

// A kind of game; 0 is chess, the only one.
using GameType = int;

// Who plays a side.
enum PlayerKind { EnginePlayer = 0, PersonPlayer = 1 };

// What the shell needs to know about each kind of game before building it.
class GameFactory
{
public:
    static constexpr GameType chess = 0;

    static int getPlayerCount(GameType type);
};

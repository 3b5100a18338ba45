#pragma once

#include "ChildProcess.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Games between two levels of one engine, or of two engines, each played by
// a bridge of its own as the window's engine player would start it, the
// colours alternating from game to game. Our rules referee: they end the
// game by mate, stalemate, the fifty-move rule, repetition or, on a clock,
// time, and a game that runs past kMaxPlies is a draw.
class LevelMatch
{
public:
    struct Settings
    {
        std::string bridge = "./data/bin/win/gnuchess.exe";
        // Empty for GNU Chess.
        std::string engine;
        // "xboard" when the engine speaks it.
        std::string protocol;
        // The second level's engine, when another: empty for GNU Chess.
        std::optional<std::string> opponent;
        // Each side's time for the whole game, when played on a clock
        // rather than a time a move.
        std::optional<std::chrono::seconds> gameTime;
        int firstLevel = 1;
        int secondLevel = 10;
        int games = 20;
        std::chrono::milliseconds moveTime{100};
    };

    struct GameResult
    {
        int whiteLevel = 0;
        // 1 a White win, 0.5 a draw, 0 a Black win.
        double whiteScore = 0.5;
        std::string how;
        int plies = 0;
        // False when an engine failed before its first move: no game was
        // played, and none is scored.
        bool isPlayed = true;
    };

    static constexpr int kMaxPlies = 400;

    explicit LevelMatch(Settings settings);

    // Plays one game; the first level has White in even games.
    GameResult play(int game);

private:
    // first: whether it plays the first level (and engine).
    std::unique_ptr<ChildProcess> startBridge(int level, bool first) const;
    // The bridge's next line but its evaluations, or none once it has said
    // nothing for a while.
    static std::optional<std::string> readLine(ChildProcess& bridge);

    Settings m_settings;
};

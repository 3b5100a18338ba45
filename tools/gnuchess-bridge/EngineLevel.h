#pragma once

#include "UciOptions.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// How strongly the engine plays, from 1 (a beginner can win: a shallow
// search and a short think) to 10 (all the engine can do in its move time).
// Engines that have a strength option of their own are also told to play
// weaker through it, since a shallow search alone still finds every capture.
class EngineLevel
{
public:
    static constexpr int kWeakest = 1;
    static constexpr int kStrongest = 10;

    // Levels outside 1 to 10 are taken as the nearest one.
    explicit EngineLevel(int level = kStrongest);

    int value() const { return m_level; }
    bool isFullStrength() const { return m_level == kStrongest; }

    // The deepest search at this level; none at full strength.
    std::optional<int> depthLimit() const;
    // A tenth of the full move time per level, at least kShortestMoveTime.
    std::chrono::milliseconds moveTime(std::chrono::milliseconds fullMoveTime) const;
    // The "setoption" lines that weaken an engine offering these options:
    // "Skill Level" spread over its range, else UCI_LimitStrength with
    // UCI_Elo spread over its range; none at full strength or without them.
    std::vector<std::string> strengthOptions(const UciOptions& options) const;

    static constexpr std::chrono::milliseconds kShortestMoveTime{10};

private:
    // Where this level lies between min (level 1) and max (level 10).
    int spread(int min, int max) const;

    int m_level;
};

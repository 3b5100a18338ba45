#include "EngineLevel.h"

#include <algorithm>

namespace {

// Depth by level, 1 to 9. Depth 1 still takes free pieces, so level 1 also
// thinks only a tenth of the time and, where it can, has its skill lowered.
constexpr int kDepthByLevel[] = {1, 2, 3, 4, 5, 6, 8, 10, 14};

} // namespace

EngineLevel::EngineLevel(int level) : m_level(std::clamp(level, kWeakest, kStrongest)) {}

std::optional<int> EngineLevel::depthLimit() const
{
    if (isFullStrength())
        return std::nullopt;
    return kDepthByLevel[m_level - kWeakest];
}

std::chrono::milliseconds EngineLevel::moveTime(std::chrono::milliseconds fullMoveTime) const
{
    return std::max(fullMoveTime * m_level / kStrongest, kShortestMoveTime);
}

std::vector<std::string> EngineLevel::strengthOptions(const UciOptions& options) const
{
    if (isFullStrength())
        return {};
    if (const std::optional<UciOptions::Range> skill = options.spin("Skill Level"))
        return {"setoption name Skill Level value " + std::to_string(spread(skill->min, skill->max))};
    const std::optional<UciOptions::Range> elo = options.spin("UCI_Elo");
    if (elo && options.has("UCI_LimitStrength"))
        return {"setoption name UCI_LimitStrength value true",
                "setoption name UCI_Elo value " + std::to_string(spread(elo->min, elo->max))};
    return {};
}

int EngineLevel::spread(int min, int max) const
{
    return min + (max - min) * (m_level - kWeakest) / (kStrongest - kWeakest);
}

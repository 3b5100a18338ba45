/*
 * Each add drops outdated keys first, then appends and recounts, so a fresh key gives 1.
 */
#include "RepeatedPositions.h"

#include <algorithm>

void RepeatedPositions::add(std::uint64_t key, bool isIrreversible)
{
    if (isIrreversible)
        m_keys.clear();
    m_keys.push_back(key);
    m_lastCount = static_cast<int>(std::count(m_keys.begin(), m_keys.end(), key));
}

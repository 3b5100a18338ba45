#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A position from perft-positions.txt and its published move-tree counts.
struct PerftPosition
{
    std::string m_name;
    std::string m_fen;
    // m_counts[0] is depth 1.
    std::vector<std::uint64_t> m_counts;
};

// The positions of the file; throws when it cannot be read or a line is
// malformed, since every count checked after that would mean nothing.
std::vector<PerftPosition> readPerftPositions(const std::string& path = PERFT_POSITIONS_PATH);
// The position of that name; throws when there is none.
PerftPosition perftPosition(const std::string& name, const std::string& path = PERFT_POSITIONS_PATH);

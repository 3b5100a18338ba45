/*
 * Reads chess positions from a text file, one name|FEN|counts line each, skipping empty lines and
 * those that begin with #. Finding one position by name reads the whole file again, so a malformed
 * line anywhere in it makes the lookup throw too.
 */
#include "PerftPositions.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

std::vector<PerftPosition> readPerftPositions(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::vector<PerftPosition> positions;
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        // Skipped lines count as well, so an error names the line's real place in the file.
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        PerftPosition position;
        std::string counts;
        if (!std::getline(fields, position.m_name, '|') || !std::getline(fields, position.m_fen, '|')
            || !std::getline(fields, counts))
            throw std::runtime_error(path + ":" + std::to_string(number) + ": not name|FEN|counts");
        std::istringstream countList(counts);
        for (std::uint64_t count = 0; countList >> count;)
            position.m_counts.push_back(count);
        // Reading numbers stops at the end of the text or at the first thing that is not one: "20
        // 400 x" stops before the end and is refused.
        if (position.m_counts.empty() || !countList.eof())
            throw std::runtime_error(path + ":" + std::to_string(number) + ": bad counts");
        positions.push_back(position);
    }
    return positions;
}

PerftPosition perftPosition(const std::string& name, const std::string& path)
{
    for (const PerftPosition& position : readPerftPositions(path)) {
        if (position.m_name == name)
            return position;
    }
    throw std::runtime_error("no position " + name + " in " + path);
}

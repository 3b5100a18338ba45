#include "HistorySaver.h"

#include "MoveText.h"

#include <fstream>
#include <iostream>

bool HistorySaver::save(const std::string& path, const History& history) const
{
    std::ofstream file(path, std::ios::out | std::ios::trunc);
    if (!file.is_open())
        return false;
    for (unsigned i = 0; i < history.size(); ++i)
        file << history.get(i).first << " - " << history.get(i).second << std::endl;
    return true;
}

History HistorySaver::load(const std::string& path, bool& error) const
{
    History history;
    std::ifstream file(path);
    if (!file.is_open()) {
        error = true;
        return history;
    }
    for (;;) {
        std::string white;
        std::string separator;
        std::string black;
        // A last word cut off by the end of the file is dropped.
        if (!(file >> white) || file.eof())
            break;
        file >> separator >> black;
        const Move<Board2D::Coords> whiteMove = parseMove(white, 0);
        const Move<Board2D::Coords> blackMove = parseMove(black, 1);
        if (!whiteMove.m_isValid || !blackMove.m_isValid) {
            std::cout << "Invalid move in history" << std::endl;
            error = true;
            break;
        }
        history.add(whiteMove);
        history.add(blackMove);
        if (file.eof())
            break;
    }
    return history;
}

/*
 * Walks back from the newest move to the latest one a person made and counts both ends: if White
 * is a person and the engine has just replied, the count is 2.
 */
#include "TakeBack.h"

std::size_t TakeBack::countMoves(const std::vector<Move<Board2D::Coords>>& moves, const GameState& state) const
{
    if (state.isOver() && !isEngineMateOrStalemate(moves, state))
        return 0;
    for (std::size_t count = 1; count <= moves.size(); ++count) {
        if (m_isPerson[moves[moves.size() - count].m_color])
            return count;
    }
    // No person has moved yet.
    return 0;
}

bool TakeBack::isEngineMateOrStalemate(const std::vector<Move<Board2D::Coords>>& moves, const GameState& state) const
{
    if (moves.empty() || m_isPerson[moves.back().m_color])
        return false;
    return state.m_end == GameEnd::Checkmate || state.m_end == GameEnd::Stalemate;
}

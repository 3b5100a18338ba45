/*
 * Pairs moves into full entries: White's is held until Black's closes the entry, and getMoves
 * flattens the entries back into playing order.
 */
#include "History.h"

#include <cassert>

void History::add(const Move<Board2D::Coords>& move)
{
    if (move.m_color == 0) {
        m_current.first = move;
        m_isWhiteWaiting = true;
    } else if (move.m_color == 1) {
        m_current.second = move;
        // The entry is copied and m_current keeps its old moves, so m_isWhiteWaiting, not
        // m_current, tells whether a White move is pending.
        m_entries.push_back(m_current);
        m_isWhiteWaiting = false;
    }
}

const HistoryEntry& History::get(unsigned i) const
{
    assert(i < size());
    // The reference points into the vector, so an add that completes an entry can invalidate it.
    return m_entries[i];
}

const Move<Board2D::Coords>& History::get(unsigned i, int color) const
{
    assert(i < size());
    return color == 0 ? m_entries[i].first : m_entries[i].second;
}

const Move<Board2D::Coords>& History::getWaitingMove() const
{
    assert(hasWaitingMove());
    return m_current.first;
}

std::vector<Move<Board2D::Coords>> History::getMoves() const
{
    std::vector<Move<Board2D::Coords>> moves;
    moves.reserve(2 * m_entries.size() + 1);
    for (const HistoryEntry& entry : m_entries) {
        // A game from a set position with Black to move has no White move
        // in its first entry.
        if (entry.first.m_isValid)
            moves.push_back(entry.first);
        moves.push_back(entry.second);
    }
    if (m_isWhiteWaiting)
        moves.push_back(m_current.first);
    return moves;
}

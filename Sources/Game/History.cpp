#include "History.h"

#include <cassert>

void History::add(const Move<Board2D::Coords>& move)
{
    if (move.m_color == 0) {
        m_current.first = move;
    } else if (move.m_color == 1) {
        m_current.second = move;
        m_entries.push_back(m_current);
    }
}

const HistoryEntry& History::get(unsigned i) const
{
    assert(i < size());
    return m_entries[i];
}

const Move<Board2D::Coords>& History::get(unsigned i, int color) const
{
    assert(i < size());
    return color == 0 ? m_entries[i].first : m_entries[i].second;
}

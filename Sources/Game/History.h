#pragma once

#include "Game/Boards/Board2D.h"
#include "Game/Move.h"

#include <vector>

// One full move: White's move and Black's reply.
struct HistoryEntry
{
    Move<Board2D::Coords> first;
    Move<Board2D::Coords> second;
};

// The accepted moves of a game, as full moves. White's move waits in
// m_current until Black's reply completes the entry.
class History
{
public:
    void add(const Move<Board2D::Coords>& move);

    // Completed full moves only. In a game from a set position with Black
    // to move, the first holds Black's move alone.
    unsigned size() const { return static_cast<unsigned>(m_entries.size()); }
    const HistoryEntry& get(unsigned i) const;
    // White's move for colour 0, Black's for any other colour.
    const Move<Board2D::Coords>& get(unsigned i, int color) const;

    // White's last move while Black has not answered it yet.
    bool hasWaitingMove() const { return m_isWhiteWaiting; }
    const Move<Board2D::Coords>& getWaitingMove() const;

    // Every move in the order played, White's waiting move last.
    std::vector<Move<Board2D::Coords>> getMoves() const;

private:
    std::vector<HistoryEntry> m_entries;
    HistoryEntry m_current;
    bool m_isWhiteWaiting = false;
};

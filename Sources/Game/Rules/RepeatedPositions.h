#pragma once

#include <cstdint>
#include <vector>

// The positions of a game, by their keys, since the last move after which
// no earlier position can come back (a pawn move, a capture, a castling
// right lost): how often the newest has stood on the board.
class RepeatedPositions
{
public:
    // The position a move has led to; `isIrreversible` when no position
    // before that move can come back.
    void add(std::uint64_t key, bool isIrreversible);
    bool isEmpty() const { return m_keys.empty(); }
    // How many times the position added last has occurred, itself
    // included; 0 before any.
    int getLastCount() const { return m_lastCount; }

private:
    std::vector<std::uint64_t> m_keys;
    int m_lastCount = 0;
};

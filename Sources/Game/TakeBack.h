#pragma once

#include "Game/Boards/Board2D.h"
#include "Game/GameState.h"
#include "Game/Move.h"

#include <array>
#include <cstddef>
#include <vector>

// How far Take Back goes: between two people, the last move; against the
// engine, back to the person's last turn, the engine's reply with it. Not
// when the engine plays both sides, and not after the end of the game
// unless the engine's last move mated or stalemated the person.
class TakeBack
{
public:
    // Whether a person plays each side, White's first.
    explicit TakeBack(const std::array<bool, 2>& isPerson) : m_isPerson(isPerson) {}

    // How many of the last moves are taken back from the game at `state`;
    // none when Take Back is not offered there.
    std::size_t countMoves(const std::vector<Move<Board2D::Coords>>& moves, const GameState& state) const;

private:
    bool isEngineMateOrStalemate(const std::vector<Move<Board2D::Coords>>& moves, const GameState& state) const;

    std::array<bool, 2> m_isPerson;
};

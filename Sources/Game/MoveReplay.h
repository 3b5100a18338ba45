#pragma once

#include "Game/GameState.h"
#include "Game/History.h"
#include "Game/Move.h"

#include <cstddef>
#include <vector>

// A game takes in its past only from a saved file (Game::load), which names
// the move it refuses by the file's line. Moves from elsewhere, such as a PGN
// game, are judged here first the same way, so that the one refused can be
// named as the person knows it.

// How many of the moves the game loop plays from the start before it meets
// one that its rules refuse or that comes after the end of the game; all of
// them when there is none. `board` and `end` are the position and the state
// after the last move played.
template <class Board, class Rules>
std::size_t countPlayableMoves(std::vector<Move<typename Board::Coords>> moves, Board& board, GameState& end)
{
    board = Board();
    Rules rules;
    History history;
    rules.initBoard(board);
    end = GameState();
    for (std::size_t i = 0; i < moves.size(); ++i) {
        Move<typename Board::Coords>& move = moves[i];
        if (end.isOver() || move.m_color != end.m_sideToMove || !rules.isValidMove(board, move))
            return i;
        rules.countMove(board, move);
        board.applyMove(move);
        history.add(move);
        end = rules.getState(board, history, move.m_color);
    }
    return moves.size();
}

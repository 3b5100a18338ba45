/*
 * Ends the game on time against the side to move: the opponent wins, unless its king is all it has
 * left, which gives -1 for no winner.
 */
#include "TimeEnd.h"

#include <algorithm>

GameState getStateOnTime(const ChessBoard& board, const GameState& current)
{
    const int flagged = current.m_sideToMove;
    // Colours are 0 and 1.
    const int other = 1 - flagged;
    const std::vector<PlacedPiece> pieces = board.getPieces();
    const bool hasOnlyKing = std::none_of(pieces.begin(), pieces.end(), [other](const PlacedPiece& placed) {
        return placed.second.isPiece() && placed.second.m_color == other && placed.second.m_type != King;
    });
    GameState state = current;
    state.m_end = GameEnd::Time;
    state.m_winner = hasOnlyKing ? -1 : other;
    return state;
}

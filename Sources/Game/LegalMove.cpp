/*
 * Plays a move only when a fresh ChessRules accepts it on the given board.
 */
#include "LegalMove.h"

#include "Rules/ChessRules.h"

bool playLegalMove(ChessBoard& board, Move<Board2D::Coords> move)
{
    // The flag is tested first, so the rules never see a move marked invalid.
    if (!move.m_isValid || !ChessRules().isValidMove(board, move))
        return false;
    board.applyMove(move);
    return true;
}

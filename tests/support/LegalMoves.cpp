/*
 * Collects into one list the legal moves that the chess rules hand one by one to a callback.
 */
#include "LegalMoves.h"

#include "Game/Rules/ChessRules.h"

std::vector<Move<ChessBoard::Coords>> legalMovesOf(const ChessBoard& board, int side)
{
    std::vector<Move<ChessBoard::Coords>> moves;
    ChessRules().forEachLegalMove(board, side, [&moves](Move<ChessBoard::Coords>& move) {
        moves.push_back(move);
        return true;
    });
    return moves;
}

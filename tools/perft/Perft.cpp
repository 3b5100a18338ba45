/*
 * Counts move sequences depth first on a single copy of the caller's board, each move being
 * applied, counted below and taken back before the next.
 */
#include "Perft.h"

#include <algorithm>

std::uint64_t Perft::count(const ChessBoard& board, int sideToMove, int depth,
                           const DivideCallback& onFirstMove) const
{
    ChessBoard played(board);
    // Without the clamp a negative depth would become a huge unsigned size; countOn answers 1 for
    // it.
    MoveLists moveLists(static_cast<std::size_t>(std::max(depth, 0)));
    return countOn(played, sideToMove, depth, moveLists, onFirstMove);
}

std::uint64_t Perft::countOn(ChessBoard& board, int sideToMove, int depth, MoveLists& moveLists,
                             const DivideCallback& onFirstMove) const
{
    if (depth <= 0)
        return 1;
    // A callback needs each move by itself, so it rules out this shortcut.
    if (depth == 1 && m_lastPly == LastPly::Counted && !onFirstMove)
        return m_rules.countLegalMoves(board, sideToMove);
    // Listed before any is played: the rules walk the board the moves change.
    std::vector<ChessMove>& moves = moveLists[static_cast<std::size_t>(depth - 1)];
    // Each depth has its own list, so the recursion below never clears the one being looped over.
    moves.clear();
    m_rules.forEachLegalMove(board, sideToMove, [&moves](ChessMove& move) {
        moves.push_back(move);
        return true;
    });
    std::uint64_t total = 0;
    for (ChessMove& move : moves) {
        const ChessBoard::SavedSquares saved = board.saveSquaresOf(move);
        board.applyMove(move);
        // The empty callback limits reports to the first ply.
        const std::uint64_t below = countOn(board, 1 - sideToMove, depth - 1, moveLists, DivideCallback());
        board.takeBack(saved);
        if (onFirstMove)
            onFirstMove(move, below);
        total += below;
    }
    return total;
}


#include "Perft.h"

std::uint64_t Perft::count(const ChessBoard& board, int sideToMove, int depth,
                           const DivideCallback& onFirstMove) const
{
    if (depth <= 0)
        return 1;
    std::uint64_t total = 0;
    m_rules.forEachLegalMove(board, sideToMove, [&](ChessMove& move) {
        std::uint64_t below = 1;
        if (depth > 1) {
            ChessBoard after(board);
            after.applyMove(move);
            below = count(after, 1 - sideToMove, depth - 1);
        }
        if (onFirstMove)
            onFirstMove(move, below);
        total += below;
        return true;
    });
    return total;
}

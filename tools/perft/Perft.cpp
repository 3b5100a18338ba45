#include "Perft.h"

#include "Game/Rules/CandidateMoves.h"

namespace
{
constexpr char promotionLetters[] = {'q', 'r', 'b', 'n'};
}

template <class Visit>
void Perft::forEachLegalMove(const ChessBoard& board, int color, Visit&& visit) const
{
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const Board2D::Coords from{x, y};
            const Piece& piece = board.getPiece(from);
            if (!piece.isPiece() || piece.m_color != color)
                continue;
            for (const Board2D::Coords& to : CandidateMoves(board, from)) {
                const bool isPromotion = piece.m_type == Pawn && (to.y == 0 || to.y == 7);
                for (char letter : promotionLetters) {
                    ChessMove move(color, from, to);
                    if (isPromotion)
                        move.setProperty("promotion", letter);
                    if (m_rules.isValidMove(board, move))
                        visit(move);
                    if (!isPromotion)
                        break;
                }
            }
        }
}

std::uint64_t Perft::count(const ChessBoard& board, int sideToMove, int depth,
                           const DivideCallback& onFirstMove) const
{
    if (depth <= 0)
        return 1;
    std::uint64_t total = 0;
    forEachLegalMove(board, sideToMove, [&](ChessMove& move) {
        std::uint64_t below = 1;
        if (depth > 1) {
            ChessBoard after(board);
            after.applyMove(move);
            below = count(after, 1 - sideToMove, depth - 1);
        }
        if (onFirstMove)
            onFirstMove(move, below);
        total += below;
    });
    return total;
}

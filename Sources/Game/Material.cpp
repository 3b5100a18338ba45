/*
 * Works out captures and balance from a single position, without the game's moves: one pass over
 * the board counts pieces and sums values by colour, then each side's captures are what the
 * opponent lacks from the starting set.
 */
#include "Material.h"

#include <algorithm>

namespace
{
// Indexed by PieceType.
constexpr int startCounts[] = {0, 8, 2, 2, 2, 1, 1};
constexpr int values[] = {0, 1, 5, 3, 3, 9, 0};
// The order a side's captures are shown in.
constexpr int byValue[] = {Queen, Rook, Bishop, Knight, Pawn};
}

Material Material::of(const ChessBoard& board)
{
    int counts[2][King + 1] = {};
    int onBoard[2] = {0, 0};
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            const Piece& piece = board.getPiece(Board2D::Coords(x, y));
            if (!piece.isPiece() || (piece.m_color != White && piece.m_color != Black))
                continue;
            ++counts[piece.m_color][piece.m_type];
            onBoard[piece.m_color] += valueOf(piece.m_type);
        }
    }
    Material material;
    for (int color : {White, Black}) {
        const int opponent = 1 - color;
        // Promotions first take back what the pawns became beyond the start.
        int promoted = 0;
        // Pieces beyond the starting number must have been pawns. With two queens and seven pawns,
        // promoted is 1, so the missing pawn is not listed as taken.
        for (int type : byValue)
            if (type != Pawn)
                promoted += std::max(0, counts[opponent][type] - startCounts[type]);
        for (int type : byValue) {
            int missing = std::max(0, startCounts[type] - counts[opponent][type]);
            if (type == Pawn)
                missing = std::max(0, missing - promoted);
            material.captured[color].insert(material.captured[color].end(), missing, type);
        }
    }
    material.balance = onBoard[White] - onBoard[Black];
    return material;
}

int Material::valueOf(int type)
{
    // The range is checked before the type is used as an index into values.
    return type >= None && type <= King ? values[type] : 0;
}

#include "PositionKey.h"

#include <array>
#include <cstddef>

namespace
{
constexpr std::size_t squareCount = 64;
// One number for each kind of piece of each side on each square, then the
// side to move, the four castling rights and the eight en passant columns.
constexpr std::size_t blackToMoveKey = 2 * King * squareCount;
constexpr std::size_t firstCastlingKey = blackToMoveKey + 1;
constexpr std::size_t firstEnPassantKey = firstCastlingKey + 4;
constexpr std::size_t zobristKeyCount = firstEnPassantKey + 8;

// The same numbers in every run (splitmix64), so that a key means the same
// position to every copy of the rules.
constexpr std::array<std::uint64_t, zobristKeyCount> makeZobristKeys()
{
    std::array<std::uint64_t, zobristKeyCount> keys{};
    std::uint64_t state = 0x5369787479666f75ull;
    for (std::uint64_t& key : keys) {
        state += 0x9e3779b97f4a7c15ull;
        std::uint64_t mixed = state;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9ull;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebull;
        key = mixed ^ (mixed >> 31);
    }
    return keys;
}

constexpr std::array<std::uint64_t, zobristKeyCount> zobristKeys = makeZobristKeys();

std::size_t pieceKeyIndex(const Piece& piece, int x, int y)
{
    return (static_cast<std::size_t>(piece.m_color) * King + static_cast<std::size_t>(piece.m_type - 1)) * squareCount
         + static_cast<std::size_t>(x * Board2D::maxSize + y);
}

bool isKeyedPiece(const Piece& piece)
{
    return piece.isPiece() && (piece.m_color == White || piece.m_color == Black) && piece.m_type >= Pawn
        && piece.m_type <= King;
}
}

std::uint64_t positionKeyOf(const ChessBoard& board, int sideToMove, int enPassantColumn)
{
    std::uint64_t key = sideToMove == Black ? zobristKeys[blackToMoveKey] : 0;
    for (int x = 0; x < Board2D::maxSize; ++x)
        for (int y = 0; y < Board2D::maxSize; ++y) {
            const Piece& piece = board.getPiece(Board2D::Coords{x, y});
            if (isKeyedPiece(piece))
                key ^= zobristKeys[pieceKeyIndex(piece, x, y)];
        }
    const unsigned rights = board.getCastlingRights();
    for (std::size_t bit = 0; bit < 4; ++bit)
        if (rights & (1u << bit))
            key ^= zobristKeys[firstCastlingKey + bit];
    if (enPassantColumn >= 0 && enPassantColumn < Board2D::maxSize)
        key ^= zobristKeys[firstEnPassantKey + static_cast<std::size_t>(enPassantColumn)];
    return key;
}

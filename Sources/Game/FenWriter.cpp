/*
 * Builds a Forsyth-Edwards line: helpers turn the board into placement, castling and en passant
 * fields, and writeFen joins them with the side to move and the counters.
 */
#include "FenWriter.h"

#include "Rules/ChessRules.h"

namespace
{
using Coords = Board2D::Coords;

// Indexed by PieceType.
constexpr char whiteLetters[] = " PRNBQK";
constexpr char blackLetters[] = " prnbqk";

std::string placementOf(const ChessBoard& board)
{
    std::string placement;
    // The notation lists the eighth rank first, so y runs down from 7.
    for (int y = 7; y >= 0; --y) {
        int empty = 0;
        for (int x = 0; x < 8; ++x) {
            const Piece& piece = board.getPiece(Coords{x, y});
            if (!piece.isPiece()) {
                ++empty;
                continue;
            }
            // The run of empty squares must come out before the piece that ends it: a lone white
            // king at x = 4 gives 4, K, then 3 after the loop.
            if (empty > 0)
                placement += static_cast<char>('0' + empty);
            empty = 0;
            placement += piece.m_color == White ? whiteLetters[piece.m_type] : blackLetters[piece.m_type];
        }
        if (empty > 0)
            placement += static_cast<char>('0' + empty);
        if (y > 0)
            placement += '/';
    }
    return placement;
}

std::string castlingOf(const ChessBoard& board)
{
    const unsigned rights = board.getCastlingRights();
    std::string letters;
    // In the order of the board's bits.
    for (unsigned bit = 0; bit < 4; ++bit)
        if (rights & (1u << bit))
            letters += "KQkq"[bit];
    return letters.empty() ? "-" : letters;
}

std::string enPassantOf(const ChessBoard& board)
{
    const Coords& square = board.getEnPassantSquare();
    if (!Board2D::isOnBoard(square))
        return "-";
    // Coordinates count from 0: x = 4, y = 2 gives e3.
    return {static_cast<char>('a' + square.x), static_cast<char>('1' + square.y)};
}
}

std::string writeFen(const FenPosition& position)
{
    return placementOf(position.m_board) + (position.m_sideToMove == White ? " w " : " b ")
         + castlingOf(position.m_board) + " " + enPassantOf(position.m_board) + " "
         + std::to_string(position.m_halfMoveClock) + " " + std::to_string(position.m_fullMoveNumber);
}

FenPosition standardPosition()
{
    FenPosition position;
    // Only the board is filled in here; White to move, clock 0 and move 1 are the struct's
    // defaults.
    ChessRules().initBoard(position.m_board);
    return position;
}

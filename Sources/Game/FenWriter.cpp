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
    for (int y = 7; y >= 0; --y) {
        int empty = 0;
        for (int x = 0; x < 8; ++x) {
            const Piece& piece = board.getPiece(Coords{x, y});
            if (!piece.isPiece()) {
                ++empty;
                continue;
            }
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

bool isUnmoved(const ChessBoard& board, const Coords& square, int type, int color)
{
    const Piece& piece = board.getPiece(square);
    return piece.isPiece() && piece.m_type == type && piece.m_color == color
        && !piece.hasMoved();
}

std::string castlingOf(const ChessBoard& board)
{
    std::string rights;
    for (int color : {White, Black}) {
        const int row = color == White ? 0 : 7;
        if (!isUnmoved(board, Coords{4, row}, King, color))
            continue;
        if (isUnmoved(board, Coords{7, row}, Rook, color))
            rights += color == White ? 'K' : 'k';
        if (isUnmoved(board, Coords{0, row}, Rook, color))
            rights += color == White ? 'Q' : 'q';
    }
    return rights.empty() ? "-" : rights;
}

std::string enPassantOf(const ChessBoard& board)
{
    const Coords& square = board.getEnPassantSquare();
    if (!Board2D::isOnBoard(square))
        return "-";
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
    ChessRules().initBoard(position.m_board);
    return position;
}

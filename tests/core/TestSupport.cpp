#include "TestSupport.h"

#include <gtest/gtest.h>

const char* const startFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

Board2D::Coords square(const std::string& name)
{
    return Board2D::Coords{name[0] - 'a', name[1] - '1'};
}

ChessMove moveOf(const std::string& text, int color)
{
    ChessMove move(color, square(text.substr(0, 2)), square(text.substr(2, 2)));
    if (text.size() == 5)
        move.setProperty("promotion", text[4]);
    return move;
}

FenPosition positionOf(const std::string& fen)
{
    FenPosition position;
    std::string error;
    EXPECT_TRUE(readFen(fen, position, error)) << fen << ": " << error;
    return position;
}

std::string describe(const ChessBoard& board, const std::string& squareName)
{
    const Piece& piece = board.getPiece(square(squareName));
    if (!piece.isPiece())
        return "--";
    return std::string(1, piece.m_color == White ? 'w' : 'b') + " PRNBQK"[piece.m_type];
}

#include "SanLine.h"

#include "Game/LegalMove.h"
#include "Game/MoveText.h"
#include "Game/San.h"

#include <sstream>

namespace
{
// parseMove tells standard output why a text is no move: an engine's
// broken line is not news there, so the text is checked first.
bool isCoordinateMove(const std::string& text)
{
    const auto isFile = [](char c) { return c >= 'a' && c <= 'h'; };
    const auto isRank = [](char c) { return c >= '1' && c <= '8'; };
    if (text.size() != 4 && text.size() != 5)
        return false;
    if (!isFile(text[0]) || !isRank(text[1]) || !isFile(text[2]) || !isRank(text[3]))
        return false;
    return text.size() == 4 || std::string("qrbn").find(text[4]) != std::string::npos;
}
}

std::string writeSanLine(const FenPosition& position, const std::vector<std::string>& moves)
{
    ChessBoard board = position.m_board;
    int color = position.m_sideToMove;
    int fullMove = position.m_fullMoveNumber;
    std::ostringstream line;
    bool isFirst = true;
    for (const std::string& text : moves) {
        if (!isCoordinateMove(text))
            break;
        const Move<Board2D::Coords> move = parseMove(text, color);
        // The rules tell standard output of a move from a square without a piece of the mover's.
        const Piece& piece = board.getPiece(move.m_start);
        if (!piece.m_isOccupied || piece.m_color != color)
            break;
        const std::string san = writeSan(board, move);
        if (san.empty() || !playLegalMove(board, move))
            break;
        if (!isFirst)
            line << ' ';
        if (color == White)
            line << fullMove << ". ";
        else if (isFirst)
            line << fullMove << "... ";
        line << san;
        if (color == Black)
            ++fullMove;
        color = color == White ? Black : White;
        isFirst = false;
    }
    return line.str();
}

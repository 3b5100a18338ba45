#include "CandidateMoves.h"

#include "PieceSteps.h"

using namespace PieceSteps;

CandidateMoves::CandidateMoves(const ChessBoard& board, const Coords& from)
{
    const Piece& piece = board.getPiece(from);
    if (!piece.isPiece())
        return;
    switch (piece.m_type) {
    case Pawn: {
        const int forward = piece.m_color == White ? 1 : -1;
        add(from.x, from.y + forward);
        add(from.x, from.y + 2 * forward);
        add(from.x - 1, from.y + forward);
        add(from.x + 1, from.y + forward);
        break;
    }
    case Knight:
        addSteps(from, knight, 8);
        break;
    case King:
        addSteps(from, king, 8);
        add(from.x - 2, from.y);
        add(from.x + 2, from.y);
        break;
    case Rook:
        addRays(board, from, straight, 4);
        break;
    case Bishop:
        addRays(board, from, diagonal, 4);
        break;
    case Queen:
        addRays(board, from, straight, 4);
        addRays(board, from, diagonal, 4);
        break;
    default:
        break;
    }
}

void CandidateMoves::add(int x, int y)
{
    const Coords target{x, y};
    if (Board2D::isOnBoard(target))
        m_targets[m_count++] = target;
}

void CandidateMoves::addSteps(const Coords& from, const int (*steps)[2], int count)
{
    for (int i = 0; i < count; ++i)
        add(from.x + steps[i][0], from.y + steps[i][1]);
}

void CandidateMoves::addRays(const ChessBoard& board, const Coords& from, const int (*directions)[2], int count)
{
    for (int i = 0; i < count; ++i) {
        Coords square{from.x + directions[i][0], from.y + directions[i][1]};
        while (Board2D::isOnBoard(square)) {
            m_targets[m_count++] = square;
            if (board.getPiece(square).isPiece())
                break;
            square.x += directions[i][0];
            square.y += directions[i][1];
        }
    }
}

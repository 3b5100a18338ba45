#pragma once

#include "Game/Boards/ChessBoard.h"
#include "PieceSteps.h"

// Which pieces attack a square, found by looking outwards from it for each
// kind of attacker: no list of pieces, no allocation. Shared by the attack
// test and by the search for the pieces checking a king, so that both see
// the same attacks.
namespace AttackScan
{
using Coords = Board2D::Coords;

inline bool isPieceOf(const Piece& piece, int type, int notColor)
{
    return piece.isPiece() && piece.m_type == type && piece.m_color != notColor;
}

// Whether the piece, not of `notColor`, slides along straight lines
// (isStraight) or diagonals onto the squares of its line.
inline bool isSliderOf(const Piece& piece, bool isStraight, int notColor)
{
    return isPieceOf(piece, isStraight ? Rook : Bishop, notColor) || isPieceOf(piece, Queen, notColor);
}

// The first piece along a direction and its square.
struct RayHit
{
    Coords m_square;
    const Piece& m_piece;
};

// The first piece along the direction from `from`, or the shared empty piece
// on the first square off the board. `vacated` counts as empty: the square a
// king is about to leave no longer shields the squares behind it.
inline RayHit firstPieceOnRay(const ChessBoard& board, const Coords& from, const int* direction,
                              const Coords& vacated)
{
    Coords at{from.x + direction[0], from.y + direction[1]};
    while (Board2D::isOnBoard(at)) {
        const Piece& piece = board.getPiece(at);
        if (piece.isPiece() && at != vacated)
            return RayHit{at, piece};
        at.x += direction[0];
        at.y += direction[1];
    }
    return RayHit{at, Board2D::emptyPiece};
}

// Calls visit(from) for each pawn, knight and king not of `color` that
// attacks the square, until visit returns false; returns whether it went
// through them all.
template <class Visit>
bool forEachSteppingAttacker(const ChessBoard& board, const Coords& square, int color, Visit&& visit)
{
    const auto visitIf = [&](const Coords& from, bool isAttacker) { return !isAttacker || visit(from); };
    // The opposing pawns stand one row ahead of the square, seen from their side.
    const int pawnRow = square.y - PieceSteps::forwardOf(1 - color);
    for (int dx : {-1, 1}) {
        const Coords from{square.x + dx, pawnRow};
        if (!visitIf(from, isPieceOf(board.getPiece(from), Pawn, color)))
            return false;
    }
    for (const auto& step : PieceSteps::knight) {
        const Coords from{square.x + step[0], square.y + step[1]};
        if (!visitIf(from, isPieceOf(board.getPiece(from), Knight, color)))
            return false;
    }
    for (const auto& step : PieceSteps::king) {
        const Coords from{square.x + step[0], square.y + step[1]};
        if (!visitIf(from, isPieceOf(board.getPiece(from), King, color)))
            return false;
    }
    return true;
}

// The same for every piece not of `color`, rooks, bishops and queens too,
// with `vacated` taken as empty.
template <class Visit>
bool forEachAttacker(const ChessBoard& board, const Coords& square, int color, const Coords& vacated, Visit&& visit)
{
    if (!forEachSteppingAttacker(board, square, color, visit))
        return false;
    for (const auto& direction : PieceSteps::straight) {
        const RayHit hit = firstPieceOnRay(board, square, direction, vacated);
        if (isSliderOf(hit.m_piece, true, color) && !visit(hit.m_square))
            return false;
    }
    for (const auto& direction : PieceSteps::diagonal) {
        const RayHit hit = firstPieceOnRay(board, square, direction, vacated);
        if (isSliderOf(hit.m_piece, false, color) && !visit(hit.m_square))
            return false;
    }
    return true;
}
}

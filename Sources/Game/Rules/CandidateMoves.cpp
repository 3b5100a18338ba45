/*
 * Fills the list of target squares for the piece on one square, reading the board without changing
 * it. The constructor picks the generator by piece type, and the generators append through add(),
 * so squares come in generation order, not sorted. An empty square or an unknown type leaves the
 * list empty. Since add() checks no bounds, each generator must reject squares off the board
 * first.
 */
#include "CandidateMoves.h"

#include "AttackScan.h"

using namespace PieceSteps;

namespace
{
bool isOwnPiece(const Piece& piece, int color)
{
    return piece.isPiece() && piece.m_color == color;
}
}

CandidateMoves::CandidateMoves(const ChessBoard& board, const Coords& from)
{
    const Piece& piece = board.getPiece(from);
    if (!piece.isPiece())
        return;
    const int color = piece.m_color;
    switch (piece.m_type) {
    case Pawn:
        addPawnMoves(board, from, color);
        break;
    case Knight:
        addSteps(board, from, knight, 8, color);
        break;
    case King:
        addSteps(board, from, king, 8, color);
        // Added without looking at the squares between, the rook or hasMoved. They cannot repeat a
        // king step, which from column 4 reaches only columns 3 to 5.
        if (from == Coords{4, homeRowOf(color)}) {
            add(Coords{2, from.y});
            add(Coords{6, from.y});
        }
        break;
    case Rook:
        addRays(board, from, straight, 4, color);
        break;
    case Bishop:
        addRays(board, from, diagonal, 4, color);
        break;
    case Queen:
        addRays(board, from, straight, 4, color);
        addRays(board, from, diagonal, 4, color);
        break;
    default:
        break;
    }
}

void CandidateMoves::addPawnMoves(const ChessBoard& board, const Coords& from, int color)
{
    const int forward = forwardOf(color);
    const Coords ahead{from.x, from.y + forward};
    // The double step is nested here because a piece directly ahead blocks both steps.
    if (Board2D::isOnBoard(ahead) && !board.getPiece(ahead).isPiece()) {
        add(ahead);
        const Coords twoAhead{from.x, from.y + 2 * forward};
        if (from.y == startRowOf(color) && !board.getPiece(twoAhead).isPiece())
            add(twoAhead);
    }
    for (int dx : {-1, 1}) {
        const Coords target{from.x + dx, from.y + forward};
        if (!Board2D::isOnBoard(target))
            continue;
        const Piece& taken = board.getPiece(target);
        // En passant: onto the square the opposing pawn beside has just
        // skipped with its double step.
        const bool isEnPassant = !taken.isPiece() && from.y == fifthRowOf(color) && target == board.getEnPassantSquare()
                              && AttackScan::isPieceOf(board.getPiece(Coords{target.x, from.y}), Pawn, color);
        // A pawn never captures straight ahead, and a diagonal square counts only with an opposing
        // piece on it or as en passant, where the target itself is empty.
        if ((taken.isPiece() && taken.m_color != color) || isEnPassant)
            add(target);
    }
}

void CandidateMoves::addSteps(const ChessBoard& board, const Coords& from, const int (*steps)[2], int count,
                              int color)
{
    for (int i = 0; i < count; ++i) {
        const Coords target{from.x + steps[i][0], from.y + steps[i][1]};
        if (Board2D::isOnBoard(target) && !isOwnPiece(board.getPiece(target), color))
            add(target);
    }
}

void CandidateMoves::addRays(const ChessBoard& board, const Coords& from, const int (*directions)[2], int count,
                             int color)
{
    for (int i = 0; i < count; ++i) {
        Coords square{from.x + directions[i][0], from.y + directions[i][1]};
        while (Board2D::isOnBoard(square)) {
            const Piece& piece = board.getPiece(square);
            // The first piece ends the ray whatever its colour. Along {1, 0} from (0, 0), an
            // opposing piece on (3, 0) gives (1, 0), (2, 0) and (3, 0); an own piece there stops
            // the list at (2, 0).
            if (piece.isPiece()) {
                if (piece.m_color != color)
                    add(square);
                break;
            }
            add(square);
            square.x += directions[i][0];
            square.y += directions[i][1];
        }
    }
}

#include "ChessBoard.h"

#include <cassert>
#include <cstdlib>

namespace
{
bool hasMoved(const Piece& piece)
{
    return piece.hasProperty("hasMoved") && piece.getProperty("hasMoved") != 0;
}

bool isKing(const Piece& piece)
{
    return piece.m_isOccupied && piece.m_type == King;
}
}

ChessBoard::ChessBoard() : Board2D(8, 8) {}

int ChessBoard::getSize(int) const
{
    return maxSize;
}

void ChessBoard::applyMove(Move<Coords>& move)
{
    if (!move.m_isValid) {
        assert(false);
        return;
    }
    // Kings seldom move: the king squares are looked for again only when a
    // king leaves, lands on or is taken from a square.
    const Coords& start = move.m_start;
    const Coords& end = move.m_end;
    const Coords besideEnd{end.x, start.y};
    const bool wasKingInvolved = isKing(cell(start)) || isKing(cell(end)) || isKing(getPiece(besideEnd));
    movePieces(move);
    if (wasKingInvolved || isKing(cell(end)))
        findKings();
}

void ChessBoard::movePieces(const Move<Coords>& move)
{
    const Coords& start = move.m_start;
    const Coords& end = move.m_end;
    const Piece moving = cell(start);
    const Coords passedSquare = m_enPassantSquare;
    m_enPassantSquare = Coords{-1, -1};

    if (moving.m_type == King && start.y == end.y && (start.y == 0 || start.y == 7) && std::abs(end.x - start.x) == 2
        && !hasMoved(moving)) {
        applyCastling(move);
        cell(end).setProperty("hasMoved", 1);
        return;
    }

    // A pawn stepping diagonally onto the square its opponent just skipped
    // takes that pawn, which stands beside it.
    if (moving.m_type == Pawn && start.x != end.x && end == passedSquare && !cell(end).isPiece())
        cell(Coords{end.x, start.y}) = Piece();

    cell(end) = moving;
    cell(start) = Piece();

    // The rules add "promotionID" to every promotion they accept; without
    // it there is no piece to become, and the pawn stays a pawn.
    if (move.hasProperty("promotion") && move.hasProperty("promotionID"))
        cell(end) = Piece(move.m_color, move.getProperty("promotionID"));
    cell(end).setProperty("hasMoved", 1);

    if (moving.m_type == Pawn && std::abs(end.y - start.y) == 2)
        m_enPassantSquare = Coords{start.x, (start.y + end.y) / 2};
}

void ChessBoard::applyCastling(const Move<Coords>& move)
{
    const int row = move.m_start.y;
    switch (move.m_end.x) {
    case 2:
        cell(Coords{2, row}) = cell(move.m_start);
        cell(move.m_start) = Piece();
        cell(Coords{3, row}) = cell(Coords{0, row});
        cell(Coords{0, row}) = Piece();
        break;
    case 6:
        cell(Coords{6, row}) = cell(move.m_start);
        cell(move.m_start) = Piece();
        cell(Coords{5, row}) = cell(Coords{7, row});
        cell(Coords{7, row}) = Piece();
        break;
    default:
        assert(false);
    }
}

void ChessBoard::setPieces(const std::vector<PlacedPiece>& pieces)
{
    for (const PlacedPiece& placed : pieces)
        if (isOnBoard(placed.first))
            cell(placed.first) = placed.second;
    findKings();
}

void ChessBoard::findKings()
{
    m_kingSquares = {Coords{-1, -1}, Coords{-1, -1}};
    for (int x = 0; x < maxSize; ++x)
        for (int y = 0; y < maxSize; ++y) {
            const Piece& piece = m_grid[x][y];
            if (isKing(piece) && (piece.m_color == White || piece.m_color == Black)
                && m_kingSquares[piece.m_color] == Coords{-1, -1})
                m_kingSquares[piece.m_color] = Coords{x, y};
        }
}

std::vector<PlacedPiece> ChessBoard::getPieces() const
{
    std::vector<PlacedPiece> pieces;
    pieces.reserve(32);
    for (int x = 0; x < getSize(0); ++x)
        for (int y = 0; y < getSize(1); ++y)
            if (m_grid[x][y].m_isOccupied)
                pieces.emplace_back(Coords{x, y}, m_grid[x][y]);
    return pieces;
}

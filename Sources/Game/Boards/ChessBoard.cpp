/*
 * Carries out moves on the 8 x 8 grid and keeps two notes in step with it: the en passant square
 * and the square of each side's first king. applyMove() lets movePieces() change the cells, then
 * updates the king squares, with a full search only where a king was taken or newly made.
 * saveSquaresOf() must run before applyMove(), and takeBack() restores what it saved; to undo
 * several moves, take back the newest first. Castling relies on the "hasMoved" property of the
 * pieces.
 */
#include "ChessBoard.h"

#include <cassert>
#include <cstdlib>

namespace
{
bool isKing(const Piece& piece)
{
    return piece.m_isOccupied && piece.m_type == King;
}

bool isUnmoved(const Piece& piece, int type, int color)
{
    return piece.isPiece() && piece.m_type == type && piece.m_color == color && !piece.hasMoved();
}

// Marks a piece that has moved. Most pieces carry no other property: they
// get a ready-made map instead of an insertion, on every move of a deep
// look-ahead.
void markMoved(Piece& piece)
{
    static const PropertyMap movedOnly = [] {
        PropertyMap properties;
        properties.setProperty("hasMoved", 1);
        return properties;
    }();
    // Only an empty map may be replaced whole; otherwise the piece's other properties would be
    // lost.
    if (piece.m_properties.empty())
        piece.m_properties = movedOnly;
    else if (piece.getProperty("hasMoved") != 1)
        piece.setProperty("hasMoved", 1);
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
    const Coords& start = move.m_start;
    const Coords& end = move.m_end;
    const Piece& moving = cell(start);
    // Copied out before movePieces(), because moving refers to the start cell, which is empty
    // afterwards.
    const int color = moving.m_color;
    const bool isKingMoving = isKing(moving);
    // Taken on the end square, or beside it by en passant.
    const bool isKingTaken =
        isKing(cell(end)) || (moving.m_type == Pawn && start.x != end.x && isKing(cell(Coords{end.x, start.y})));
    movePieces(move);
    const bool isKingLanded = isKing(cell(end));
    if (!isKingMoving && !isKingTaken && !isKingLanded)
        return;
    // The short way holds only if one king moved and none appeared or vanished. A taken king, or a
    // promotion to one, needs the full search.
    if (isKingMoving && isKingLanded && !isKingTaken && (color == White || color == Black))
        followKing(color, start, end);
    else
        findKings();
}

// Squares are ordered by column * 8 + row, as findKings() meets them. With kings of one side on e1
// (32) and f1 (40), e1 to f2 (41) searches 33 to 40, finds 40 and stores 40 / 8 = 5, 40 % 8 = 0,
// which is f1. A king that moves to a lower number searches nothing and stays first.
void ChessBoard::followKing(int color, const Coords& start, const Coords& end)
{
    const auto orderOf = [](const Coords& square) { return square.x * maxSize + square.y; };
    Coords& first = m_kingSquares[color];
    // A king before this one stays first unless this one passes it.
    if (first != start) {
        if (orderOf(end) < orderOf(first))
            first = end;
        return;
    }
    // The first king stays first unless it passes another of its side.
    first = end;
    for (int i = orderOf(start) + 1; i < orderOf(end); ++i) {
        const Piece& piece = m_grid[i / maxSize][i % maxSize];
        if (isKing(piece) && piece.m_color == color) {
            first = Coords{i / maxSize, i % maxSize};
            return;
        }
    }
}

void ChessBoard::movePieces(const Move<Coords>& move)
{
    const Coords& start = move.m_start;
    const Coords& end = move.m_end;
    const int movingType = cell(start).m_type;
    // Kept for the capture test below, while the member is cleared at once: the chance lasts for
    // one move, and castling returns early.
    const Coords passedSquare = m_enPassantSquare;
    m_enPassantSquare = Coords{-1, -1};

    if (movingType == King && start.y == end.y && (start.y == 0 || start.y == 7) && std::abs(end.x - start.x) == 2
        && !cell(start).hasMoved()) {
        applyCastling(move);
        // The rook needs no mark: getCastlingRights() asks for an unmoved king first, so this one
        // ends both rights.
        cell(end).setProperty("hasMoved", 1);
        return;
    }

    // A pawn stepping diagonally onto the square its opponent just skipped
    // takes that pawn, which stands beside it.
    if (movingType == Pawn && start.x != end.x && end == passedSquare && !cell(end).isPiece())
        cell(Coords{end.x, start.y}) = Piece();

    cell(end) = cell(start);
    cell(start) = Piece();

    // The rules add "promotionID" to every promotion they accept; without
    // it there is no piece to become, and the pawn stays a pawn.
    if (move.hasProperty("promotion") && move.hasProperty("promotionID"))
        cell(end) = Piece(move.m_color, move.getProperty("promotionID"));
    // Marked last, as a promotion replaces the whole piece and would drop an earlier mark.
    markMoved(cell(end));

    // A pawn going from row 1 to row 3 leaves (1 + 3) / 2 = 2, the row between.
    if (movingType == Pawn && std::abs(end.y - start.y) == 2)
        m_enPassantSquare = Coords{start.x, (start.y + end.y) / 2};
}

ChessBoard::SavedSquares ChessBoard::saveSquaresOf(const Move<Coords>& move) const
{
    SavedSquares saved;
    saved.m_enPassantSquare = m_enPassantSquare;
    saved.m_kingSquares = m_kingSquares;
    const Coords& start = move.m_start;
    const Coords& end = move.m_end;
    saved.save(*this, start);
    saved.save(*this, end);
    // The squares of an en passant capture or a castling's rook, as
    // movePieces() and applyCastling() find them.
    const int movingType = cell(start).m_type;
    // At most two more squares follow start and end, which fills the four places of m_cells. An
    // ordinary pawn capture saves the square beside it too, which does no harm.
    if (movingType == Pawn && start.x != end.x) {
        saved.save(*this, Coords{end.x, start.y});
    } else if (movingType == King && start.y == end.y && std::abs(end.x - start.x) == 2
               && (end.x == 2 || end.x == 6)) {
        saved.save(*this, Coords{end.x == 2 ? 0 : 7, start.y});
        saved.save(*this, Coords{end.x == 2 ? 3 : 5, start.y});
    }
    return saved;
}

void ChessBoard::SavedSquares::save(const ChessBoard& board, const Coords& square)
{
    m_cells[m_count++].emplace(square, board.cell(square));
}

void ChessBoard::takeBack(const SavedSquares& saved)
{
    for (std::size_t i = 0; i < saved.m_count; ++i)
        cell(saved.m_cells[i]->first) = saved.m_cells[i]->second;
    m_enPassantSquare = saved.m_enPassantSquare;
    m_kingSquares = saved.m_kingSquares;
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

unsigned ChessBoard::getCastlingRights() const
{
    unsigned rights = 0;
    for (int color : {White, Black}) {
        const int row = color == White ? 0 : maxSize - 1;
        if (!isUnmoved(m_grid[4][row], King, color))
            continue;
        // White's bits are 1 and 2, Black's are 1 << 2 = 4 and 8, so all four rights give 15.
        const unsigned kingSide = 1u << (2 * color);
        if (isUnmoved(m_grid[maxSize - 1][row], Rook, color))
            rights |= kingSide;
        if (isUnmoved(m_grid[0][row], Rook, color))
            rights |= kingSide << 1;
    }
    return rights;
}

// Squares not listed keep their piece, so this adds to a board rather than replacing it; the en
// passant square is left alone.
void ChessBoard::setPieces(const std::vector<PlacedPiece>& pieces)
{
    for (const PlacedPiece& placed : pieces)
        if (isOnBoard(placed.first))
            cell(placed.first) = placed.second;
    findKings();
}

void ChessBoard::findKings()
{
    // Cleared first, since (-1, -1) marks a side as not found yet and lets the first king by
    // column, then row, win.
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

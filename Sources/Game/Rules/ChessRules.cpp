#include "ChessRules.h"

#include "PieceSteps.h"

#include <cassert>
#include <cstdlib>
#include <iostream>

namespace
{
using Coords = ChessBoard::Coords;

constexpr int backRow[8] = {Rook, Knight, Bishop, Queen, King, Bishop, Knight, Rook};

int forwardOf(int color) { return color == White ? 1 : -1; }
int startRowOf(int color) { return color == White ? 1 : 6; }
int fifthRowOf(int color) { return color == White ? 4 : 3; }
int homeRowOf(int color) { return color == White ? 0 : 7; }

bool hasMoved(const Piece& piece)
{
    return piece.hasProperty("hasMoved") && piece.getProperty("hasMoved") != 0;
}

bool isPieceOf(const Piece& piece, int type, int notColor)
{
    return piece.isPiece() && piece.m_type == type && piece.m_color != notColor;
}

int promotionType(char letter)
{
    switch (letter) {
    case 'q': return Queen;
    case 'r': return Rook;
    case 'b': return Bishop;
    case 'n': return Knight;
    default: return None;
    }
}
}

void ChessRules::initBoard(ChessBoard& board) const
{
    PieceList pieces;
    for (int x = 0; x < 8; ++x)
        pieces.emplace_back(Coords{x, 0}, Piece(White, backRow[x]));
    for (int x = 0; x < 8; ++x)
        pieces.emplace_back(Coords{x, 1}, Piece(White, Pawn));
    for (int x = 0; x < 8; ++x)
        pieces.emplace_back(Coords{x, 7}, Piece(Black, backRow[x]));
    for (int x = 0; x < 8; ++x)
        pieces.emplace_back(Coords{x, 6}, Piece(Black, Pawn));
    board.setPieces(pieces);
}

bool ChessRules::isValidMove(const ChessBoard& board, ChessMove& move) const
{
    const Piece& piece = board.getPiece(move.m_start);
    const Piece& target = board.getPiece(move.m_end);
    if (piece.m_color != move.m_color || !piece.isPiece()) {
        std::cout << "Fail since the move does not have the color of the piece, or the start position is pointing "
                     "not a piece"
                  << std::endl;
        return false;
    }
    if (target.isPiece() && target.m_color == piece.m_color)
        return false;
    if (move.m_start == move.m_end)
        return false;
    if (!isValidPieceMove(board, move))
        return false;
    return !leavesKingInCheck(board, move);
}

bool ChessRules::isValidPieceMove(const ChessBoard& board, ChessMove& move) const
{
    switch (board.getPiece(move.m_start).m_type) {
    case Pawn: return isValidPawnMove(board, move);
    case Rook: return isValidRookMove(board, move);
    case Knight: return isValidKnightMove(move);
    case Bishop: return isValidBishopMove(board, move);
    case Queen: return isValidQueenMove(board, move);
    case King: return isValidKingMove(board, move);
    default: return false;
    }
}

bool ChessRules::isValidPawnMove(const ChessBoard& board, ChessMove& move) const
{
    const Piece& pawn = board.getPiece(move.m_start);
    if (pawn.m_color != White && pawn.m_color != Black) {
        assert(false);
        return false;
    }
    const int forward = forwardOf(pawn.m_color);
    const Coords& start = move.m_start;
    const Coords& end = move.m_end;
    const int dx = end.x - start.x;
    const int dy = end.y - start.y;

    bool isEnPassantAllowed = false;
    if (dy == 2 * forward) {
        if (board.getPiece(Coords{start.x, start.y + forward}).isPiece() || board.getPiece(end).isPiece()
            || start.y != startRowOf(pawn.m_color))
            return false;
    } else if (dy == forward) {
        isEnPassantAllowed = start.y == fifthRowOf(pawn.m_color);
    } else {
        return false;
    }

    if (end.y == 0 || end.y == 7) {
        if (!move.hasProperty("promotion"))
            return false;
        const int type = promotionType(static_cast<char>(move.getProperty("promotion") & 0xff));
        if (type == None) {
            std::cout << "Invalid promotion" << std::endl;
            return false;
        }
        const bool isStraight = dx == 0 && !board.getPiece(end).isPiece();
        const bool isCapture = std::abs(dx) == 1 && board.getPiece(end).isPiece();
        if (!isStraight && !isCapture)
            return false;
        move.setProperty("promotionID", type);
        return true;
    }

    if (dx == 0)
        return !board.getPiece(end).isPiece();
    if (std::abs(dx) != 1)
        return false;
    if (board.getPiece(end).isPiece())
        return true;
    // En passant: only onto the square the opposing pawn beside us has
    // just skipped with its double step.
    return isEnPassantAllowed && end == board.getEnPassantSquare()
        && isPieceOf(board.getPiece(Coords{end.x, start.y}), Pawn, pawn.m_color);
}

bool ChessRules::isPathClear(const ChessBoard& board, const Coords& from, const Coords& to) const
{
    const int stepX = (to.x > from.x) - (to.x < from.x);
    const int stepY = (to.y > from.y) - (to.y < from.y);
    for (Coords square{from.x + stepX, from.y + stepY}; square != to; square.x += stepX, square.y += stepY)
        if (board.getPiece(square).isPiece())
            return false;
    return true;
}

bool ChessRules::isValidRookMove(const ChessBoard& board, const ChessMove& move) const
{
    const int dx = move.m_end.x - move.m_start.x;
    const int dy = move.m_end.y - move.m_start.y;
    if ((dx == 0) == (dy == 0))
        return false;
    return isPathClear(board, move.m_start, move.m_end);
}

bool ChessRules::isValidKnightMove(const ChessMove& move) const
{
    const int dx = std::abs(move.m_end.x - move.m_start.x);
    const int dy = std::abs(move.m_end.y - move.m_start.y);
    return (dx == 1 && dy == 2) || (dx == 2 && dy == 1);
}

bool ChessRules::isValidBishopMove(const ChessBoard& board, const ChessMove& move) const
{
    const int dx = std::abs(move.m_end.x - move.m_start.x);
    const int dy = std::abs(move.m_end.y - move.m_start.y);
    if (dx != dy)
        return false;
    return dx <= 1 || isPathClear(board, move.m_start, move.m_end);
}

bool ChessRules::isValidQueenMove(const ChessBoard& board, const ChessMove& move) const
{
    return isValidRookMove(board, move) || isValidBishopMove(board, move);
}

bool ChessRules::isValidKingMove(const ChessBoard& board, const ChessMove& move) const
{
    const int dx = std::abs(move.m_end.x - move.m_start.x);
    const int dy = std::abs(move.m_end.y - move.m_start.y);
    if (dx <= 1 && dy <= 1)
        return true;
    if (dx == 2 && dy == 0)
        return isValidCastling(board, move);
    return false;
}

bool ChessRules::isValidCastling(const ChessBoard& board, const ChessMove& move) const
{
    const Piece& king = board.getPiece(move.m_start);
    const int row = homeRowOf(king.m_color);
    if (hasMoved(king) || move.m_start != Coords{4, row})
        return false;
    const bool isQueenSide = move.m_end.x < move.m_start.x;
    const int corner = isQueenSide ? 0 : 7;
    if (!isPathClear(board, move.m_start, Coords{corner, row}))
        return false;
    const Piece& rook = board.getPiece(Coords{corner, row});
    if (!rook.isPiece() || rook.m_type != Rook || hasMoved(rook))
        return false;
    // The king may not castle out of check nor across an attacked square;
    // the square it lands on is judged like any king move.
    const Coords passing{isQueenSide ? 3 : 5, row};
    return !isAttacked(board, move.m_start, king.m_color) && !isAttacked(board, passing, king.m_color);
}

bool ChessRules::attacksLikePieceOnBoard(const ChessBoard& board, const Coords& from, const Coords& square) const
{
    const Piece& piece = board.getPiece(from);
    const int dx = square.x - from.x;
    const int dy = square.y - from.y;
    if (dx == 0 && dy == 0)
        return false;
    switch (piece.m_type) {
    case Pawn:
        // A pawn attacks the two squares diagonally ahead, whatever they hold.
        return std::abs(dx) == 1 && dy == forwardOf(piece.m_color);
    case King:
        return std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx != 0 || dy != 0);
    default: {
        ChessMove move(piece.m_color, from, square);
        return move.m_isValid && isValidPieceMove(board, move);
    }
    }
}

bool ChessRules::isAttacked(const ChessBoard& board, const PieceList& pieces, const Coords& square, int color) const
{
    for (const PlacedPiece& placed : pieces)
        if (placed.second.m_color != color && attacksLikePieceOnBoard(board, placed.first, square))
            return true;
    return false;
}

bool ChessRules::isAttacked(const ChessBoard& board, const Coords& square, int color) const
{
    // Looks outwards from the square for each kind of attacker: no list, no
    // allocation.
    const int pawnRow = square.y - forwardOf(1 - color);
    if (isPieceOf(board.getPiece(Coords{square.x - 1, pawnRow}), Pawn, color)
        || isPieceOf(board.getPiece(Coords{square.x + 1, pawnRow}), Pawn, color))
        return true;
    for (const auto& step : PieceSteps::knight)
        if (isPieceOf(board.getPiece(Coords{square.x + step[0], square.y + step[1]}), Knight, color))
            return true;
    for (const auto& step : PieceSteps::king)
        if (isPieceOf(board.getPiece(Coords{square.x + step[0], square.y + step[1]}), King, color))
            return true;
    const auto firstPieceOnRay = [&](const int* direction) -> const Piece& {
        Coords at{square.x + direction[0], square.y + direction[1]};
        while (Board2D::isOnBoard(at) && !board.getPiece(at).isPiece()) {
            at.x += direction[0];
            at.y += direction[1];
        }
        return board.getPiece(at);
    };
    for (const auto& direction : PieceSteps::straight) {
        const Piece& piece = firstPieceOnRay(direction);
        if (isPieceOf(piece, Rook, color) || isPieceOf(piece, Queen, color))
            return true;
    }
    for (const auto& direction : PieceSteps::diagonal) {
        const Piece& piece = firstPieceOnRay(direction);
        if (isPieceOf(piece, Bishop, color) || isPieceOf(piece, Queen, color))
            return true;
    }
    return false;
}

ChessRules::Coords ChessRules::findKing(const PieceList& pieces, int color) const
{
    for (const PlacedPiece& placed : pieces)
        if (placed.second.m_type == King && placed.second.m_color == color)
            return placed.first;
    assert(false);
    return Coords{-1, -1};
}

ChessRules::Coords ChessRules::findKing(const ChessBoard& board, int color) const
{
    const Coords king = board.getKingSquare(color);
    assert(Board2D::isOnBoard(king));
    return king;
}

bool ChessRules::leavesKingInCheck(const ChessBoard& board, const ChessMove& move) const
{
    const Coords king = board.getPiece(move.m_start).m_type == King ? move.m_end : findKing(board, move.m_color);
    ChessBoard after(board);
    ChessMove played(move);
    after.applyMove(played);
    return isAttacked(after, king, move.m_color);
}

bool ChessRules::isInCheck(const ChessBoard& board, int color) const
{
    return isAttacked(board, findKing(board, color), color);
}

bool ChessRules::hasLegalMove(const ChessBoard& board, int color) const
{
    return !forEachLegalMove(board, color, [](ChessMove&) { return false; });
}

bool ChessRules::isVictory(const ChessBoard& board, int color) const
{
    const int defender = 1 - color;
    return isInCheck(board, defender) && !hasLegalMove(board, defender);
}

bool ChessRules::isShuffling(const History& history, int color) const
{
    const unsigned n = history.size();
    for (unsigned k = 1; k <= 2; ++k) {
        const ChessMove& newer = history.get(n - k, color);
        const ChessMove& older = history.get(n - k - 1, color);
        if (newer.m_start != older.m_end || newer.m_end != older.m_start)
            return false;
    }
    return true;
}

bool ChessRules::isDraw(const ChessBoard& board, const History& history, int color) const
{
    if (m_moveCounter >= 50.0f)
        return true;
    if (history.size() >= 4 && (isShuffling(history, White) || isShuffling(history, Black)))
        return true;
    const int toMove = 1 - color;
    return !isInCheck(board, toMove) && !hasLegalMove(board, toMove);
}

void ChessRules::countMove(const ChessBoard& board, const ChessMove& move)
{
    if (!move.m_isValid)
        return;
    m_moveCounter += 0.5f;
    if (board.getPiece(move.m_start).m_type == Pawn)
        m_moveCounter = 0.0f;
    if (board.getPiece(move.m_end).isPiece())
        m_moveCounter = 0.0f;
}

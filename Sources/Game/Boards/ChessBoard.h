#pragma once

#include "Board2D.h"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

enum PieceType { None = 0, Pawn = 1, Rook = 2, Knight = 3, Bishop = 4, Queen = 5, King = 6 };
enum Color { White = 0, Black = 1 };

using PlacedPiece = std::pair<Board2D::Coords, Piece>;

// The 8 x 8 chess board: carries out moves the rules have accepted
// (castling, promotion and en passant included) and marks moved pieces
// with "hasMoved". It also remembers the square a pawn has just passed
// over with a double step, so that copies and replays know when an en
// passant capture is possible. A look-ahead can take a move back from the
// few cells saved before it.
class ChessBoard : public Board2D
{
public:
    // What a move is about to change: the cells it may touch (its two
    // squares, the pawn beside that en passant takes, a castling rook's two
    // squares) and the board's own notes. Enough to take the move back on
    // the same board, where a copy would take all 64 cells.
    class SavedSquares
    {
        friend class ChessBoard;
        void save(const ChessBoard& board, const Coords& square);

        // Empty until saved: nothing to build for cells a move leaves alone.
        std::array<std::optional<PlacedPiece>, 4> m_cells;
        std::size_t m_count = 0;
        Coords m_enPassantSquare;
        std::array<Coords, 2> m_kingSquares;
    };

    ChessBoard();

    int getSize(int dimension) const final;
    void applyMove(Move<Coords>& move) override;
    // Saved before applyMove(move); takeBack() then puts the board back as
    // it was before the move.
    SavedSquares saveSquaresOf(const Move<Coords>& move) const;
    void takeBack(const SavedSquares& saved);

    void setPieces(const std::vector<PlacedPiece>& pieces);
    std::vector<PlacedPiece> getPieces() const;

    // The square skipped by the pawn that has just advanced two squares,
    // or (-1, -1) when the last move was anything else.
    const Coords& getEnPassantSquare() const { return m_enPassantSquare; }
    void setEnPassantSquare(const Coords& square) { m_enPassantSquare = square; }

    // The castling rights the pieces keep, one bit each: White's king side,
    // White's queen side, then Black's. A right stays while its king and
    // rook stand unmoved on their squares.
    unsigned getCastlingRights() const;

    // The square of the king of that colour (the first one by column, then
    // row), or (-1, -1) when it has none. Kept up to date by every change of
    // the board, so that the rules need not search the board for it.
    Coords getKingSquare(int color) const
    {
        return color == White || color == Black ? m_kingSquares[color] : Coords{-1, -1};
    }

private:
    void movePieces(const Move<Coords>& move);
    void applyCastling(const Move<Coords>& move);
    void findKings();
    // After a king of that side moved and no other king changed: the king
    // findKings() would find, from the squares the move passed over alone.
    void followKing(int color, const Coords& start, const Coords& end);

    Coords m_enPassantSquare{-1, -1};
    std::array<Coords, 2> m_kingSquares{};
};

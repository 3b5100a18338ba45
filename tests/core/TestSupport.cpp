/*
 * Turns the short texts of the test tables into squares, moves and positions, and turns boards,
 * squares and states back into text that a failure can show. The move and board helpers go through
 * square(), which expects a well-formed name; only a FEN is checked. No helper keeps anything
 * between calls.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

// The extern declaration in the header makes this name visible to the other test files; a const at
// this level is otherwise private to its own.
const char* const startFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

Board2D::Coords square(const std::string& name)
{
    // Both coordinates count from 0, so "e4" becomes {4, 3}.
    return Board2D::Coords{name[0] - 'a', name[1] - '1'};
}

ChessMove moveOf(const std::string& text, int color)
{
    ChessMove move(color, square(text.substr(0, 2)), square(text.substr(2, 2)));
    // Only a fifth character is a promotion: "e7e8q" stores 'q', while "e7e8" leaves the property
    // unset.
    if (text.size() == 5)
        move.setProperty("promotion", text[4]);
    return move;
}

FenPosition positionOf(const std::string& fen)
{
    FenPosition position;
    std::string error;
    // An EXPECT, as the fatal ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(readFen(fen, position, error)) << fen << ": " << error;
    return position;
}

std::string describe(const ChessBoard& board, const std::string& squareName)
{
    const Piece& piece = board.getPiece(square(squareName));
    if (!piece.isPiece())
        return "--";
    // The piece type is the index into the letters, and the blank at 0 keeps the pawn at 1.
    return std::string(1, piece.m_color == White ? 'w' : 'b') + " PRNBQK"[piece.m_type];
}

std::string placementOf(const ChessBoard& board)
{
    std::string placement;
    // A FEN lists the eighth row first, so y runs downwards.
    for (int y = 7; y >= 0; --y) {
        int empty = 0;
        for (int x = 0; x < 8; ++x) {
            const Piece& piece = board.getPiece({x, y});
            if (!piece.isPiece()) {
                ++empty;
                continue;
            }
            // A run of empty squares is written when a piece or the end of the row closes it: a
            // king alone on e8 gives "4k3".
            if (empty > 0)
                placement += std::to_string(empty);
            empty = 0;
            const char letter = " PRNBQK"[piece.m_type];
            placement += piece.m_color == White ? letter : static_cast<char>(letter - 'A' + 'a');
        }
        if (empty > 0)
            placement += std::to_string(empty);
        if (y > 0)
            placement += '/';
    }
    return placement;
}

std::vector<std::string> namesOf(const std::vector<Board2D::Coords>& squares)
{
    std::vector<std::string> names;
    for (const Board2D::Coords& at : squares)
        names.push_back(std::string{static_cast<char>('a' + at.x), static_cast<char>('1' + at.y)});
    // Sorting lets a test compare squares whatever order they were found in.
    std::sort(names.begin(), names.end());
    return names;
}

GameState stateOf(int sideToMove, bool isCheck, GameEnd end, int winner)
{
    GameState state;
    state.m_sideToMove = sideToMove;
    state.m_isCheck = isCheck;
    state.m_end = end;
    state.m_winner = winner;
    return state;
}

std::ostream& operator<<(std::ostream& out, const GameState& state)
{
    static const char* const ends[] = {"none", "checkmate", "stalemate", "fifty moves", "repetition"};
    return out << (state.m_sideToMove == White ? "White" : "Black") << " to move"
               << (state.m_isCheck ? ", in check" : "") << ", end " << ends[static_cast<int>(state.m_end)]
               << ", winner " << state.m_winner;
}

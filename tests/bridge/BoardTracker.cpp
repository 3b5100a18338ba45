/*
 * Follows a chess game given as coordinate moves such as e2e4, keeping 64 squares and the side to
 * move. problemWith checks a move's form, the ownership of its two squares and its promotion
 * letter, but not how pieces move or whether a king is in check. play changes the position without
 * checking, so a move must pass problemWith first.
 */
#include "BoardTracker.h"

#include <cctype>
#include <cstdlib>

namespace {

bool isSquare(const std::string& move, std::size_t at)
{
    return move.size() >= at + 2 && move[at] >= 'a' && move[at] <= 'h' && move[at + 1] >= '1'
        && move[at + 1] <= '8';
}

// Counts from a1 = 0 along each rank: e2 gives 4 + 8 * 1 = 12.
int indexOf(const std::string& move, std::size_t at)
{
    return (move[at] - 'a') + 8 * (move[at + 1] - '1');
}

// The '.' of an empty square is neither upper nor lower case, so it belongs to neither side.
bool isWhitePiece(char piece) { return std::isupper(static_cast<unsigned char>(piece)) != 0; }
bool isBlackPiece(char piece) { return std::islower(static_cast<unsigned char>(piece)) != 0; }

} // namespace

BoardTracker::BoardTracker()
{
    const std::string start = "RNBQKBNR" "PPPPPPPP" "........" "........"
                              "........" "........" "pppppppp" "rnbqkbnr";
    for (int i = 0; i < 64; ++i)
        m_squares[static_cast<std::size_t>(i)] = start[static_cast<std::size_t>(i)];
}

std::string BoardTracker::problemWith(const std::string& move) const
{
    if ((move.size() != 4 && move.size() != 5) || !isSquare(move, 0) || !isSquare(move, 2))
        return "\"" + move + "\" is not a move in coordinate notation";
    const char piece = m_squares[static_cast<std::size_t>(indexOf(move, 0))];
    const char target = m_squares[static_cast<std::size_t>(indexOf(move, 2))];
    const auto isMine = m_whiteToMove ? isWhitePiece : isBlackPiece;
    const std::string side = m_whiteToMove ? "White" : "Black";
    if (!isMine(piece))
        return move + ": " + side + " has no piece on " + move.substr(0, 2);
    if (isMine(target))
        return move + ": " + side + " already has a piece on " + move.substr(2, 2);
    const bool reachesLastRank = std::toupper(static_cast<unsigned char>(piece)) == 'P'
        && (move[3] == '8' || move[3] == '1');
    // Rejects both mismatches: e7e8 by a pawn without a letter, and g1f3q by a knight.
    if (reachesLastRank != (move.size() == 5))
        return move + ": a promotion letter belongs exactly to a pawn reaching the last rank";
    if (move.size() == 5 && std::string("qrbn").find(move[4]) == std::string::npos)
        return move + ": the promotion letter must be one of q, r, b, n in lowercase";
    return {};
}

void BoardTracker::play(const std::string& move)
{
    const auto from = static_cast<std::size_t>(indexOf(move, 0));
    const auto to = static_cast<std::size_t>(indexOf(move, 2));
    char piece = m_squares[from];
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(piece)));
    const int fileStep = static_cast<int>(to % 8) - static_cast<int>(from % 8);

    if (kind == 'K' && std::abs(fileStep) == 2) {
        // Castling: the rook jumps to the square the king crossed.
        const std::size_t rank = from - from % 8;
        // For e8c8, from is 60 and rank 56, so the rook goes from 56 (a8) to 59 (d8).
        const std::size_t rookFrom = rank + (fileStep > 0 ? 7 : 0);
        const std::size_t rookTo = rank + (fileStep > 0 ? 5 : 3);
        m_squares[rookTo] = m_squares[rookFrom];
        m_squares[rookFrom] = '.';
    }
    // Must run before the mover is written to its target, since an empty target is what tells en
    // passant from an ordinary capture. For e5d6 the cleared square is 36 - 4 + 3 = 35, d5.
    if (kind == 'P' && fileStep != 0 && m_squares[to] == '.') {
        // En passant: the captured pawn stands beside the mover's start square.
        m_squares[from - from % 8 + to % 8] = '.';
    }
    if (move.size() == 5)
        piece = m_whiteToMove ? static_cast<char>(std::toupper(static_cast<unsigned char>(move[4]))) : move[4];

    m_squares[to] = piece;
    m_squares[from] = '.';
    m_whiteToMove = !m_whiteToMove;
}

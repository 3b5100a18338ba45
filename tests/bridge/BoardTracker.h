#pragma once

#include <array>
#include <string>

// Follows a game from the start position well enough to tell whether a move
// in coordinate notation could belong to it: the piece on the first square
// is the mover's, the second square is not the mover's own, and promotion
// letters appear exactly when a pawn reaches the last rank. It does not check
// full legality; it catches a bridge that loses moves or plays for the wrong
// side, because the engine's answers then fit another position.
class BoardTracker
{
public:
    BoardTracker();

    // Why the move cannot be the side to move's, or "" if it can.
    std::string problemWith(const std::string& move) const;
    // Plays a move (castling, en passant and promotion included).
    void play(const std::string& move);

    bool whiteToMove() const { return m_whiteToMove; }

private:
    // '.' for empty, "PNBRQK" white, "pnbrqk" black; index file + 8 * rank.
    std::array<char, 64> m_squares;
    bool m_whiteToMove = true;
};

#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/Fen.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// An opening as players name it: its code in the Encyclopaedia of Chess
// Openings and its name, "C50" and "Italian Game".
struct Opening
{
    std::string m_eco;
    std::string m_name;

    // "C50 Italian Game".
    std::string describe() const { return m_eco + " " + m_name; }
};

// The known lines of the openings, each named by the position it ends in,
// so that a game that reaches it by another order of moves is named too.
// The table is text, one line per opening:
//     C50 | Italian Game | e4 e5 Nf3 Nc6 Bc4
// the code, the name, and the moves from the standard position in standard
// algebraic notation. Blank lines and lines that start with # say nothing.
class OpeningTable
{
public:
    struct Line
    {
        Opening m_opening;
        std::vector<std::string> m_moves;
        // Counted from 1 in the text.
        int m_lineNumber = 0;
    };

    // The table the program carries, read once.
    static const OpeningTable& getBuiltIn();
    // Its text, as written in openings.txt.
    static const char* const builtInText;

    // Reads the table's text. False, and error naming the line, when a line
    // is not made of the three fields, one of its moves is not legal where
    // it is played, or it ends where an earlier line does.
    bool read(const std::string& text, std::string& error);
    const std::vector<Line>& getLines() const { return m_lines; }

    // The opening whose line ends in this position, or none.
    const Opening* find(const ChessBoard& board, int sideToMove) const;
    // The opening of the last position of the game that ends a line of the
    // table: the deepest line the game reached, kept once the game has left
    // the known lines. None before the game reaches any.
    const Opening* findDeepest(const FenPosition& start, const std::vector<Move<Board2D::Coords>>& moves) const;

private:
    std::vector<Line> m_lines;
    // The index in m_lines of the line ending in each position, by its key.
    std::unordered_map<std::uint64_t, std::size_t> m_ends;
};

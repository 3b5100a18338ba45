#include "MoveText.h"

#include "San.h"

#include <cassert>
#include <cctype>
#include <iostream>

namespace
{
Move<Board2D::Coords> refuse(const std::string& text)
{
    std::cout << "Try to parse this move :'" << text << "'" << std::endl;
    return Move<Board2D::Coords>();
}

bool readSquare(const std::string& text, std::size_t at, Board2D::Coords& square)
{
    square.x = std::tolower(static_cast<unsigned char>(text[at])) - 'a';
    square.y = std::tolower(static_cast<unsigned char>(text[at + 1])) - '1';
    return Board2D::isOnBoard(square);
}

// A line read from a pipe or a Windows file keeps its line end; it must not
// count as the fifth character, nor push the promotion letter to the sixth.
void dropLineEnd(std::string& text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
}

std::string withoutBlanks(const std::string& text)
{
    std::string s = text;
    dropLineEnd(s);
    removeSpaces(s);
    return s;
}

// The move in coordinates, or a move that is not valid; says nothing.
Move<Board2D::Coords> readCoordinates(const std::string& s, int color)
{
    Board2D::Coords start;
    Board2D::Coords end;
    if (s.size() < 4 || !readSquare(s, 0, start) || !readSquare(s, 2, end))
        return Move<Board2D::Coords>();
    Move<Board2D::Coords> move(color, start, end);
    if (s.size() == 5 && s[4] != '\n' && s[4] != '\r' && s[4] != ' ')
        move.setProperty("promotion", static_cast<signed char>(s[4]));
    return move;
}
}

void removeSpaces(std::string& text)
{
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (c != ' ')
            kept.push_back(c);
    text.swap(kept);
}

Move<Board2D::Coords> parseMove(const std::string& text, int color)
{
    const std::string s = withoutBlanks(text);
    const Move<Board2D::Coords> move = readCoordinates(s, color);
    return move.m_isValid ? move : refuse(s);
}

Move<Board2D::Coords> parseMove(const std::string& text, const ChessBoard& board, int color)
{
    const std::string s = withoutBlanks(text);
    Move<Board2D::Coords> move = readCoordinates(s, color);
    std::string reason;
    if (move.m_isValid || readSan(s, board, color, move, reason))
        return move;
    return refuse(s);
}

std::string writeMove(const Move<Board2D::Coords>& move)
{
    std::string text = {static_cast<char>('a' + move.m_start.x), static_cast<char>('1' + move.m_start.y),
                        static_cast<char>('a' + move.m_end.x), static_cast<char>('1' + move.m_end.y)};
    if (move.hasProperty("promotion"))
        text += static_cast<char>(move.getProperty("promotion"));
    return text;
}

std::ostream& operator<<(std::ostream& stream, const Move<Board2D::Coords>& move)
{
    // A saved promotion without its letter could not be read back.
    if (move.hasProperty("promotionID") && !move.hasProperty("promotion"))
        assert(false);
    return stream << writeMove(move);
}

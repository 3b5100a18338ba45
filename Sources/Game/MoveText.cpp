#include "MoveText.h"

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
    std::string s = text;
    dropLineEnd(s);
    removeSpaces(s);
    if (s.size() < 4)
        return refuse(s);
    Board2D::Coords start;
    if (!readSquare(s, 0, start))
        return refuse(s);
    Board2D::Coords end;
    if (!readSquare(s, 2, end))
        return refuse(s);
    Move<Board2D::Coords> move(color, start, end);
    if (s.size() == 5 && s[4] != '\n' && s[4] != '\r' && s[4] != ' ')
        move.setProperty("promotion", static_cast<signed char>(s[4]));
    return move;
}

std::ostream& operator<<(std::ostream& stream, const Move<Board2D::Coords>& move)
{
    const char text[4] = {static_cast<char>('a' + move.m_start.x), static_cast<char>('1' + move.m_start.y),
                          static_cast<char>('a' + move.m_end.x), static_cast<char>('1' + move.m_end.y)};
    stream.write(text, 4);
    if (move.hasProperty("promotion"))
        stream.put(static_cast<char>(move.getProperty("promotion")));
    else if (move.hasProperty("promotionID"))
        assert(false);
    return stream;
}

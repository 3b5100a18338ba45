/*
 * Names a chess position by the known opening line that ends there. read goes through the text
 * table row by row, plays each line's moves from the standard position and files the line under
 * the key of its last position. find and findDeepest look positions up through the same keyOf, so
 * what counts is the position reached, not the order of the moves.
 */
#include "OpeningTable.h"

#include "FenWriter.h"
#include "LegalMove.h"
#include "Rules/PositionKey.h"
#include "San.h"

#include <cassert>
#include <cctype>
#include <sstream>

namespace
{
std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    std::string field;
    // A bar at the very end yields no empty last field: "C50 | Italian Game |" gives two fields,
    // which read refuses.
    while (std::getline(in, field, '|'))
        fields.push_back(trimmed(field));
    return fields;
}

// A volume letter from A to E and two digits.
bool isEcoCode(const std::string& code)
{
    return code.size() == 3 && code[0] >= 'A' && code[0] <= 'E' && std::isdigit(static_cast<unsigned char>(code[1]))
        && std::isdigit(static_cast<unsigned char>(code[2]));
}

// The en passant square is left out: the lines name positions as players
// see them, whatever the last move was.
std::uint64_t keyOf(const ChessBoard& board, int sideToMove)
{
    return positionKeyOf(board, sideToMove, -1);
}
}

const OpeningTable& OpeningTable::getBuiltIn()
{
    static const OpeningTable table = [] {
        OpeningTable builtIn;
        std::string error;
        // Read outside the assert, so that a build without asserts still fills the table.
        const bool isRead = builtIn.read(builtInText, error);
        assert(isRead && "the built-in table of openings reads");
        static_cast<void>(isRead);
        return builtIn;
    }();
    return table;
}

bool OpeningTable::read(const std::string& text, std::string& error)
{
    // The former content goes at once; after a failure the lines before the bad one stay in the
    // table.
    m_lines.clear();
    m_ends.clear();
    std::istringstream in(text);
    std::string row;
    int lineNumber = 0;
    while (std::getline(in, row)) {
        // Counted before blank and # rows are skipped, so that errors name the row's place in the
        // whole text.
        ++lineNumber;
        const std::string content = trimmed(row);
        if (content.empty() || content[0] == '#')
            continue;
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        const std::vector<std::string> fields = fieldsOf(content);
        if (fields.size() != 3 || !isEcoCode(fields[0]) || fields[1].empty() || fields[2].empty()) {
            error = where + "expected a code, a name and moves between bars";
            return false;
        }
        Line line{{fields[0], fields[1]}, {}, lineNumber};
        FenPosition position = standardPosition();
        std::istringstream moves(fields[2]);
        std::string san;
        while (moves >> san) {
            Move<Board2D::Coords> move;
            std::string reason;
            if (!readSan(san, position.m_board, position.m_sideToMove, move, reason)
                || !playLegalMove(position.m_board, move)) {
                error = where + san + " " + reason;
                return false;
            }
            position.m_sideToMove = 1 - position.m_sideToMove;
            line.m_moves.push_back(san);
        }
        // m_lines.size() is the index this line gets when it is pushed below, so nothing may be
        // added to m_lines in between. emplace leaves an existing entry alone, and end then leads
        // to the earlier line for the message.
        const auto [end, isNew] = m_ends.emplace(keyOf(position.m_board, position.m_sideToMove), m_lines.size());
        if (!isNew) {
            error = where + "ends where line " + std::to_string(m_lines[end->second].m_lineNumber) + " does";
            return false;
        }
        m_lines.push_back(std::move(line));
    }
    return true;
}

const Opening* OpeningTable::find(const ChessBoard& board, int sideToMove) const
{
    const auto end = m_ends.find(keyOf(board, sideToMove));
    // The pointer leads into m_lines, so the next read of this table ends its validity.
    return end == m_ends.end() ? nullptr : &m_lines[end->second].m_opening;
}

const Opening* OpeningTable::findDeepest(const FenPosition& start,
                                         const std::vector<Move<Board2D::Coords>>& moves) const
{
    ChessBoard board = start.m_board;
    int sideToMove = start.m_sideToMove;
    const Opening* deepest = find(board, sideToMove);
    for (const Move<Board2D::Coords>& move : moves) {
        // A move that cannot be played ends the walk, and the name found so far stands.
        if (!playLegalMove(board, move))
            break;
        sideToMove = 1 - sideToMove;
        if (const Opening* opening = find(board, sideToMove))
            deepest = opening;
    }
    return deepest;
}

/*
 * Checks and stores moves as plain text and turns the record into a UCI "position" command.
 * addMove() only lowers the promotion letter and does not check the text, so a caller has to test
 * it with isCoordinateMove() first. A new start wipes the moves, because they belong to the old
 * position and their count decides whose turn it is.
 */
#include "GameRecord.h"

#include <cctype>
#include <sstream>

namespace {

bool isFile(char c) { return c >= 'a' && c <= 'h'; }
bool isRank(char c) { return c >= '1' && c <= '8'; }

bool isPromotionLetter(char c)
{
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == 'q' || lower == 'r' || lower == 'b' || lower == 'n';
}

} // namespace

bool GameRecord::isCoordinateMove(const std::string& text)
{
    if (text.size() != 4 && text.size() != 5)
        return false;
    if (!isFile(text[0]) || !isRank(text[1]) || !isFile(text[2]) || !isRank(text[3]))
        return false;
    return text.size() == 4 || isPromotionLetter(text[4]);
}

std::string GameRecord::normalisedMove(const std::string& text)
{
    std::string move = text;
    if (move.size() == 5)
        move[4] = static_cast<char>(std::tolower(static_cast<unsigned char>(move[4])));
    return move;
}

bool GameRecord::setStart(const std::string& fen)
{
    std::istringstream fields(fen);
    std::string placement;
    std::string side;
    // Only the first two fields are looked at, and before any member changes, so a refused text
    // leaves the game as it was.
    if (!(fields >> placement >> side) || (side != "w" && side != "b"))
        return false;
    m_startFen = fen;
    m_startSide = side == "w" ? Side::White : Side::Black;
    m_moves.clear();
    return true;
}

void GameRecord::addMove(const std::string& move)
{
    m_moves.push_back(normalisedMove(move));
}

Side GameRecord::sideToMove() const
{
    const Side other = m_startSide == Side::White ? Side::Black : Side::White;
    // With Black to move at the start and three moves played, 3 % 2 is 1, so it is White's turn.
    return m_moves.size() % 2 == 0 ? m_startSide : other;
}

std::string GameRecord::uciPosition() const
{
    std::string command = m_startFen.empty() ? "position startpos" : "position fen " + m_startFen;
    if (!m_moves.empty()) {
        command += " moves";
        for (const std::string& move : m_moves)
            command += " " + move;
    }
    return command;
}

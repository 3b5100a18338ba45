#include "Dialogue.h"

#include <sstream>

namespace {

// A count of digits only, such as xboard writes.
std::optional<long> readCount(const std::string& word)
{
    if (word.empty() || word.size() > 9 || word.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stol(word);
}

std::string trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

bool Dialogue::isQuit(const std::string& line)
{
    return trimmed(line) == "quit";
}

Dialogue::Reply Dialogue::handle(const std::string& line)
{
    const std::string command = trimmed(line);
    if (command.empty())
        return {};
    if (command == "quit")
        return {Action::Quit, {}};
    if (command == "white") {
        // xboard's "white" gives the engine Black; our player follows it with
        // "go" when the engine is to open the game.
        m_engineSide = Side::Black;
        return {};
    }
    if (command == "force") {
        m_engineSide.reset();
        return {};
    }
    if (command == "go") {
        m_engineSide = m_game.sideToMove();
        return {Action::Think, {}};
    }
    if (handleClock(command))
        return {};
    if (GameRecord::isCoordinateMove(command)) {
        m_game.addMove(command);
        if (m_engineSide == m_game.sideToMove())
            return {Action::Think, {}};
        return {};
    }
    return {Action::None, "Error (unknown command): " + command};
}

std::optional<SearchClock> Dialogue::searchClock() const
{
    if (!m_engineTime)
        return std::nullopt;
    const bool isWhite = m_game.sideToMove() == Side::White;
    return SearchClock{isWhite ? *m_engineTime : m_opponentTime, isWhite ? m_opponentTime : *m_engineTime,
                       m_increment, m_increment};
}

bool Dialogue::handleClock(const std::string& command)
{
    std::istringstream words(command);
    std::string keyword, first, second, third, more;
    words >> keyword >> first >> second >> third >> more;
    if ((keyword == "time" || keyword == "otim") && second.empty()) {
        const std::optional<long> centiseconds = readCount(first);
        if (!centiseconds)
            return false;
        const std::chrono::milliseconds time(*centiseconds * 10);
        if (keyword == "time")
            m_engineTime = time;
        else
            m_opponentTime = time;
        return true;
    }
    if (keyword == "level" && more.empty()) {
        // The base is only checked: "time" says what is left of it.
        const std::size_t colon = second.find(':');
        const bool isBase = readCount(second.substr(0, colon))
                         && (colon == std::string::npos || readCount(second.substr(colon + 1)));
        const std::optional<long> increment = readCount(third);
        if (!readCount(first) || !isBase || !increment)
            return false;
        m_increment = std::chrono::seconds(*increment);
        return true;
    }
    return false;
}

void Dialogue::addEngineMove(const std::string& move)
{
    m_game.addMove(move);
}

/*
 * Turns each line from the player into a change of the game, the clocks or the engine's side, and
 * a reply saying whether to think. Lines are trimmed first and tried in order, and what no branch
 * accepts is answered as an error. The caller runs the search and returns its move through
 * addEngineMove().
 */
#include "Dialogue.h"

namespace {

std::string trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

const std::string setboardWord = "setboard ";

} // namespace

bool Dialogue::isQuit(const std::string& line)
{
    return trimmed(line) == "quit";
}

bool Dialogue::isSetboard(const std::string& line)
{
    // Trimming removes the blank after a bare "setboard", so without a position it does not match
    // and handle() reports an unknown command.
    return trimmed(line).compare(0, setboardWord.size(), setboardWord) == 0;
}

bool Dialogue::isMove(const std::string& line)
{
    return GameRecord::isCoordinateMove(trimmed(line));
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
    if (command == "playother") {
        m_engineSide = m_game.sideToMove() == Side::White ? Side::Black : Side::White;
        return {};
    }
    if (isSetboard(command)) {
        // The engine judges the position when it is next asked to think.
        if (!m_game.setStart(trimmed(command.substr(setboardWord.size()))))
            return {Action::None, "Error (bad position): " + command};
        return {};
    }
    if (command == "go") {
        m_engineSide = m_game.sideToMove();
        return {Action::Think, {}};
    }
    if (m_clock.handle(command))
        return {};
    if (GameRecord::isCoordinateMove(command)) {
        m_game.addMove(command);
        // Compared after addMove() has passed the turn: with the engine on Black, e2e4 from the
        // start makes it Black's turn and starts a search. With no side set this is never equal.
        if (m_engineSide == m_game.sideToMove())
            return {Action::Think, {}};
        return {};
    }
    return {Action::None, "Error (unknown command): " + command};
}

void Dialogue::addEngineMove(const std::string& move)
{
    m_game.addMove(move);
}

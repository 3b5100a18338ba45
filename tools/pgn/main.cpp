// sixtyfour-pgn FILE: lists the games of a PGN file as the window's Load
// chooser reads them, one line a game (White, Black, result, date and
// number of half moves, or why the game is skipped), then "N games, M
// skipped". The exit status is 1 only when the file cannot be read at all,
// 2 on a usage error.

#include "Game/PgnReader.h"

#include <csignal>
#include <iostream>
#include <string>

namespace
{
std::string orUnknown(const std::string& value)
{
    return value.empty() ? "?" : value;
}

// False when the game is skipped, the line then saying why.
bool describeGame(const PgnReader& reader, std::size_t index, std::string& line)
{
    PgnGame game;
    std::string error;
    if (!reader.readGame(index, game, error)) {
        line = "skipped: " + error;
        return false;
    }
    const PgnTags& tags = reader.getTags(index);
    const std::string label = reader.getLabel(index);
    const std::string players = label.empty() ? orUnknown(tags.get("White")) + " - " + orUnknown(tags.get("Black"))
                                              : label;
    line = players + ", " + game.m_result + ", " + orUnknown(tags.get("Date")) + ", "
         + std::to_string(game.m_moves.size()) + " half moves";
    for (const std::string& note : game.m_notes)
        line += "; " + note;
    return true;
}
}

int main(int argc, char** argv)
{
    // A reader of the list that stops early, such as head, ends the listing
    // and nothing else.
    std::signal(SIGPIPE, SIG_IGN);
    if (argc != 2) {
        std::cerr << "usage: sixtyfour-pgn FILE" << std::endl;
        return 2;
    }
    PgnReader reader;
    std::string error;
    if (!reader.readFile(argv[1], error)) {
        std::cerr << "sixtyfour-pgn: " << error << std::endl;
        return 1;
    }
    std::size_t skipped = 0;
    for (std::size_t i = 0; i < reader.getGameCount(); ++i) {
        std::string line;
        if (!describeGame(reader, i, line))
            ++skipped;
        std::cout << i + 1 << ". " << line << '\n';
    }
    std::cout << reader.getGameCount() - skipped << " games, " << skipped << " skipped" << std::endl;
    return 0;
}

#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

// The player's lines waiting while the engine thinks, in order. A player
// writing without end cannot grow it much past kMaxLines: beyond that a line
// is dropped unless it matters whatever came before it. "quit" is kept
// (once), and so is "setboard", which starts the game again and so makes
// the moves and positions queued before it needless: they go.
class PlayerQueue
{
public:
    // The player sends a handful of lines per move; a thousand is a flood.
    static constexpr std::size_t kMaxLines = 1000;

    // False when the line was dropped.
    bool push(const std::string& line);
    std::optional<std::string> pop();

    bool isEmpty() const { return m_lines.empty(); }
    std::size_t size() const { return m_lines.size(); }
    bool hasQuit() const;

private:
    std::deque<std::string> m_lines;
};

#pragma once

#include "History.h"

#include <cstddef>
#include <string>
#include <vector>

// A move as a saved game holds it, with the word and the line it was read
// from, so that a move the rules refuse on replay can be pointed at.
struct SavedMove
{
    Move<Board2D::Coords> m_move;
    std::string m_word;
    unsigned m_line = 0;
};

// Writes a history as text, one full move a line ("e2e4 - e7e5"), and reads
// it back. White's move that still waits for Black's reply is written last,
// on its own and without a line end.
class HistorySaver
{
public:
    // A game that the draw rules let last writes far less than this; the
    // limits keep a file that is no saved game from being read whole.
    static constexpr std::size_t maxFileSize = 1024 * 1024;
    static constexpr std::size_t maxWordSize = 32;

    // Replaces the file in one step, so that a failure leaves the previous
    // file whole. False when the game could not be written; error says why.
    bool save(const std::string& path, const History& history, std::string& error) const;
    // Writes any text the same way, such as a game in another notation.
    static bool saveText(const std::string& path, const std::string& text, std::string& error);

    // The moves of the file in the order played, White's first. When the
    // file cannot be read or holds a word that is not a move, error says why
    // (naming the file and the line) and nothing is returned.
    std::vector<SavedMove> load(const std::string& path, std::string& error) const;

    // "path, line 3: reason", the form of every error about a line.
    static std::string describeLine(const std::string& path, unsigned line, const std::string& reason);
    // The word between quotes, bytes that cannot be shown written as \xNN.
    static std::string quote(const std::string& word);
};

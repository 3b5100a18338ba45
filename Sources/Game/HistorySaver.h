#pragma once

#include "History.h"

#include <string>

// Writes a history as text, one full move a line ("e2e4 - e7e5"), and
// reads it back.
class HistorySaver
{
public:
    bool save(const std::string& path, const History& history) const;
    // Sets error (never clears it) when the file cannot be read as moves.
    History load(const std::string& path, bool& error) const;
};

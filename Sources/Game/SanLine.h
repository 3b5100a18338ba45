#pragma once

#include "Game/Fen.h"

#include <string>
#include <vector>

// A line of play an engine gives in coordinates ("g1f3 b8c6 f1b5"), as
// players write it from that position: "12. Nf3 Nc6 13. Bb5", or
// "12... Nc6 13. Bb5" when Black moves first. It stops before the first
// move that is not legal where it is played, so a broken line is cut short
// rather than shown wrong.
std::string writeSanLine(const FenPosition& position, const std::vector<std::string>& moves);

#pragma once

#include "PipedProcess.h"

#include <string>

// What the bridge says when its engine finds no move.
inline const std::string kNoMoveLine = "Error (no move): the engine has no move in this position";
// How the bridge's line with the engine's evaluation of its move begins.
inline const std::string kEvaluationPrefix = "Evaluation: ";

// The bridge program under test, started with "-x" as our engine player
// starts it, followed by the bridge's own arguments if any.
class BridgeProcess : public PipedProcess
{
public:
    explicit BridgeProcess(const Environment& changes = {}, const std::vector<std::string>& arguments = {});

    // Fails the test when the bridge no longer reads its input.
    void send(const std::string& line);
    // Reads the next line, after the evaluation line if one comes first, and
    // returns the move it gives; fails the test (and returns "") on any
    // other line or when none comes.
    std::string readMove(std::chrono::milliseconds timeout = 5s);
};

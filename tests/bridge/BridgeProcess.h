#pragma once

#include "PipedProcess.h"

// The bridge program under test, started with "-x" as our engine player
// starts it.
class BridgeProcess : public PipedProcess
{
public:
    explicit BridgeProcess(const Environment& changes = {});

    // Fails the test when the bridge no longer reads its input.
    void send(const std::string& line);
    // Reads lines until "My move is: " and returns the move; fails the test
    // (and returns "") on any other line or when none comes.
    std::string readMove(std::chrono::milliseconds timeout = 5s);
};

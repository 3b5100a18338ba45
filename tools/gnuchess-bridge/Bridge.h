#pragma once

#include "BridgeSettings.h"
#include "Dialogue.h"
#include "LineReader.h"
#include "UciEngine.h"

#include <chrono>
#include <deque>
#include <optional>
#include <string>

// Runs the bridge: reads the player's lines from standard input, lets GNU
// Chess think when the dialogue says so, and writes the answers to standard
// output, one flushed line each:
//   My move is: e7e5
//   Error (no move): the engine has no move in this position
//   Error (unknown command): <line>
//   Error (engine): <reason>        (then the bridge exits with code 1)
// Both inputs are watched at once, so "quit" ends even a running search.
class Bridge
{
public:
    explicit Bridge(BridgeSettings settings);

    // Returns the exit code: 0 after "quit" or the end of input, 1 when GNU
    // Chess fails.
    int run();

private:
    static constexpr std::chrono::milliseconds kHandshakeTimeout{10000};
    // GNU Chess keeps to its move time within milliseconds; the margin covers
    // a busy machine, not a slow engine.
    static constexpr std::chrono::milliseconds kSearchMargin{5000};

    // Handles queued player lines until one starts a search. Returns false
    // when the bridge should end.
    bool handlePendingLines();
    void startSearch();
    void finishSearch(const UciEngine::SearchResult& result);
    // Waits for the next line from either side (up to the search deadline).
    void waitForInput();

    static void say(const std::string& line);

    BridgeSettings m_settings;
    Dialogue m_dialogue;
    UciEngine m_engine;
    LineReader m_player;
    std::deque<std::string> m_pendingLines;
    std::optional<std::chrono::steady_clock::time_point> m_searchDeadline;
};

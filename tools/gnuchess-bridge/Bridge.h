#pragma once

#include "BridgeSettings.h"
#include "Dialogue.h"
#include "LineReader.h"
#include "PlayerQueue.h"
#include "ChessEngine.h"
#include "EngineFailure.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

// Runs the bridge: reads the player's lines from standard input, lets the
// engine think when the dialogue says so, and writes the answers to standard
// output, one flushed line each:
//   Evaluation: depth 12 score cp 35 pv e7e5 g1f3   (before a move whose search gave a score:
//                                   the engine's last, from its own side, as UCI words it)
//   My move is: e7e5
//   Error (no move): the engine has no move in this position
//   Error (unknown command): <line>   (or what was wrong with a line too long to repeat,
//                                   or that lines were dropped, once a search, see PlayerQueue)
//   Error (engine): <reason>        (then the bridge exits with code 1)
// Both inputs are watched at once, so "quit" ends even a running search.
// An engine crashing in mid-search (GNU Chess does) is not reported at once: it is started
// again and given the same search, up to kRestartsPerSearch times.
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
    // Glaurung searches on past "go movetime": an engine still searching this
    // long after its move time is asked for its move, as a player would.
    static constexpr std::chrono::milliseconds kStopGrace{1000};
    // Its crashes come from a race inside it, so a new try usually succeeds;
    // an engine that keeps dying is reported.
    static constexpr int kRestartsPerSearch = 2;

    // Handles queued player lines until one starts a search. Returns false
    // when the bridge should end.
    bool handlePendingLines();
    void startSearch();
    // Sends the running search to the engine, restarting it if it has stopped.
    void sendSearch();
    // Starts a stopped engine again for the running search, or throws
    // how it stopped once this search has used up its restarts.
    void restartForSearch(const EngineStopped& stopped);
    void finishSearch(const ChessEngine::SearchResult& result);
    // Past the deadline: plays the first move of the engine's own best line
    // and starts the engine again, or throws when it gave none.
    void finishOverdueSearch();
    // How long the engine may think: its fixed time, or on a clock all it has left.
    std::chrono::milliseconds searchTime() const;
    // Waits for the next line from either side (up to the search deadline).
    void waitForInput();

    static void say(const std::string& line);

    BridgeSettings m_settings;
    Dialogue m_dialogue;
    std::unique_ptr<ChessEngine> m_engine;
    LineReader m_player;
    PlayerQueue m_pendingLines;
    // Lines were dropped in this search, and the player was told.
    bool m_isDroppingLines = false;
    std::optional<std::chrono::steady_clock::time_point> m_searchDeadline;
    // When a search on a fixed move time is asked for its move.
    std::optional<std::chrono::steady_clock::time_point> m_stopTime;
    int m_restartsLeft = 0;
};

#pragma once

#include "ChildProcess.h"
#include "SearchClock.h"

#include <chrono>
#include <optional>
#include <string>

// GNU Chess running in UCI mode: the handshake, starting a search and
// recognising its result. Waiting for the result is left to the caller, who
// also watches the player meanwhile (see outputDescriptor()).
class UciEngine
{
public:
    // How a search ended: a move, or none when the side to move is mated or
    // stalemated.
    struct SearchResult
    {
        std::optional<std::string> move;
    };

    // Starts the program with "--uci" and LC_ALL=C, turns the opening book on
    // when bookPath is not empty, and waits until the engine is ready.
    // Throws EngineFailure, also when a step takes longer than `timeout`.
    void start(const std::string& program, const std::string& bookPath,
               std::chrono::milliseconds timeout);
    // Reaps the engine (it has stopped, see EngineStopped) and starts it again
    // as start() did.
    void restart(std::chrono::milliseconds timeout);

    // The search ends after moveTime or at depth kDepthCap, whichever comes first.
    void startSearch(const std::string& uciPosition, std::chrono::milliseconds moveTime);
    // The engine shares out its own time on the clocks, to depth kDepthCap at most.
    void startSearch(const std::string& uciPosition, const SearchClock& clock);

    // Poll this descriptor for readability, then call readOutput().
    int outputDescriptor() { return m_process.output().fd(); }
    // Throws EngineStopped when the engine has closed its output, and
    // EngineFailure when it writes a line of unbounded length.
    void readOutput();
    // The result of the running search once its "bestmove" line has arrived.
    std::optional<SearchResult> takeSearchResult();

    // Asks the engine to quit and makes sure it is gone.
    void quit();

    // The meaning of a "bestmove ..." line.
    static SearchResult parseBestMove(const std::string& line);

    // GNU Chess 6.2.7 aborts (an assertion on its own output buffer) when a
    // search races through dozens of iterations at once, as with bare kings,
    // where it reaches depth 63 within milliseconds. Capped at 20 it has not
    // aborted in our trials, and a second of thought in a middle game takes it
    // only to depth 9 to 12.
    static constexpr int kDepthCap = 20;

private:
    void send(const std::string& line);
    void waitForLine(const std::string& expected, std::chrono::milliseconds timeout);

    ChildProcess m_process;
    std::string m_program;
    std::string m_bookPath;
};

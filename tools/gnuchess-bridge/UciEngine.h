#pragma once

#include "ChildProcess.h"
#include "EngineLevel.h"
#include "UciOptions.h"
#include "SearchClock.h"
#include "Uci/EngineEvaluation.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A UCI engine (GNU Chess in UCI mode, Stockfish, ...): the handshake with
// its strength set for a level, starting a search and recognising its result. Waiting for the result is left to the caller, who
// also watches the player meanwhile (see outputDescriptor()).
class UciEngine
{
public:
    // How a search ended: a move, or none when the side to move is mated or
    // stalemated, and what the engine last said of its best line, if it
    // gave a score.
    struct SearchResult
    {
        std::optional<std::string> move;
        std::optional<EngineEvaluation> evaluation;
    };

    // How to start an engine and what it needs to be told.
    struct Program
    {
        std::string path;
        std::vector<std::string> arguments;
        // In the person's words, for the messages about it.
        std::string name;
        // GNU Chess's opening book, turned on when not empty.
        std::string bookPath;
        // The deepest search the engine survives, if it has such a limit.
        std::optional<int> depthCap;
    };

    // Starts the program with LC_ALL=C, turns its opening book on, sets its
    // strength for the level where it has options for that, and waits until
    // the engine is ready, then pauses it until it is sent its next line.
    // Throws EngineFailure, also when a step takes longer than `timeout`.
    void start(const Program& program, EngineLevel level, std::chrono::milliseconds timeout);
    // Reaps the engine (it has stopped, see EngineStopped) and starts it again
    // as start() did.
    void restart(std::chrono::milliseconds timeout);

    // The search ends after moveTime or at the depth, whichever comes first.
    void startSearch(const std::string& uciPosition, std::chrono::milliseconds moveTime,
                     std::optional<int> depth);
    // The engine shares out its own time on the clocks, to the depth at most.
    void startSearch(const std::string& uciPosition, const SearchClock& clock, std::optional<int> depth);

    // Poll this descriptor for readability, then call readOutput().
    int outputDescriptor() { return m_process.output().fd(); }
    // Throws EngineStopped when the engine has closed its output, and
    // EngineFailure when it writes a line of unbounded length.
    void readOutput();
    // The result of the running search once its "bestmove" line has arrived;
    // the engine is then paused until it is sent its next line.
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
    static constexpr int kGnuChessDepthCap = 20;

private:
    void send(const std::string& line);
    // Reads the options the engine offers on the way.
    void waitForLine(const std::string& expected, std::chrono::milliseconds timeout);

    void startSearch(const std::string& uciPosition, const std::string& go);

    ChildProcess m_process;
    // The running search's, from its latest "info" line with a score.
    std::optional<EngineEvaluation> m_evaluation;
    Program m_program;
    EngineLevel m_level;
    UciOptions m_options;
};

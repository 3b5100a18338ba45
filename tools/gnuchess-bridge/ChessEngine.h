#pragma once

#include "EngineLevel.h"
#include "GameRecord.h"
#include "SearchClock.h"
#include "Uci/EngineEvaluation.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// An engine the bridge plays through, whatever protocol it speaks: it is
// started and set for a level, given a search of the game so far, and its
// result recognised. Waiting for the result is left to the caller, who
// also watches the player meanwhile (see outputDescriptor()).
class ChessEngine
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

    enum class Protocol { Uci, Xboard };

    // How to start an engine and what it needs to be told.
    struct Program
    {
        std::string path;
        std::vector<std::string> arguments;
        Protocol protocol = Protocol::Uci;
        // In the person's words, for the messages about it.
        std::string name;
        // GNU Chess's opening book, turned on when not empty.
        std::string bookPath;
        // The deepest search the engine survives, if it has such a limit.
        std::optional<int> depthCap;
        // The person's settings of its options, as lines of its protocol,
        // sent once the handshake is done and before the level's.
        std::vector<std::string> setupLines;
    };

    // An engine that closed its output or its input is about to exit: the
    // moment it is given before it is killed, to learn how it ended.
    static constexpr std::chrono::milliseconds kStoppingGrace{1000};

    virtual ~ChessEngine() = default;

    // Starts the program with LC_ALL=C, sets it for the level, and waits
    // until the engine is ready, then pauses it until it is sent its next
    // line. Throws EngineFailure, also when a step takes longer than `timeout`.
    virtual void start(const Program& program, EngineLevel level, std::chrono::milliseconds timeout) = 0;
    // Reaps the engine (it has stopped, see EngineStopped) and starts it again
    // as start() did.
    virtual void restart(std::chrono::milliseconds timeout) = 0;

    // The search ends after moveTime or at the depth, whichever comes first.
    virtual void startSearch(const GameRecord& game, std::chrono::milliseconds moveTime, std::optional<int> depth) = 0;
    // The engine shares out its own time on the clocks, to the depth at most.
    virtual void startSearch(const GameRecord& game, const SearchClock& clock, std::optional<int> depth) = 0;
    // Asks for the move at once, of an engine that searches on past its move
    // time. Never throws: an engine that has stopped is found when its
    // output ends.
    virtual void stopSearch() = 0;

    // Poll this descriptor for readability, then call readOutput().
    virtual int outputDescriptor() = 0;
    // Throws EngineStopped when the engine has closed its output, and
    // EngineFailure when it writes a line of unbounded length.
    virtual void readOutput() = 0;
    // The result of the running search once the engine has given it; the
    // engine is then paused until it is sent its next line.
    virtual std::optional<SearchResult> takeSearchResult() = 0;
    // What the running search last said of its best line, if it gave a score.
    virtual const std::optional<EngineEvaluation>& getLineSoFar() const = 0;

    // Asks the engine to quit and makes sure it is gone.
    virtual void quit() = 0;
};

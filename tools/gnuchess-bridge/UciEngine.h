#pragma once

#include "ChessEngine.h"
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
// its strength set for a level, turning its opening book on; a search is
// "position ..." then "go ...", its result the "bestmove" line.
class UciEngine : public ChessEngine
{
public:
    void start(const Program& program, EngineLevel level, std::chrono::milliseconds timeout) override;
    void restart(std::chrono::milliseconds timeout) override;

    void startSearch(const GameRecord& game, std::chrono::milliseconds moveTime, std::optional<int> depth) override;
    void startSearch(const GameRecord& game, const SearchClock& clock, std::optional<int> depth) override;

    int outputDescriptor() override { return m_process.output().fd(); }
    void readOutput() override;
    std::optional<SearchResult> takeSearchResult() override;
    const std::optional<EngineEvaluation>& getLineSoFar() const override { return m_evaluation; }
    void stopSearch() override;

    void quit() override;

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

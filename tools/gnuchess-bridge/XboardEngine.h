#pragma once

#include "ChessEngine.h"
#include "ChildProcess.h"
#include "Uci/EngineEvaluation.h"
#include "Uci/XboardFeatures.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// An xboard engine (Phalanx, Fairy-Max, Crafty, ...): "xboard" and
// "protover 2" until its features end with "done=1", then "easy" so that it
// never thinks on our time and "post" so that it tells its thinking, whose
// last line with a score is the evaluation of its move. Each search plays the whole game to it again
// after "new" and "force", so a move taken back needs nothing of its own;
// then its limits ("st" or "level" with "time" and "otim", and "sd") and
// "go". Its result is the "move" line.
class XboardEngine : public ChessEngine
{
public:
    // How long an engine listing features without "done" is waited for.
    static constexpr std::chrono::milliseconds kFeaturesWithoutDone{2000};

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

    // The lines that set up a search of the game, up to its limits.
    static std::vector<std::string> gameLines(const GameRecord& game, const XboardFeatures& features);
    // "st" takes whole seconds: a shorter think is asked for as one second.
    static std::string moveTimeLine(std::chrono::milliseconds moveTime);
    // "level 0 M INC", "time" and "otim" for the side to move.
    static std::vector<std::string> clockLines(const SearchClock& clock, Side engineSide);
    // The move of a "move e2e4" line (or the older "My move is: e2e4"); none for any other line.
    // Castling written "O-O" or "O-O-O" (Phalanx writes it so) is read too
    // when the side moving is known.
    static std::optional<std::string> parseMove(const std::string& line, std::optional<Side> mover = std::nullopt);
    // The evaluation a thinking line gives, "ply score time nodes pv...": the
    // score in centipawns, or 100000 + N for a mate in N moves (negative
    // when the engine is mated). The moves of the line are kept as far as
    // they are in coordinates. None for any other line.
    static std::optional<EngineEvaluation> parseThinking(const std::string& line);
    // Whether the line tells that the engine refused a move it was sent.
    static bool isRefusal(const std::string& line);

private:
    void send(const std::string& line);
    void sendSearch(const GameRecord& game, const std::vector<std::string>& limits, std::optional<int> depth);
    // Reads the feature lines, answering each, until "done=1" or the timeout.
    void readFeatures(std::chrono::milliseconds timeout);

    ChildProcess m_process;
    Program m_program;
    EngineLevel m_level;
    XboardFeatures m_features;
    // The running search's, from its latest thinking line.
    std::optional<EngineEvaluation> m_evaluation;
    Side m_mover = Side::White;
};

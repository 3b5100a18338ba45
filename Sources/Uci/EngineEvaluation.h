#pragma once

#include <optional>
#include <string>
#include <vector>

// What a UCI engine thinks of the position it searches, as one of its
// "info" lines tells it: how deep it looked, its score from its own side
// and the line of play it expects.
struct EngineEvaluation
{
    enum class Score { Centipawns, Mate };
    // A score the search only bounds, as engines report one it had to search again.
    enum class Bound { Exact, Lower, Upper };

    int depth = 0;
    Score score = Score::Centipawns;
    // Centipawns, or moves until mate: negative when the engine is the one mated.
    int value = 0;
    Bound bound = Bound::Exact;
    // Which of the lines an engine searching several gives: 1 is its best.
    int multipv = 1;
    // Coordinate moves, the engine's own first.
    std::vector<std::string> pv;

    bool operator==(const EngineEvaluation& other) const;
    bool operator!=(const EngineEvaluation& other) const { return !(*this == other); }
};

// The evaluation an "info" line carries ("info depth 12 seldepth 16 multipv 1
// score cp 35 nodes 9000 pv e7e5 g1f3"), or none when it carries no score.
// The word "info" may be left out, so that the fields alone read too.
std::optional<EngineEvaluation> parseEngineEvaluation(const std::string& line);

// How far a search has come, as "info" lines tell it with a score or
// without one: -1 for what the line does not tell.
struct EngineProgress
{
    long long nodes = -1;
    long long nodesPerSecond = -1;
    long long milliseconds = -1;

    bool operator==(const EngineProgress& other) const;
    bool operator!=(const EngineProgress& other) const { return !(*this == other); }
};

// The "nodes", "nps" and "time" of an "info" line, or none when it tells none of them.
std::optional<EngineProgress> parseEngineProgress(const std::string& line);

// The move of a "bestmove" line in coordinates ("bestmove e2e4 ponder e7e5"
// gives "e2e4"), empty when the engine has none ("(none)", "0000"); no
// move at all for any other line.
std::optional<std::string> parseBestMove(const std::string& line);

// The fields as UCI writes them: "depth 12 score cp 35 pv e7e5 g1f3", with
// "lowerbound", "upperbound" and "multipv N" only when they say something.
std::string writeEngineEvaluation(const EngineEvaluation& evaluation);

// Reading what a UCI engine says of its search from its "info" lines, on
// lines Stockfish 15.1 and GNU Chess 6.2.7 wrote, and writing it back.

#include "Uci/EngineEvaluation.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Score = EngineEvaluation::Score;
using Bound = EngineEvaluation::Bound;

// Builds an expected evaluation. The defaults are what a line means when it leaves those fields
// out: an exact score and the first line of play. GNU Chess's lines below name neither, and must
// read as such.
EngineEvaluation evaluationOf(int depth, Score score, int value, std::vector<std::string> pv,
                              Bound bound = Bound::Exact, int multipv = 1)
{
    EngineEvaluation evaluation;
    evaluation.depth = depth;
    evaluation.score = score;
    evaluation.value = value;
    evaluation.bound = bound;
    evaluation.multipv = multipv;
    evaluation.pv = std::move(pv);
    return evaluation;
}

} // namespace

// Failures print the evaluation as the bridge writes it.
void PrintTo(const EngineEvaluation& evaluation, std::ostream* pOut)
{
    *pOut << '"' << writeEngineEvaluation(evaluation) << '"';
}

TEST(EngineEvaluationTest, ReadsTheScoreOfRealInfoLines)
{
    // No evaluation is expected when the line gives no score, even if it gives a depth.
    struct Case { const char* line; std::optional<EngineEvaluation> evaluation; };
    // Signs are kept as the engine wrote them: "score mate -1" gives -1, where the side to move is
    // the one being mated. "lowerbound" and "upperbound" after the number change only the bound,
    // not the value. Fields the evaluation does not hold, such as seldepth or hashfull, have to be
    // skipped together with their numbers, wherever they stand.
    const Case cases[] = {
        // Stockfish 15.1.
        {"info depth 8 seldepth 7 multipv 1 score cp 26 nodes 5791 nps 206821 hashfull 4 tbhits 0 time 28 "
         "pv g1f3 g8f6 d2d4 d7d5 e2e3",
         evaluationOf(8, Score::Centipawns, 26, {"g1f3", "g8f6", "d2d4", "d7d5", "e2e3"})},
        {"info depth 10 seldepth 15 multipv 1 score cp -623 nodes 62802 nps 201935 hashfull 25 tbhits 0 time 311 "
         "pv g1f1 d8e8 f2f3 h7h6 f1f2 e8e5 f3f4",
         evaluationOf(10, Score::Centipawns, -623, {"g1f1", "d8e8", "f2f3", "h7h6", "f1f2", "e8e5", "f3f4"})},
        {"info depth 12 seldepth 2 multipv 1 score mate 1 nodes 107021 nps 300620 hashfull 40 tbhits 0 time 356 "
         "pv d1d8",
         evaluationOf(12, Score::Mate, 1, {"d1d8"})},
        {"info depth 10 seldepth 3 multipv 1 score mate -1 nodes 84 nps 42000 hashfull 0 tbhits 0 time 2 "
         "pv h8h7 g1g7",
         evaluationOf(10, Score::Mate, -1, {"h8h7", "g1g7"})},
        {"info depth 21 seldepth 25 multipv 1 score cp 49 lowerbound nodes 919302 nps 179096 hashfull 368 tbhits 0 "
         "time 5133 pv b5a4",
         evaluationOf(21, Score::Centipawns, 49, {"b5a4"}, Bound::Lower)},
        {"info depth 20 seldepth 24 multipv 1 score cp 49 upperbound nodes 602281 nps 200559 hashfull 240 tbhits 0 "
         "time 3003 pv b5a4 g8f6",
         evaluationOf(20, Score::Centipawns, 49, {"b5a4", "g8f6"}, Bound::Upper)},
        {"info depth 12 seldepth 13 multipv 2 score cp 637 nodes 107021 nps 300620 hashfull 40 tbhits 0 time 356 "
         "pv d1b1 f7f5 b1b5 g7g5 b5f5",
         evaluationOf(12, Score::Centipawns, 637, {"d1b1", "f7f5", "b1b5", "g7g5", "b5f5"}, Bound::Exact, 2)},
        // Mated or stalemated before any move: a score and no line.
        {"info depth 0 score mate 0", evaluationOf(0, Score::Mate, 0, {})},
        {"info depth 0 score cp 0", evaluationOf(0, Score::Centipawns, 0, {})},
        {"info string NNUE evaluation using nn-ad9b42354671.nnue enabled", std::nullopt},
        // GNU Chess 6.2.7.
        {"info depth 6 seldepth 12 score cp 0 time 4 nodes 3331 pv b1c3 b8c6 g1f3 g8f6 d2d4 d7d5",
         evaluationOf(6, Score::Centipawns, 0, {"b1c3", "b8c6", "g1f3", "g8f6", "d2d4", "d7d5"})},
        {"info depth 1 seldepth 1 score cp 54 time 0 nodes 3 pv b1c3",
         evaluationOf(1, Score::Centipawns, 54, {"b1c3"})},
        {"info depth 5 seldepth 1 score mate 1 time 0 nodes 96 pv d1d8", evaluationOf(5, Score::Mate, 1, {"d1d8"})},
        {"info depth 6", std::nullopt},
        {"info depth 6 seldepth 12 time 10 nodes 9447 nps 0", std::nullopt},
        {"info time 10 nodes 9447 nps 0 cpuload 571", std::nullopt},
        {"info hashfull 3", std::nullopt},
        {"bestmove b1c3 ponder b8c6", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseEngineEvaluation(c.line), c.evaluation) << c.line;
}

TEST(EngineEvaluationTest, ReadsFieldsInAnyOrderAndRefusesBrokenScores)
{
    struct Case { const char* line; std::optional<EngineEvaluation> evaluation; };
    // In the first case "depth" ends the line of play, so the pv holds two moves and the depth
    // after it is still read. "string" works the other way: it takes all the rest of the line, so
    // the mate and pv behind it count for nothing. A broken number spoils the whole line, as
    // "depth four" does despite its good score.
    const Case cases[] = {
        // A line of play ends at the next field.
        {"info score cp 12 pv e2e4 e7e5 depth 4 nodes 100",
         evaluationOf(4, Score::Centipawns, 12, {"e2e4", "e7e5"})},
        {"info pv e2e4 score cp 12 depth 4", evaluationOf(4, Score::Centipawns, 12, {"e2e4"})},
        // Free text may hold any word.
        {"info depth 4 score cp 12 string score mate 3 pv a2a3", evaluationOf(4, Score::Centipawns, 12, {})},
        {"info string depth 4 score cp 12", std::nullopt},
        {"info currmove e2e4 currmovenumber 1", std::nullopt},
        // The fields alone, as the bridge writes them.
        {"depth 12 score mate -3 pv e7e5 g1f3", evaluationOf(12, Score::Mate, -3, {"e7e5", "g1f3"})},
        {"info depth 4 score cp", std::nullopt},
        {"info depth 4 score cp x12 pv e2e4", std::nullopt},
        {"info depth 4 score pawns 1 pv e2e4", std::nullopt},
        {"info depth four score cp 12", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseEngineEvaluation(c.line), c.evaluation) << c.line;
}

TEST(EngineEvaluationTest, WritesWhatItReadsBack)
{
    // The lines are in the writer's own form, without "info" and with the fields in a fixed order:
    // depth, multipv, score, bound, pv. multipv is left out when it is 1 and pv when it has no
    // moves. A line in any other order could be read but would not come back the same.
    const char* const lines[] = {
        "depth 12 score cp 35 pv e7e5 g1f3",
        "depth 9 score mate -3 pv h8h7 g1g7",
        "depth 21 score cp 49 lowerbound pv b5a4",
        "depth 20 score cp -49 upperbound pv b5a4 g8f6",
        "depth 12 multipv 2 score cp 637 pv d1b1",
        "depth 0 score mate 0",
    };
    for (const char* line : lines) {
        const std::optional<EngineEvaluation> evaluation = parseEngineEvaluation(line);
        // Stops the test when a line cannot be read, as the evaluation is dereferenced next.
        ASSERT_TRUE(evaluation) << line;
        EXPECT_EQ(writeEngineEvaluation(*evaluation), line);
    }
}

TEST(EngineEvaluationTest, ReadsHowFarTheSearchHasCome)
{
    struct Case { const char* line; std::optional<EngineProgress> progress; };
    // The three numbers are nodes, nodes per second and milliseconds, and -1 marks one the line
    // did not give. Zero is a real value: "nps 0" gives a progress with only the speed known. A
    // line with none of the three gives nothing, and neither does one with a broken number, so
    // "nodes many nps 4" loses its good speed too.
    const Case cases[] = {
        {"info depth 8 seldepth 7 multipv 1 score cp 26 nodes 5791 nps 206821 hashfull 4 tbhits 0 time 28 "
         "pv g1f3 g8f6",
         EngineProgress{5791, 206821, 28}},
        // GNU Chess gives no speed; Stockfish's long searches pass what an int holds.
        {"info depth 6 seldepth 12 score cp 0 time 4 nodes 3331 pv b1c3 b8c6", EngineProgress{3331, -1, 4}},
        {"info depth 40 nodes 9876543210 nps 2500000000 time 3950", EngineProgress{9876543210LL, 2500000000LL, 3950}},
        {"info nps 0", EngineProgress{-1, 0, -1}},
        {"info depth 6 score cp 12 pv e2e4", std::nullopt},
        {"info string nodes 12 nps 4", std::nullopt},
        {"info nodes many nps 4", std::nullopt},
        {"bestmove e2e4", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<EngineProgress> progress = parseEngineProgress(c.line);
        // Compares first whether there is a progress at all. The fields are compared only when
        // both sides have one, so a mismatch here is reported without reading an empty optional.
        EXPECT_EQ(progress.has_value(), c.progress.has_value()) << c.line;
        if (progress && c.progress) {
            EXPECT_EQ(progress->nodes, c.progress->nodes) << c.line;
            EXPECT_EQ(progress->nodesPerSecond, c.progress->nodesPerSecond) << c.line;
            EXPECT_EQ(progress->milliseconds, c.progress->milliseconds) << c.line;
        }
    }
}

// Three results have to be kept apart: the move, an empty string when the engine ended its search
// without one, and nothing when the line is no "bestmove" at all. A caller that mixed up the last
// two would go on waiting after a search that is over. Only the first word decides, so "info
// string bestmove e2e4" does not end a search.
TEST(EngineEvaluationTest, ReadsTheBestMove)
{
    struct Case { const char* line; std::optional<std::string> move; };
    const Case cases[] = {
        {"bestmove e2e4 ponder e7e5", std::string("e2e4")},
        {"bestmove e7e8q", std::string("e7e8q")},
        {"bestmove (none)", std::string()},
        {"bestmove 0000", std::string()},
        {"bestmove", std::string()},
        {"info depth 1 score cp 5 pv e2e4", std::nullopt},
        {"info string bestmove e2e4", std::nullopt},
        {"bestmoves e2e4", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseBestMove(c.line), c.move) << c.line;
}

// A depth or score must fit an int, which on the usual platforms ends at 2147483647, so 5000000000
// is too large. Node counts are wider, but twenty nines pass even 64 bits. The line is then
// refused as a whole, where cutting the number down would show a false value as if the engine had
// sent it.
TEST(EngineEvaluationTest, RefusesNumbersBeyondTheirField)
{
    EXPECT_EQ(parseEngineEvaluation("info depth 99999999999 score cp 5"), std::nullopt);
    EXPECT_EQ(parseEngineEvaluation("info depth 9 score cp 5000000000"), std::nullopt);
    EXPECT_EQ(parseEngineProgress("info nodes 99999999999999999999"), std::nullopt);
}

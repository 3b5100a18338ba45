// Speed of what analysis does on the window's thread and in
// sixtyfour-annotate, the engine aside: reading an engine's "info" lines,
// judging a whole game from its scores, and writing and reading the
// annotated PGN of a game of 60 half moves.

#include "BenchSupport.h"

#include "Game/GameAnnotations.h"
#include "Game/GameReview.h"
#include "Game/LegalMove.h"
#include "Game/MoveText.h"
#include "Game/PgnReader.h"
#include "LegalMoves.h"
#include "Uci/EngineEvaluation.h"

#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace
{
using ChessMove = Move<Board2D::Coords>;

// An upper limit, 30 moves a side: the checks below compare with the number of moves really
// played.
constexpr int halfMoves = 60;

// A game of random legal moves, the same on every run; shorter if it ends.
std::vector<ChessMove> randomGame()
{
    std::mt19937 random(20261216);
    ChessBoard board = standardPosition().m_board;
    std::vector<ChessMove> moves;
    // Flipping with 1 - side relies on the two colours being 0 and 1.
    for (int side = White; moves.size() < halfMoves; side = 1 - side) {
        const std::vector<ChessMove> legal = legalMovesOf(board, side);
        // Mate or stalemate ends the game here, which also keeps legal.size() - 1 below from
        // wrapping around on an empty list.
        if (legal.empty())
            break;
        // The distribution includes both its ends, hence the - 1.
        const ChessMove move = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(random)];
        playLegalMove(board, move);
        moves.push_back(move);
    }
    return moves;
}

// Scores that swing, with a mate at the end, and the engine's first legal move as the better one.
struct AnalysedGame
{
    // Scores and best moves are filled in the same loop, one of each per position, so an index
    // means the same position in both.
    AnalysedGame() : m_moves(randomGame())
    {
        const std::vector<FenPosition> positions = positionsOf(standardPosition(), m_moves);
        std::mt19937 random(64);
        for (const FenPosition& position : positions) {
            m_scores.push_back({WhiteScore::Kind::Centipawns, std::uniform_int_distribution<int>(-400, 400)(random)});
            const std::vector<ChessMove> legal = legalMovesOf(position.m_board, position.m_sideToMove);
            // A position without legal moves still gets an entry, an empty one, or the later best
            // moves would shift against the scores.
            m_bestMoves.push_back(legal.empty() ? std::string() : writeMove(legal.front()));
        }
        // Overwrites the last score rather than adding one, so the count still matches the
        // positions.
        m_scores.back() = {WhiteScore::Kind::BlackMates, 2};
    }

    std::vector<ChessMove> m_moves;
    std::vector<WhiteScore> m_scores;
    std::vector<std::string> m_bestMoves;
};

// Built on the first call and shared afterwards. The benchmarks fetch it before their timing loop,
// so the cost of building it is not measured.
const AnalysedGame& analysedGame()
{
    static const AnalysedGame game;
    return game;
}

// What Stockfish writes while it searches, with three lines at a time.
const char* const infoLines[] = {
    "info depth 18 seldepth 26 multipv 1 score cp 35 nodes 2101452 nps 1400968 hashfull 611 tbhits 0 time 1500 "
    "pv e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 e1g1 f8e7 f1e1 b7b5 a4b3 d7d6 c2c3 e8g8",
    "info depth 18 seldepth 24 multipv 2 score cp 28 lowerbound nodes 2101452 nps 1400968 time 1500 "
    "pv d2d4 g8f6 c2c4 e7e6 g1f3 d7d5 b1c3 f8e7",
    "info depth 18 seldepth 9 multipv 3 score mate -3 nodes 2101452 nps 1400968 time 1500 pv f2f3 e7e5 g2g4 d8h4",
    "info depth 18 currmove g1f3 currmovenumber 3",
};

void BM_ReadInfoLines(benchmark::State& state)
{
    for (auto _ : state) {
        int scored = 0;
        for (const char* line : infoLines) {
            const std::optional<EngineEvaluation> evaluation = parseEngineEvaluation(line);
            // Counts 1 for a line with a score and 0 for one without; the "currmove" line is the
            // one expected to give none.
            scored += evaluation.has_value();
            benchmark::DoNotOptimize(evaluation);
        }
        if (!expect(state, scored == 3, "three of the four lines carry a score"))
            return;
    }
    // Each pass reads all four lines, so the reported rate is lines per second, not passes.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(infoLines)));
}
BENCHMARK(BM_ReadInfoLines);

void BM_ReviewGame(benchmark::State& state)
{
    const AnalysedGame& game = analysedGame();
    for (auto _ : state) {
        const GameReview review = reviewGame(game.m_scores, White);
        benchmark::DoNotOptimize(review);
        // The size is compared inside the loop, so each timed pass also proves its result; a
        // failed check leaves the benchmark at once.
        if (!expect(state, review.moves.size() == game.m_moves.size(), "one judgement a move"))
            return;
    }
}
BENCHMARK(BM_ReviewGame);

void BM_AnnotateGame(benchmark::State& state)
{
    const AnalysedGame& game = analysedGame();
    for (auto _ : state) {
        const GameAnnotations annotations =
            annotateGame(standardPosition(), game.m_moves, game.m_scores, game.m_bestMoves);
        benchmark::DoNotOptimize(annotations);
        if (!expect(state, annotations.m_moves.size() == game.m_moves.size(), "one annotation a move"))
            return;
    }
}
BENCHMARK(BM_AnnotateGame);

void BM_WriteAndReadAnnotatedPgn(benchmark::State& state)
{
    const AnalysedGame& game = analysedGame();
    PgnGame written;
    written.m_moves = game.m_moves;
    // Annotated once, outside the loop, so that only writing and reading are timed.
    written.m_annotations = annotateGame(standardPosition(), game.m_moves, game.m_scores, game.m_bestMoves);
    for (auto _ : state) {
        const std::string text = writePgn(written);
        // A new reader and game each pass, so nothing read in an earlier pass can satisfy the
        // check.
        PgnReader reader;
        PgnGame read;
        std::string error;
        // The game is asked for only once the text has been read; index 0 is the single game
        // written above.
        const bool isRead = reader.readText(text, "bench.pgn", error) && reader.readGame(0, read, error);
        // Compares every score, the closing mate included, so a value lost or rounded in the PGN
        // text fails the run.
        if (!expect(state, isRead && read.m_annotations.getScores() == game.m_scores, "the scores read back"))
            return;
    }
}
BENCHMARK(BM_WriteAndReadAnnotatedPgn);
}

// The BENCHMARK lines above register their functions during static initialisation, before main()
// starts, so nothing has to be listed here.
int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}

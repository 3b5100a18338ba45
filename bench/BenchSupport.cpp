/*
 * Shared support for benchmark programs: it reads their positions, checks their results and turns
 * a failed check into the exit status.
 */
#include "BenchSupport.h"

#include <atomic>
#include <cstdlib>
#include <iostream>

namespace
{
std::atomic<bool> hasFailedCheck{false};
}

namespace Positions
{
const char* const start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
const char* const kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
}

FenPosition positionOf(const std::string& fen)
{
    FenPosition position;
    std::string error;
    if (!readFen(fen, position, error)) {
        std::cerr << "bad FEN '" << fen << "': " << error << std::endl;
        std::exit(2);
    }
    return position;
}

bool expect(benchmark::State& state, bool isCorrect, const std::string& what)
{
    if (!isCorrect) {
        hasFailedCheck = true;
        // This only marks the benchmark as failed and does not leave it; the caller must return
        // when it gets false.
        state.SkipWithError(("wrong result: " + what).c_str());
    }
    return isCorrect;
}

int runBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the flags it knows, so whatever is left ends the run before
    // anything is measured.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return hasFailedCheck ? 1 : 0;
}

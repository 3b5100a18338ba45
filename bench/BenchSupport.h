#pragma once

#include "Game/Fen.h"

#include <benchmark/benchmark.h>

#include <string>

// Well-known positions, as FEN.
namespace Positions
{
extern const char* const start;
extern const char* const kiwipete;
}

// The position of a FEN the benchmark expects to be well formed; a bad one
// stops the program, since every figure after it would be meaningless.
FenPosition positionOf(const std::string& fen);

// A benchmark measures a result it has checked: when the check fails the
// benchmark is reported as an error and the program exits non-zero, so that
// a smoke run catches a wrong answer as well as a crash.
bool expect(benchmark::State& state, bool isCorrect, const std::string& what);

// Runs the registered benchmarks; non-zero when any check failed.
int runBenchmarks(int argc, char** argv);

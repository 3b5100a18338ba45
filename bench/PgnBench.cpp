// Reading big PGN files: the index of a file of real games (tags and moves
// as databases write them), and of a file of bare results, which holds no
// game. `sixtyfour-bench-pgn --write FILE GAMES` writes such a file of real
// games instead, for timing other programs or the window on it.

#include "BenchSupport.h"
#include "Game/PgnReader.h"
#include "Game/Rules/ChessRules.h"
#include "LegalMoves.h"
#include "ScratchFolder.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace
{
using ChessMove = Move<Board2D::Coords>;

// A game of random legal moves, up to that many half moves, stopped where
// the rules end it.
PgnGame randomGame(std::mt19937& random, int halfMoves)
{
    PgnGame game;
    ChessBoard board;
    ChessRules rules;
    History history;
    rules.initBoard(board);
    for (int side = White; static_cast<int>(game.m_moves.size()) < halfMoves; side = 1 - side) {
        const std::vector<ChessMove> moves = legalMovesOf(board, side);
        if (moves.empty())
            break;
        ChessMove move = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
        rules.playMove(board, move);
        history.add(move);
        game.m_moves.push_back(move);
        if (rules.getState(board, history, side).isOver())
            break;
    }
    return game;
}

// Games of 60 to 120 half moves with the tags of a database; a few dozen
// games repeat under other players' names, which is all the reader sees.
std::string realGames(std::size_t count)
{
    constexpr std::size_t distinctGames = 48;
    static const char* const results[] = {"1-0", "0-1", "1/2-1/2"};
    std::mt19937 random(2024);
    // Each game's moves as written, with the line end after them.
    std::vector<std::string> moveTexts;
    for (std::size_t i = 0; i < distinctGames; ++i) {
        PgnGame game = randomGame(random, std::uniform_int_distribution<int>(60, 120)(random));
        game.m_result = results[i % 3];
        const std::string written = writePgn(game);
        moveTexts.push_back(written.substr(written.find("\n\n") + 2));
    }
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string number = std::to_string(i);
        text += "[Event \"Club championship " + std::to_string(i / 1000) + "\"]\n[Site \"Paris FRA\"]\n[Date \"2019.03."
              + std::to_string(10 + i % 19) + "\"]\n[Round \"" + std::to_string(i % 11 + 1) + "\"]\n[White \"Player "
              + number + "\"]\n[Black \"Opponent " + std::to_string(i * 7 % 1000) + "\"]\n[Result \""
              + results[i % distinctGames % 3] + "\"]\n[WhiteElo \"" + std::to_string(1500 + i % 900)
              + "\"]\n[BlackElo \"" + std::to_string(1600 + i % 700) + "\"]\n[ECO \"C" + std::to_string(20 + i % 80)
              + "\"]\n[Opening \"Some opening of many words, its variation and its sub-variation\"]\n\n"
              + moveTexts[i % distinctGames] + "\n";
    }
    return text;
}

// A file written once for all the runs of a benchmark.
class FileOfGames
{
public:
    FileOfGames(const std::string& text) : m_path(m_folder.path("games.pgn")) { writeFile(m_path, text); }
    const std::string& getPath() const { return m_path; }

private:
    ScratchFolder m_folder;
    std::string m_path;
};

void BM_IndexRealGames(benchmark::State& state)
{
    const std::size_t count = static_cast<std::size_t>(state.range(0));
    const FileOfGames file(realGames(count));
    for (auto _ : state) {
        PgnReader reader;
        std::string error;
        const bool isRead = reader.readFile(file.getPath(), error);
        if (!expect(state, isRead && reader.getGameCount() == count && reader.getDamagedCount() == 0,
                    "a file of " + std::to_string(count) + " games read as " + std::to_string(reader.getGameCount())
                        + " " + error))
            break;
        benchmark::DoNotOptimize(reader);
    }
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_IndexRealGames)->Arg(1000)->Arg(20000)->Arg(130000)->Unit(benchmark::kMillisecond);

// Five million bare results, each once an empty game of its own.
void BM_IndexBareResults(benchmark::State& state)
{
    std::string text;
    for (int i = 0; i < 5'000'000; ++i)
        text += "* ";
    const FileOfGames file(text);
    for (auto _ : state) {
        PgnReader reader;
        std::string error;
        const bool isRead = reader.readFile(file.getPath(), error);
        if (!expect(state, !isRead && reader.getGameCount() == 0, "bare results read as games"))
            break;
    }
}
BENCHMARK(BM_IndexBareResults)->Unit(benchmark::kMillisecond);

int writeGames(const std::string& path, const std::string& count)
{
    std::ofstream file(path, std::ios::binary);
    file << realGames(std::strtoul(count.c_str(), nullptr, 10));
    return file ? 0 : 1;
}
}

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--write")
        return writeGames(argv[2], argv[3]);
    return runBenchmarks(argc, argv);
}

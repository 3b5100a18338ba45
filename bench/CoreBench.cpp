// Speed of the chess core: single move judgements, mate detection, board
// copies and whole move-tree counts.

#include "BenchSupport.h"

#include "Game/MoveText.h"
#include "Game/PgnReader.h"
#include "Game/Rules/ChessRules.h"
#include "Perft.h"
#include "PerftPositions.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

namespace
{
using ChessMove = Move<Board2D::Coords>;

struct MoveCase
{
    const char* m_label;
    const char* m_fen;
    const char* m_move;
    bool m_isValid;
};

// Everyday questions put to the rules, legal and refused, from the opening
// and from a crowded middle game.
const MoveCase moveCases[] = {
    {"start e2e4 (double step)", Positions::start, "e2e4", true},
    {"start g1f3 (knight)", Positions::start, "g1f3", true},
    {"start f1c4 (blocked bishop)", Positions::start, "f1c4", false},
    {"start d1d3 (queen behind pawn)", Positions::start, "d1d3", false},
    {"start e1e2 (onto own pawn)", Positions::start, "e1e2", false},
    {"kiwipete e1g1 (castling)", Positions::kiwipete, "e1g1", true},
    {"kiwipete e1c1 (castling)", Positions::kiwipete, "e1c1", true},
    {"kiwipete e5f7 (knight takes)", Positions::kiwipete, "e5f7", true},
    {"kiwipete f3f6 (queen takes)", Positions::kiwipete, "f3f6", true},
    {"kiwipete e2a6 (long diagonal)", Positions::kiwipete, "e2a6", true},
    {"kiwipete d5e6 (pawn takes)", Positions::kiwipete, "d5e6", true},
    {"kiwipete c2c4 (blocked pawn)", Positions::kiwipete, "c2c4", false},
    {"kiwipete e1f1 (king steps)", Positions::kiwipete, "e1f1", true},
    {"pinned knight leaves the pin", "4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1", "e2c3", false},
    {"king into check", "4k3/8/8/8/8/8/3r4/4K3 w - - 0 1", "e1e2", false},
    {"en passant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2", "e5d6", true},
};

void BM_IsValidMove(benchmark::State& state)
{
    const MoveCase& testCase = moveCases[state.range(0)];
    state.SetLabel(testCase.m_label);
    const FenPosition position = positionOf(testCase.m_fen);
    const ChessMove asked = parseMove(testCase.m_move, position.m_sideToMove);
    const ChessRules rules;
    ChessMove check = asked;
    if (!expect(state, rules.isValidMove(position.m_board, check) == testCase.m_isValid, testCase.m_move))
        return;
    for (auto _ : state) {
        ChessMove move = asked;
        benchmark::DoNotOptimize(rules.isValidMove(position.m_board, move));
    }
}
BENCHMARK(BM_IsValidMove)->DenseRange(0, std::size(moveCases) - 1);

struct VictoryCase
{
    const char* m_label;
    const char* m_fen;
    int m_mover;
    bool m_isVictory;
};

// A mate is proved only by trying every move of the mated side, so mates
// with all the pieces still on the board are the slowest answers. A check
// whose only answer is the king's, found last, is the slowest "no".
const VictoryCase victoryCases[] = {
    {"fool's mate", "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", Black, true},
    {"smothered mate, all pieces", "rnbq2rk/pppppNpp/8/8/8/8/PPPPPPPP/RNBQKB1R b KQ - 0 1", White, true},
    {"check, one king escape", "rnbq3k/pppppNpp/8/8/8/8/PPPPPPPP/RNBQKB1R b KQ - 0 1", White, false},
    {"no check", Positions::kiwipete, Black, false},
};

void BM_IsVictory(benchmark::State& state)
{
    const VictoryCase& testCase = victoryCases[state.range(0)];
    state.SetLabel(testCase.m_label);
    const FenPosition position = positionOf(testCase.m_fen);
    const ChessRules rules;
    if (!expect(state, rules.isVictory(position.m_board, testCase.m_mover) == testCase.m_isVictory, testCase.m_label))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(rules.isVictory(position.m_board, testCase.m_mover));
}
BENCHMARK(BM_IsVictory)->DenseRange(0, std::size(victoryCases) - 1);

struct HintCase
{
    const char* m_label;
    const char* m_fen;
    Board2D::Coords m_square;
    std::size_t m_targets;
    std::size_t m_attackers;
};

// What the board view asks of the rules for the right-button hints of one
// piece: where it may go and which opposing pieces may take it.
const HintCase hintCases[] = {
    {"start, pawn e2", Positions::start, {4, 1}, 2, 0},
    {"start, knight g1", Positions::start, {6, 0}, 2, 0},
    {"kiwipete, queen f3", Positions::kiwipete, {5, 2}, 9, 0},
    {"kiwipete, king e1", Positions::kiwipete, {4, 0}, 4, 0},
    {"kiwipete, knight e5", Positions::kiwipete, {4, 4}, 7, 0},
    {"kiwipete, pawn e4 (attacked)", Positions::kiwipete, {4, 3}, 0, 1},
    {"kiwipete, black queen e7", Positions::kiwipete, {4, 6}, 4, 0},
};

void BM_Hints(benchmark::State& state)
{
    const HintCase& testCase = hintCases[state.range(0)];
    state.SetLabel(testCase.m_label);
    const FenPosition position = positionOf(testCase.m_fen);
    const Board2D::Coords& square = testCase.m_square;
    const int color = position.m_board.getPiece(square).m_color;
    const ChessRules rules;
    const std::size_t targets = rules.getLegalTargets(position.m_board, square).size();
    const std::size_t attackers = rules.getAttackers(position.m_board, square, color).size();
    if (!expect(state, targets == testCase.m_targets && attackers == testCase.m_attackers,
                std::to_string(targets) + " targets, " + std::to_string(attackers) + " attackers"))
        return;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rules.getLegalTargets(position.m_board, square));
        benchmark::DoNotOptimize(rules.getAttackers(position.m_board, square, color));
    }
}
BENCHMARK(BM_Hints)->DenseRange(0, std::size(hintCases) - 1);

void BM_BoardCopy(benchmark::State& state)
{
    const FenPosition position = positionOf(Positions::kiwipete);
    for (auto _ : state) {
        ChessBoard copy(position.m_board);
        benchmark::DoNotOptimize(copy);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(sizeof(ChessBoard)));
}
BENCHMARK(BM_BoardCopy);

void perft(benchmark::State& state, const std::string& name, Perft::LastPly lastPly = Perft::LastPly::Played)
{
    const int depth = static_cast<int>(state.range(0));
    const PerftPosition known = perftPosition(name);
    const std::uint64_t expected = known.m_counts.at(static_cast<std::size_t>(depth) - 1);
    const FenPosition position = positionOf(known.m_fen);
    const Perft perft(lastPly);
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        nodes = perft.count(position.m_board, position.m_sideToMove, depth);
        if (!expect(state, nodes == expected, "perft count " + std::to_string(nodes)))
            return;
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes) * state.iterations(),
                                                   benchmark::Counter::kIsRate);
}

void BM_PerftStart(benchmark::State& state)
{
    perft(state, "start");
}
// Depth 3 is there for quick smoke runs; depth 5 is the figure to quote.
BENCHMARK(BM_PerftStart)->ArgName("depth")->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_PerftKiwipete(benchmark::State& state)
{
    perft(state, "Kiwipete");
}
BENCHMARK(BM_PerftKiwipete)->ArgName("depth")->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// The last ply counted where the rules list it, not played: the way fast
// perft programs count.
void BM_PerftStartCounted(benchmark::State& state)
{
    perft(state, "start", Perft::LastPly::Counted);
}
BENCHMARK(BM_PerftStartCounted)->ArgName("depth")->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

constexpr unsigned longGamePlies = 600;

// A 300-move game as PGN: random legal moves from a fixed seed, each chosen
// among those after which the game goes on (no mate, stalemate, fifty moves
// or shuffle), so that the game loop would play the whole length. Quiet
// moves are preferred, which keeps the board full, and pawn moves and
// captures once the draw counter nears fifty. Built once.
const std::string& longGamePgn()
{
    static const std::string text = [] {
        std::mt19937 random(1851);
        ChessBoard board;
        ChessRules rules;
        History history;
        rules.initBoard(board);
        PgnGame game;
        for (unsigned i = 0; i < longGamePlies; ++i) {
            const int side = static_cast<int>(i & 1);
            std::vector<ChessMove> preferred;
            std::vector<ChessMove> others;
            rules.forEachLegalMove(board, side, [&](ChessMove& move) {
                ChessBoard after(board);
                ChessRules counted(rules);
                History played(history);
                counted.playMove(after, move);
                played.add(move);
                if (counted.getState(after, played, side).isOver())
                    return true;
                const bool isCapture = board.getPiece(move.m_end).isPiece();
                const bool resetsCounter = isCapture || board.getPiece(move.m_start).m_type == Pawn;
                const bool isPreferred = rules.getMoveCounter() >= 40.0f ? resetsCounter : !isCapture;
                (isPreferred ? preferred : others).push_back(move);
                return true;
            });
            const std::vector<ChessMove>& choice = preferred.empty() ? others : preferred;
            if (choice.empty())
                break;
            ChessMove move = choice[random() % choice.size()];
            rules.playMove(board, move);
            history.add(move);
            game.m_moves.push_back(move);
        }
        return writePgn(game);
    }();
    return text;
}

// Loading a long game from PGN as the window does: the text split and read
// in standard notation, then every move judged and played by the rules as
// the game loop plays it, with the draw counter, history and state.
void BM_LoadLongPgnGame(benchmark::State& state)
{
    const std::string& text = longGamePgn();
    std::size_t played = 0;
    for (auto _ : state) {
        PgnReader reader;
        PgnGame game;
        std::string error;
        if (!expect(state, reader.readText(text, "long.pgn", error) && reader.readGame(0, game, error), error))
            return;
        ChessBoard board;
        ChessRules rules;
        History history;
        rules.initBoard(board);
        GameState gameState;
        played = 0;
        for (ChessMove& move : game.m_moves) {
            if (gameState.isOver() || !rules.isValidMove(board, move))
                break;
            rules.playMove(board, move);
            history.add(move);
            gameState = rules.getState(board, history, move.m_color);
            ++played;
        }
        benchmark::DoNotOptimize(gameState);
    }
    expect(state, played == longGamePlies, "half moves replayed " + std::to_string(played));
    state.counters["half moves"] = static_cast<double>(played);
}
BENCHMARK(BM_LoadLongPgnGame)->Unit(benchmark::kMillisecond);

// Saving the same game: every move written in standard notation.
void BM_WriteLongPgnGame(benchmark::State& state)
{
    const std::string& text = longGamePgn();
    PgnReader reader;
    PgnGame game;
    std::string error;
    if (!expect(state, reader.readText(text, "long.pgn", error) && reader.readGame(0, game, error), error))
        return;
    for (auto _ : state) {
        const std::string written = writePgn(game);
        if (!expect(state, written == text, "the text written differs from the text read"))
            return;
    }
}
BENCHMARK(BM_WriteLongPgnGame)->Unit(benchmark::kMillisecond);

// Splitting a file of many tags, games of 200 tags each: the time grows as
// the number of tags, not as its square.
void BM_SplitManyTags(benchmark::State& state)
{
    constexpr int tagsPerGame = 200;
    std::string text;
    for (int64_t i = 0; i < state.range(0); ++i) {
        text += "[Tag" + std::to_string(i % tagsPerGame) + " \"value\"]\n";
        if (i % tagsPerGame == tagsPerGame - 1)
            text += "1. e4 *\n";
    }
    for (auto _ : state) {
        PgnReader reader;
        std::string error;
        if (!expect(state, reader.readText(text, "tags.pgn", error), error))
            return;
        benchmark::DoNotOptimize(reader.getGameCount());
    }
    state.counters["tags"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SplitManyTags)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}

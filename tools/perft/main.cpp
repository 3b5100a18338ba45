// sixtyfour-perft FEN DEPTH [--divide] [--bulk]: counts the legal move
// sequences from a position, to hold our rules against other chess programs.
// --bulk counts the last ply's moves without playing them, as Stockfish's
// "go perft" does, for comparing speeds.

#include "Game/Fen.h"
#include "Game/MoveText.h"
#include "Perft.h"

#include <iostream>
#include <string>

namespace
{
// Depth 12 from the start position already counts 62 million million
// sequences: deeper asks for a run that never ends.
constexpr int maxDepth = 12;

int usage(const std::string& reason)
{
    std::cerr << "sixtyfour-perft: " << reason << "\n"
              << "usage: sixtyfour-perft FEN DEPTH [--divide] [--bulk]" << std::endl;
    return 2;
}
}

int main(int argc, char** argv)
{
    if (argc < 3)
        return usage("expected a FEN and a depth");
    bool isDivide = false;
    bool isBulk = false;
    for (int i = 3; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--divide" && !isDivide)
            isDivide = true;
        else if (option == "--bulk" && !isBulk)
            isBulk = true;
        else
            return usage("unknown or repeated option '" + option + "'");
    }

    FenPosition position;
    std::string error;
    if (!readFen(argv[1], position, error))
        return usage("bad FEN: " + error);
    const std::string depthText = argv[2];
    if (depthText.empty() || depthText.size() > 2 || depthText.find_first_not_of("0123456789") != std::string::npos)
        return usage("bad depth '" + depthText + "'");
    const int depth = std::stoi(depthText);
    if (depth > maxDepth)
        return usage("depth " + depthText + " is past " + std::to_string(maxDepth) + ", which no run would finish");

    Perft::DivideCallback printDivide;
    if (isDivide)
        printDivide = [](const Perft::ChessMove& move, std::uint64_t count) {
            std::cout << move << ": " << count << '\n';
        };
    const Perft perft(isBulk ? Perft::LastPly::Counted : Perft::LastPly::Played);
    const std::uint64_t total = perft.count(position.m_board, position.m_sideToMove, depth, printDivide);
    std::cout << total << std::endl;
    return 0;
}

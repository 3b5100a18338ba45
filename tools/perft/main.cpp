// sixtyfour-perft FEN DEPTH [--divide]: counts the legal move sequences
// from a position, to hold our rules against other chess programs.

#include "Game/Fen.h"
#include "Game/MoveText.h"
#include "Perft.h"

#include <iostream>
#include <string>

namespace
{
int usage(const std::string& reason)
{
    std::cerr << "sixtyfour-perft: " << reason << "\n"
              << "usage: sixtyfour-perft FEN DEPTH [--divide]" << std::endl;
    return 2;
}
}

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4)
        return usage("expected a FEN and a depth");
    const bool isDivide = argc == 4 && std::string(argv[3]) == "--divide";
    if (argc == 4 && !isDivide)
        return usage(std::string("unknown option '") + argv[3] + "'");

    FenPosition position;
    std::string error;
    if (!readFen(argv[1], position, error))
        return usage("bad FEN: " + error);
    const std::string depthText = argv[2];
    if (depthText.empty() || depthText.size() > 2 || depthText.find_first_not_of("0123456789") != std::string::npos)
        return usage("bad depth '" + depthText + "'");
    const int depth = std::stoi(depthText);

    Perft::DivideCallback printDivide;
    if (isDivide)
        printDivide = [](const Perft::ChessMove& move, std::uint64_t count) {
            std::cout << move << ": " << count << '\n';
        };
    const std::uint64_t total = Perft().count(position.m_board, position.m_sideToMove, depth, printDivide);
    std::cout << total << std::endl;
    return 0;
}

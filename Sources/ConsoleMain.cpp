// A chess game for two people typing moves on the console, from the
// standard position or, with --fen FEN, from the position given.

#include "Controlers/KeyboardControler.h"
#include "Game/Fen.h"
#include "Game/Game.h"
#include "Game/Rules/ChessRules.h"
#include "Renderers/TextRenderer.h"

#include <iostream>
#include <optional>
#include <string>

namespace
{
constexpr int usageError = 2;

// The start position the arguments ask for: none for the standard one.
// Says why and returns false when they cannot be used.
bool readArguments(int argc, char** argv, std::optional<FenPosition>& start)
{
    if (argc == 1)
        return true;
    if (argc != 3 || std::string(argv[1]) != "--fen") {
        std::cerr << "usage: sixtyfour-console [--fen FEN]" << std::endl;
        return false;
    }
    FenPosition position;
    std::string error;
    if (!readFen(argv[2], position, error)) {
        std::cerr << "sixtyfour-console: bad FEN: " << error << std::endl;
        return false;
    }
    start = position;
    return true;
}
}

int main(int argc, char** argv)
{
    std::optional<FenPosition> start;
    if (!readArguments(argc, argv, start))
        return usageError;

    Game<ChessBoard, ChessRules> game;
    TextRenderer renderer(&game.m_board, std::cout);
    game.addControler(new KeyboardControler(std::cin));
    game.addControler(new KeyboardControler(std::cin));
    game.addRenderer(&renderer);
    if (start)
        game.setStartPosition(*start);

    game.run();
    if (game.isDraw())
        std::cout << "Draw !" << std::endl;
    if (game.hasWinner())
        std::cout << (game.getWinner() == White ? "White wins the game" : "Black wins the game") << std::endl;
    return 0;
}

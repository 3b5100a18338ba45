// A chess game for two people typing moves on the console.

#include "Controlers/KeyboardControler.h"
#include "Game/Game.h"
#include "Game/Rules/ChessRules.h"
#include "Renderers/TextRenderer.h"

#include <iostream>

int main()
{
    Game<ChessBoard, ChessRules> game;
    TextRenderer renderer(&game.m_board, std::cout);
    game.addControler(new KeyboardControler(std::cin));
    game.addControler(new KeyboardControler(std::cin));
    game.addRenderer(&renderer);

    game.run();
    if (game.isDraw())
        std::cout << "Draw !" << std::endl;
    if (game.hasWinner())
        std::cout << (game.getWinner() == White ? "White wins the game" : "Black wins the game") << std::endl;
    return 0;
}

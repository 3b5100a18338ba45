#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/Controler.h"

#include <istream>

// A side played by typing moves such as e2e4 or e7e8q, one per line.
class KeyboardControler : public Controler<ChessBoard>
{
public:
    explicit KeyboardControler(std::istream& input);

    void notify(const GameMove& move) override;
    // Reads lines until one is a move. When the input has ended, the player
    // stops and the move returned is not valid.
    GameMove getMove() override;

private:
    std::istream& m_input;
};

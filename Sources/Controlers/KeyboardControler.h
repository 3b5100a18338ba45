#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Game/Controler.h"

#include <istream>

// A side played by typing moves, one per line: in coordinates such as e2e4
// or e7e8q, or as players write them, such as e4, Nf3, O-O or e8=Q. Reading
// the latter needs the position, so the player follows the game on a board
// of its own, from the game's start, with the moves it is told.
class KeyboardControler : public Controler<ChessBoard>
{
public:
    explicit KeyboardControler(std::istream& input);

    // Plays the accepted move, of either side, on the player's board.
    void notify(const GameMove& move) override;
    void notifyStartPosition(const std::string& fen) override;
    // Reads lines until one is a move. When the input has ended, the player
    // stops and the move returned is not valid.
    GameMove getMove() override;

private:
    std::istream& m_input;
    ChessBoard m_board;
};

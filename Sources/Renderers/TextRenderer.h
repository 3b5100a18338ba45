#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Renderer2D.h"

#include <ostream>

// Prints the board after the set-up and after each accepted move, rank 8 at
// the top, White in capitals, and who is to move.
class TextRenderer : public Renderer2D<ChessBoard>
{
public:
    TextRenderer(const ChessBoard* pBoard, std::ostream& output);

    // Takes the side to move from the state: a set position may give the
    // first move to Black.
    void notifyPosition(const Move<Coords2D>& move, const ChessBoard& board, const GameState& state) override;
    void notify(const Move<Coords2D>& move) override;
    void drawPiece(const Coords2D& coords) override;

private:
    std::ostream& m_output;
    char m_cells[8][8] = {};
    int m_toMove = White;
};

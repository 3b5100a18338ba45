/*
 * Draws a board by calling drawPiece() for each square, column by column; m_board must be set
 * first.
 */
#pragma once

#include "Renderer.h"

template <class Board>
class Renderer2D : public Renderer<Board>
{
public:
    void drawPieces() override
    {
        for (int i = 0; i < this->m_board->getSize(0); ++i)
            for (int j = 0; j < this->m_board->getSize(1); ++j)
                this->drawPiece(typename Board::Coords{i, j});
    }
};

#pragma once

#include "Game/Boards/ChessBoard.h"
#include "Renderers/Renderer.h"

#include <mutex>
#include <string>
#include <vector>

// Keeps every move attempt the game shows its renderers, accepted or
// refused, and, once it watches a board, the position that board showed at
// that moment (as describePosition writes it). The game shows them on its
// own thread; the test reads them on another, so every access is locked.
class RecordingRenderer : public Renderer<ChessBoard>
{
public:
    using GameMove = Move<ChessBoard::Coords>;

    void watch(const ChessBoard* pBoard);
    void notify(const GameMove& move) override;
    void drawPieces() override {}
    void drawPiece(const ChessBoard::Coords&) override {}

    std::vector<GameMove> getMoves() const;
    std::vector<std::string> getPositions() const;
    std::size_t count() const;

private:
    mutable std::mutex m_mutex;
    const ChessBoard* m_board = nullptr;
    std::vector<GameMove> m_moves;
    std::vector<std::string> m_positions;
};

// The board as text, every cell with its properties and the en passant
// square, so that two boards compare with a readable difference.
std::string describePosition(const ChessBoard& board);

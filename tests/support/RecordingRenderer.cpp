/*
 * Records moves and board positions under one mutex, and turns a board into text. Each
 * notification stores the move and, if a board is watched, its description at that moment; the
 * getters return copies, so a reader needs no lock afterwards.
 */
#include "RecordingRenderer.h"

#include <sstream>

void RecordingRenderer::watch(const ChessBoard* pBoard)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_board = pBoard;
}

void RecordingRenderer::notify(const GameMove& move)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_moves.push_back(move);
    // Moves that came before a board was watched have no position, so the two lists need not match
    // by index.
    if (m_board)
        m_positions.push_back(describePosition(*m_board));
}

std::vector<RecordingRenderer::GameMove> RecordingRenderer::getMoves() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_moves;
}

std::vector<std::string> RecordingRenderer::getPositions() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_positions;
}

std::size_t RecordingRenderer::count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_moves.size();
}

std::string describePosition(const ChessBoard& board)
{
    std::ostringstream text;
    for (const PlacedPiece& placed : board.getPieces()) {
        const Piece& piece = placed.second;
        // Coordinates count from zero: x 4 and y 3 give e4.
        text << char('a' + placed.first.x) << char('1' + placed.first.y) << ':' << piece.m_color << '/'
             << piece.m_type;
        for (std::size_t i = 0; i < piece.m_properties.size(); ++i)
            text << ' ' << piece.m_properties.keyAt(i) << '=' << piece.m_properties.valueAt(i);
        text << '\n';
    }
    text << "en passant " << board.getEnPassantSquare().x << ',' << board.getEnPassantSquare().y << '\n';
    return text.str();
}

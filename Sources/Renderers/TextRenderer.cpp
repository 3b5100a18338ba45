/*
 * Turns the board into letters and writes it to a stream. notifyPosition() stores the side to move
 * before notify(), which fills m_cells through redraw() and prints them from row 7 down; refused
 * moves print nothing.
 */
#include "TextRenderer.h"

namespace
{
constexpr char letters[] = " prnbqk";
}

TextRenderer::TextRenderer(const ChessBoard* pBoard, std::ostream& output) : m_output(output)
{
    m_board = pBoard;
}

void TextRenderer::notifyPosition(const Move<Coords2D>& move, const ChessBoard&, const GameState& state)
{
    m_toMove = state.m_sideToMove;
    notify(move);
}

void TextRenderer::notify(const Move<Coords2D>& move)
{
    // A set-up move names no mover, so m_toMove keeps what notifyPosition() took from the state.
    const bool isSetUp = !move.m_isValid && move.m_start == Coords2D{-1, -1};
    if (!isSetUp && !move.m_isValid)
        return;
    if (move.m_isValid)
        m_toMove = 1 - move.m_color;
    redraw();
    for (int y = 7; y >= 0; --y) {
        m_output << (y + 1) << ' ';
        for (int x = 0; x < 8; ++x)
            m_output << ' ' << m_cells[x][y];
        m_output << '\n';
    }
    m_output << "   a b c d e f g h\n" << (m_toMove == White ? "White" : "Black") << " to move" << std::endl;
}

void TextRenderer::drawPiece(const Coords2D& coords)
{
    const Piece& piece = m_board->getPiece(coords);
    char letter = '.';
    if (piece.isPiece() && piece.m_type > 0 && piece.m_type <= King) {
        // Type 3 gives 'n', which the shift below turns into 'N' for White.
        letter = letters[piece.m_type];
        if (piece.m_color == White)
            letter = static_cast<char>(letter - 'a' + 'A');
    }
    m_cells[coords.x][coords.y] = letter;
}

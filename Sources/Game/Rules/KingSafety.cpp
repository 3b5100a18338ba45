/*
 * Works out, once per position and colour, which enemy pieces give check, which squares answer
 * that check and which own pieces are pinned, so that moves can be judged without playing them.
 * The constructor collects checkers and pins by scanning outward from the king, and keepsToPinLine
 * then tells whether a pinned piece stays on its line.
 */
#include "KingSafety.h"

#include "AttackScan.h"

#include <cstdlib>

namespace
{
int signOf(int value)
{
    return (value > 0) - (value < 0);
}
}

KingSafety::KingSafety(const ChessBoard& board, int color) : m_color(color), m_king(board.getKingSquare(color))
{
    if (!hasKing())
        return;
    AttackScan::forEachSteppingAttacker(board, m_king, m_color, [this](const Coords& checker) {
        addChecker(checker);
        return true;
    });
    // One walk along each line from the king finds both a checking rook,
    // bishop or queen and the piece that shields the king from one.
    const auto walkLines = [&](const int (*directions)[2], bool isStraight) {
        for (int i = 0; i < 4; ++i) {
            const AttackScan::RayHit first =
                AttackScan::firstPieceOnRay(board, m_king, directions[i], Coords{-1, -1});
            if (!first.m_piece.isPiece())
                continue;
            // An enemy piece that does not slide along this line still blocks it, so nothing
            // behind it matters.
            if (first.m_piece.m_color != m_color) {
                if (AttackScan::isSliderOf(first.m_piece, isStraight, m_color))
                    addChecker(first.m_square);
                continue;
            }
            const AttackScan::RayHit behind =
                AttackScan::firstPieceOnRay(board, first.m_square, directions[i], Coords{-1, -1});
            if (AttackScan::isSliderOf(behind.m_piece, isStraight, m_color))
                m_pinned |= bitOf(first.m_square);
        }
    };
    walkLines(PieceSteps::straight, true);
    walkLines(PieceSteps::diagonal, false);
}

void KingSafety::addChecker(const Coords& checker)
{
    // Two checkers cannot both be captured or blocked by one move, so no square answers and only
    // the king can help.
    if (++m_checkers > 1) {
        m_answers = 0;
        return;
    }
    // A check along a line can also be blocked on the squares between.
    m_answers = bitOf(checker);
    const int dx = m_king.x - checker.x;
    const int dy = m_king.y - checker.y;
    // A knight's check fits no line, as with distances 1 and 2, so capturing it is the only answer
    // kept.
    if (dx != 0 && dy != 0 && std::abs(dx) != std::abs(dy))
        return;
    const Coords step{signOf(dx), signOf(dy)};
    for (Coords at{checker.x + step.x, checker.y + step.y}; at != m_king; at.x += step.x, at.y += step.y)
        m_answers |= bitOf(at);
}

bool KingSafety::keepsToPinLine(const Coords& from, const Coords& to) const
{
    const int pinX = from.x - m_king.x;
    const int pinY = from.y - m_king.y;
    const int toX = to.x - m_king.x;
    const int toY = to.y - m_king.y;
    // Equal cross products put both squares on one line through the king, and equal signs keep
    // them on the same side of it.
    return pinX * toY == pinY * toX && signOf(pinX) == signOf(toX) && signOf(pinY) == signOf(toY);
}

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
    findChecks(board);
    findPins(board);
}

void KingSafety::findChecks(const ChessBoard& board)
{
    int checkers = 0;
    AttackScan::forEachAttacker(board, m_king, m_color, Coords{-1, -1}, [&](const Coords& checker) {
        if (++checkers > 1) {
            m_answers = 0;
            return false;
        }
        // A check along a line can also be blocked on the squares between.
        m_answers = bitOf(checker);
        const int dx = m_king.x - checker.x;
        const int dy = m_king.y - checker.y;
        if (dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy)) {
            const Coords step{signOf(dx), signOf(dy)};
            for (Coords at{checker.x + step.x, checker.y + step.y}; at != m_king; at.x += step.x, at.y += step.y)
                m_answers |= bitOf(at);
        }
        return true;
    });
}

void KingSafety::findPins(const ChessBoard& board)
{
    const auto findPinsAlong = [&](const int (*directions)[2], bool isStraight) {
        for (int i = 0; i < 4; ++i) {
            const Coords first = AttackScan::firstPieceOnRay(board, m_king, directions[i], Coords{-1, -1});
            const Piece& shield = board.getPiece(first);
            if (!shield.isPiece() || shield.m_color != m_color)
                continue;
            const Coords behind = AttackScan::firstPieceOnRay(board, first, directions[i], Coords{-1, -1});
            if (AttackScan::isSliderOf(board.getPiece(behind), isStraight, m_color))
                m_pinned |= bitOf(first);
        }
    };
    findPinsAlong(PieceSteps::straight, true);
    findPinsAlong(PieceSteps::diagonal, false);
}

bool KingSafety::keepsToPinLine(const Coords& from, const Coords& to) const
{
    const int pinX = from.x - m_king.x;
    const int pinY = from.y - m_king.y;
    const int toX = to.x - m_king.x;
    const int toY = to.y - m_king.y;
    return pinX * toY == pinY * toX && signOf(pinX) == signOf(toX) && signOf(pinY) == signOf(toY);
}

#include "Qt2DGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int boardSize = 8;
}

Qt2DGeometry::Qt2DGeometry(BoardOrientation orientation, const QSize& size)
    : m_orientation(orientation), m_size(size)
{
    if (!hasFrame()) {
        m_squareWidth = std::max(0, size.width()) / boardSize;
        m_squareHeight = std::max(0, size.height()) / boardSize;
        return;
    }
    // The frame takes a fixed share of the shorter side, enough for the
    // coordinates to be read at any size.
    const int shorter = std::max(0, std::min(size.width(), size.height()));
    const int frame = std::max(shorter / 20, std::min(12, shorter / 10));
    const int side = std::max(0, (shorter - 2 * frame) / boardSize);
    m_squareWidth = side;
    m_squareHeight = side;
    m_frame = frame;
    m_origin = QPointF((size.width() - boardSize * side) / 2, (size.height() - boardSize * side) / 2);
}

QRectF Qt2DGeometry::getBoardRect() const
{
    return QRectF(m_origin, QSizeF(boardSize * m_squareWidth, boardSize * m_squareHeight));
}

QRectF Qt2DGeometry::getSceneRect() const
{
    // As set up, the board alone sets the extent: a piece carried off it must
    // not grow the scene and bring up scroll bars.
    return hasFrame() ? QRectF(QPointF(0, 0), QSizeF(m_size)) : getBoardRect();
}

QRectF Qt2DGeometry::getSquareRect(const Coords2D& square) const
{
    return QRectF(m_origin.x() + columnOf(square) * m_squareWidth, m_origin.y() + rowOf(square) * m_squareHeight,
                  m_squareWidth, m_squareHeight);
}

QPointF Qt2DGeometry::getSquareCenter(const Coords2D& square) const
{
    // Whole pixels, as the squares are.
    return m_origin + QPointF(m_squareWidth / 2 + columnOf(square) * m_squareWidth,
                              m_squareHeight / 2 + rowOf(square) * m_squareHeight);
}

Coords2D Qt2DGeometry::getSquareAt(const QPointF& point) const
{
    if (m_squareWidth <= 0 || m_squareHeight <= 0)
        return Coords2D();
    const QPointF local = point - m_origin;
    const auto index = [this](qreal value, int squareSize) {
        const qreal steps = value / squareSize;
        const qreal whole = hasFrame() ? std::floor(steps) : std::trunc(steps);
        return static_cast<int>(std::clamp(whole, -1.0, static_cast<double>(boardSize)));
    };
    const int column = index(local.x(), m_squareWidth);
    const int row = index(local.y(), m_squareHeight);
    switch (m_orientation) {
    case BoardOrientation::WhiteAtBottom: return Coords2D(column, boardSize - 1 - row);
    case BoardOrientation::BlackAtBottom: return Coords2D(boardSize - 1 - column, row);
    case BoardOrientation::AsSetUp: break;
    }
    return Coords2D(column, row);
}

bool Qt2DGeometry::isLightSquare(const Coords2D& square) const
{
    // A real board has a dark a1; the drawing as set up has always had a light one.
    const bool isEven = (square.x + square.y) % 2 == 0;
    return hasFrame() ? !isEven : isEven;
}

int Qt2DGeometry::columnOf(const Coords2D& square) const
{
    return m_orientation == BoardOrientation::BlackAtBottom ? boardSize - 1 - square.x : square.x;
}

int Qt2DGeometry::rowOf(const Coords2D& square) const
{
    return m_orientation == BoardOrientation::WhiteAtBottom ? boardSize - 1 - square.y : square.y;
}

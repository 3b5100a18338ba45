#include "Qt2DPiece.h"

#include <algorithm>

Qt2DPiece::Qt2DPiece(QSvgRenderer* pRenderer, int color, int type, const Coords2D& square, QGraphicsItem* pParent)
    : QGraphicsSvgItem(pParent), m_color(color), m_type(type), m_square(square)
{
    setSharedRenderer(pRenderer);
    // The scene handles the mouse for every piece.
    setAcceptedMouseButtons(Qt::NoButton);
    // Painted often and never changed: keep the rendered image.
    setCacheMode(DeviceCoordinateCache);
}

void Qt2DPiece::fitInto(const QRectF& square)
{
    // Redrawn after every move, seldom on other squares: the sums only when they change.
    if (square != m_squareRect) {
        m_squareRect = square;
        setScale(getScaleFor(square));
        m_home = getPositionIn(square);
    }
    setPos(m_home);
}

void Qt2DPiece::resetPosition()
{
    setPos(m_home);
    setZValue(0);
}

QPointF Qt2DPiece::getPositionIn(const QRectF& square) const
{
    const QRectF bounds = boundingRect();
    const qreal scale = getScaleFor(square);
    return QPointF(square.x() + (square.width() - scale * bounds.width()) * 0.5,
                   square.y() + (square.height() - scale * bounds.height()) * 0.5);
}

qreal Qt2DPiece::getScaleFor(const QRectF& square) const
{
    const QRectF bounds = boundingRect();
    if (bounds.isEmpty())
        return 0;
    // Single precision, as the images have always been scaled.
    const float horizontal = static_cast<float>(square.width() / bounds.width());
    const float vertical = static_cast<float>(square.height() / bounds.height());
    return std::min(horizontal, vertical);
}

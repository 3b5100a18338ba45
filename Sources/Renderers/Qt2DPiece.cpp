#include "Qt2DPiece.h"

#include <QGraphicsSceneMouseEvent>

Qt2DPiece::Qt2DPiece(QSvgRenderer* pRenderer, int color, int type, const Coords2D& square, QGraphicsItem* pParent)
    : QGraphicsSvgItem(pParent), m_color(color), m_type(type), m_square(square)
{
    setSharedRenderer(pRenderer);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setFlags(ItemIsMovable | ItemIgnoresTransformations);
}

void Qt2DPiece::setHomePosition(const QPointF& position)
{
    m_startPos = position;
    setPos(position);
}

void Qt2DPiece::resetPosition()
{
    setPos(m_startPos);
    setZValue(0);
}

void Qt2DPiece::mousePressEvent(QGraphicsSceneMouseEvent* pEvent)
{
    if (pEvent->buttons() & Qt::LeftButton) {
        m_pressScenePos = pEvent->scenePos();
        m_offset = m_pressScenePos - pos();
        // Above the other pieces while it is carried.
        setZValue(1);
    } else if (pEvent->buttons() & Qt::RightButton) {
        m_helperShown = true;
        emit requestHelper(pEvent->scenePos(), m_color);
    }
}

void Qt2DPiece::mouseMoveEvent(QGraphicsSceneMouseEvent* pEvent)
{
    if (pEvent->buttons() & Qt::LeftButton)
        setPos(pEvent->scenePos() - m_offset);
}

void Qt2DPiece::mouseReleaseEvent(QGraphicsSceneMouseEvent* pEvent)
{
    if (m_helperShown) {
        m_helperShown = false;
        emit stopHelper();
        return;
    }
    if (flags() & ItemIsMovable) {
        pEvent->accept();
        // Last: the view may redraw, and so delete this item, before the emit returns.
        emit pieceMoved(m_pressScenePos, pEvent->scenePos(), m_color);
    }
}

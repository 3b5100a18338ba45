#pragma once

#include "Game/Coords.h"

#include <QGraphicsSvgItem>
#include <QPointF>

class QGraphicsSceneMouseEvent;
class QSvgRenderer;

// One piece on the board view. A left-button drag moves it with the mouse and
// reports the drop; holding the right button asks for the hints of its square.
// It judges nothing: the view decides what a drop means.
class Qt2DPiece : public QGraphicsSvgItem
{
    Q_OBJECT

public:
    // The renderer is shared between all items of one image and is not owned.
    Qt2DPiece(QSvgRenderer* pRenderer, int color, int type, const Coords2D& square,
              QGraphicsItem* pParent = nullptr);

    int getColor() const { return m_color; }
    int getType() const { return m_type; }
    // The square the piece was drawn on.
    const Coords2D& getSquare() const { return m_square; }

    // Places the item where it stands on its square; resetPosition() comes back here.
    void setHomePosition(const QPointF& position);
    bool isAtHome() const { return pos() == m_startPos; }
    void resetPosition();

signals:
    void pieceMoved(QPointF start, QPointF end, int color);
    void requestHelper(QPointF pos, int color);
    void stopHelper();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* pEvent) override;

private:
    int m_color;
    int m_type;
    Coords2D m_square;
    QPointF m_pressScenePos;
    QPointF m_startPos;
    QPointF m_offset;
    bool m_helperShown = false;
};

#pragma once

#include "Game/Coords.h"

#include <QGraphicsSvgItem>
#include <QPointF>
#include <QRectF>

class QSvgRenderer;

// One piece on the board view. It only shows itself: the scene finds it under
// the mouse (by its item type) and decides what a drag or a click means.
class Qt2DPiece : public QGraphicsSvgItem
{
    Q_OBJECT

public:
    enum { Type = UserType + 1 };

    // The renderer is shared between all items of one image and is not owned.
    Qt2DPiece(QSvgRenderer* pRenderer, int color, int type, const Coords2D& square,
              QGraphicsItem* pParent = nullptr);

    int type() const override { return Type; }
    int getColor() const { return m_color; }
    int getType() const { return m_type; }
    // The square the piece was drawn on.
    const Coords2D& getSquare() const { return m_square; }

    // Scales the image into a square of that rectangle and places it in the
    // middle; resetPosition() comes back here.
    void fitInto(const QRectF& square);
    QPointF getHomePosition() const { return m_home; }
    bool isAtHome() const { return pos() == m_home; }
    void resetPosition();
    // Where the image stands when fitted into that rectangle.
    QPointF getPositionIn(const QRectF& square) const;

private:
    qreal getScaleFor(const QRectF& square) const;

    int m_color;
    int m_type;
    Coords2D m_square;
    QRectF m_squareRect;
    QPointF m_home;
};

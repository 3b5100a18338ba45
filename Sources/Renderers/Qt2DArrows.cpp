/*
 * Keeps the arrows of each layer as pairs of squares and, apart from them, the scene items drawn
 * for them. show() replaces one layer's pairs and items, while setGeometry() keeps the pairs and
 * rebuilds the items, so arrows survive a resize or a turn of the board.
 */
#include "Qt2DArrows.h"

#include <QBrush>
#include <QColor>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>

namespace
{
// Over the pieces, under a moving piece, the hints and the pause cover.
constexpr qreal arrowZ = 0.5;

QColor colourOf(Qt2DArrows::Layer layer)
{
    switch (layer) {
    case Qt2DArrows::BestMove:
        return QColor(30, 100, 220, 170);
    case Qt2DArrows::BetterMove:
    case Qt2DArrows::CoachMove:
        return QColor(20, 150, 60, 180);
    case Qt2DArrows::Threat:
        return QColor(210, 40, 40, 180);
    case Qt2DArrows::Suggestion:
        break;
    }
    return QColor(230, 140, 20, 190);
}

// An arrow from the middle of one square to the middle of another, its
// shaft and head in proportion to the squares.
QPainterPath arrowPath(const QPointF& from, const QPointF& to, qreal squareSize)
{
    const QLineF line(from, to);
    const qreal length = line.length();
    // On squares of 50, an arrow two squares long has length 100: the head is min(22.5, 60) = 22.5
    // long and 24 wide, the shaft 9 wide.
    const qreal headLength = std::min(squareSize * 0.45, length * 0.6);
    const qreal shaft = squareSize * 0.09;
    const qreal head = squareSize * 0.24;
    QPolygonF polygon{QPointF(0, -shaft), QPointF(length - headLength, -shaft), QPointF(length - headLength, -head),
                      QPointF(length, 0),   QPointF(length - headLength, head),   QPointF(length - headLength, shaft),
                      QPointF(0, shaft)};
    // The polygon lies along the x axis from the origin; its points are turned first, then moved
    // to `from`. QLineF counts angles anticlockwise and rotate() turns clockwise on a y axis that
    // points down, hence the minus sign.
    QTransform turn;
    turn.translate(from.x(), from.y());
    turn.rotate(-line.angle());
    QPainterPath path;
    path.addPolygon(turn.map(polygon));
    path.closeSubpath();
    return path;
}
}

Qt2DArrows::Qt2DArrows(QGraphicsScene* pScene) : m_scene(pScene)
{
}

Qt2DArrows::~Qt2DArrows()
{
    // The scene must still exist here, since deleting an item also takes it out of its scene.
    for (Layer layer : m_items.keys())
        remove(layer);
}

void Qt2DArrows::show(Layer layer, const QList<Arrow>& arrows)
{
    remove(layer);
    m_arrows[layer] = arrows;
    draw(layer);
}

const QList<Qt2DArrows::Arrow>& Qt2DArrows::get(Layer layer) const
{
    // Static, so the reference returned for a layer never shown stays valid.
    static const QList<Arrow> none;
    const auto found = m_arrows.constFind(layer);
    return found == m_arrows.cend() ? none : *found;
}

void Qt2DArrows::setGeometry(const Qt2DGeometry& geometry)
{
    m_geometry = geometry;
    for (Layer layer : m_arrows.keys()) {
        remove(layer);
        draw(layer);
    }
}

void Qt2DArrows::draw(Layer layer)
{
    const qreal squareSize = std::min(m_geometry.getSquareWidth(), m_geometry.getSquareHeight());
    // Without room for squares nothing is drawn, but m_arrows keeps the layer for the next
    // setGeometry().
    if (squareSize <= 0)
        return;
    QList<QGraphicsPathItem*>& items = m_items[layer];
    for (const Arrow& arrow : std::as_const(m_arrows[layer])) {
        const QPointF from = m_geometry.getSquareCenter(arrow.m_from);
        const QPointF to = m_geometry.getSquareCenter(arrow.m_to);
        // An arrow to its own square has no length and no direction.
        if (from == to)
            continue;
        QGraphicsPathItem* pItem = m_scene->addPath(arrowPath(from, to, squareSize), Qt::NoPen, QBrush(colourOf(layer)));
        pItem->setZValue(arrowZ);
        // Clicks go to the pieces and squares under it.
        pItem->setAcceptedMouseButtons(Qt::NoButton);
        pItem->setData(0, layer);
        items.append(pItem);
    }
}

// Deletes the drawn items only; m_arrows is left for draw() to use again.
void Qt2DArrows::remove(Layer layer)
{
    QList<QGraphicsPathItem*>& items = m_items[layer];
    qDeleteAll(items);
    items.clear();
}

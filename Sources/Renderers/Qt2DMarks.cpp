/*
 * Keeps the marks of each layer as data in m_marks and their rectangles in m_items. show()
 * replaces both for one layer, while setGeometry() rebuilds the rectangles from the stored marks,
 * so callers need not send them again after a resize or a turn of the board. Colour, outline and
 * depth depend only on a mark's kind, through styleOf().
 */
#include "Qt2DMarks.h"

#include <QBrush>
#include <QColor>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>

#include <algorithm>

namespace
{
// Under the pieces: what happened, what is chosen and a suggested move,
// whose piece must stay plain to see. Over them: the moves waiting for
// their turn and the hints.
constexpr qreal underPiecesZ = -0.5;
constexpr qreal overPiecesZ = 2;

// How one kind of mark is painted; a fully transparent outline means that draw() uses no pen.
struct Style
{
    QColor m_fill;
    QColor m_outline;
    qreal m_z;
};

Style styleOf(Qt2DMarks::Kind kind)
{
    const QColor none(Qt::transparent);
    const QColor attacker(255, 89, 95, 128);
    const QColor capture(134, 113, 200, 128);
    switch (kind) {
    case Qt2DMarks::Played: return {QColor(205, 210, 106, 140), none, underPiecesZ};
    case Qt2DMarks::KingInCheck: return {QColor(230, 40, 40, 170), none, underPiecesZ};
    case Qt2DMarks::Chosen: return {QColor(80, 150, 230, 150), none, underPiecesZ};
    case Qt2DMarks::WaitingMove: return {none, QColor(30, 90, 220), overPiecesZ};
    case Qt2DMarks::Target: return {QColor(149, 200, 112, 128), none, overPiecesZ};
    case Qt2DMarks::Capture: return {capture, none, overPiecesZ};
    case Qt2DMarks::Attacker: return {attacker, none, overPiecesZ};
    // rgb() drops the half transparency of the attacker colour, so the outline is opaque around
    // the translucent capture fill.
    case Qt2DMarks::CaptureOfAttacker: return {capture, QColor(attacker.rgb()), overPiecesZ};
    case Qt2DMarks::Suggested: return {QColor(240, 150, 40, 150), QColor(225, 110, 10), underPiecesZ};
    }
    return {none, none, overPiecesZ};
}
}

Qt2DMarks::Qt2DMarks(QGraphicsScene* pScene) : m_scene(pScene)
{
}

Qt2DMarks::~Qt2DMarks()
{
    // keys() returns a copy, so the loop does not depend on the map that remove() accesses through
    // operator[].
    for (Layer layer : m_items.keys())
        remove(layer);
}

void Qt2DMarks::show(Layer layer, const QList<Mark>& marks)
{
    remove(layer);
    m_marks[layer] = marks;
    draw(layer);
}

const QList<Qt2DMarks::Mark>& Qt2DMarks::get(Layer layer) const
{
    // The shared empty list lets a layer never shown return a valid reference without adding an
    // entry to the map.
    static const QList<Mark> none;
    const auto found = m_marks.constFind(layer);
    return found == m_marks.cend() ? none : *found;
}

void Qt2DMarks::setGeometry(const Qt2DGeometry& geometry)
{
    m_geometry = geometry;
    for (Layer layer : m_marks.keys()) {
        remove(layer);
        draw(layer);
    }
}

void Qt2DMarks::draw(Layer layer)
{
    QList<QGraphicsRectItem*>& items = m_items[layer];
    // An outline a twelfth of the square wide, inside the square.
    const qreal penWidth = std::max(2, std::min(m_geometry.getSquareWidth(), m_geometry.getSquareHeight()) / 12);
    for (const Mark& mark : std::as_const(m_marks[layer])) {
        const Style style = styleOf(mark.m_kind);
        QRectF rect = m_geometry.getSquareRect(mark.m_square);
        QPen pen(Qt::NoPen);
        if (style.m_outline.alpha() > 0) {
            pen = QPen(style.m_outline, penWidth);
            pen.setJoinStyle(Qt::MiterJoin);
            // A pen is centred on the edge of its rectangle, so half its width is taken off each
            // side to keep the outline within the square: squares of 50 get a pen of 50 / 12 = 4
            // and an inset of 2.
            rect.adjust(penWidth / 2, penWidth / 2, -penWidth / 2, -penWidth / 2);
        }
        QGraphicsRectItem* pItem = m_scene->addRect(rect, pen, QBrush(style.m_fill));
        pItem->setZValue(style.m_z);
        // Keeps the kind on the item under key 0, where it can be read back from the item alone.
        pItem->setData(0, mark.m_kind);
        items.append(pItem);
    }
}

void Qt2DMarks::remove(Layer layer)
{
    QList<QGraphicsRectItem*>& items = m_items[layer];
    qDeleteAll(items);
    items.clear();
}

#include "Qt2DMarks.h"

#include <QBrush>
#include <QColor>
#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>

#include <algorithm>

namespace
{
// Under the pieces: what happened, what is chosen and a suggested move,
// whose piece must stay plain to see. Over them: the moves waiting for
// their turn and the hints, and the legal moves of the piece in hand, which
// pass under that piece while it is carried.
constexpr qreal underPiecesZ = -0.5;
constexpr qreal underCarriedPieceZ = 0.5;
constexpr qreal overPiecesZ = 2;

// A whole square, or a dot or a ring in its middle.
enum class Shape { Square, Dot, Ring };

struct Style
{
    QColor m_fill;
    QColor m_outline;
    qreal m_z;
    Shape m_shape = Shape::Square;
};

// The legal moves of the piece in hand: a deep teal, far from the yellow of
// the last move and the blue of the chosen piece, dark enough for the light
// squares, edged in white for the dark ones.
const QColor legalMoveColor(0, 92, 104, 210);
const QColor legalMoveEdge(255, 255, 255, 170);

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
    case Qt2DMarks::CaptureOfAttacker: return {capture, QColor(attacker.rgb()), overPiecesZ};
    case Qt2DMarks::Suggested: return {QColor(240, 150, 40, 150), QColor(225, 110, 10), underPiecesZ};
    case Qt2DMarks::LegalTarget: return {legalMoveColor, legalMoveEdge, underCarriedPieceZ, Shape::Dot};
    case Qt2DMarks::LegalCapture: return {none, legalMoveColor, underCarriedPieceZ, Shape::Ring};
    }
    return {none, none, overPiecesZ};
}

QAbstractGraphicsShapeItem* drawSquare(QGraphicsScene* pScene, QRectF rect, const Style& style, qreal penWidth)
{
    QPen pen(Qt::NoPen);
    if (style.m_outline.alpha() > 0) {
        pen = QPen(style.m_outline, penWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        rect.adjust(penWidth / 2, penWidth / 2, -penWidth / 2, -penWidth / 2);
    }
    return pScene->addRect(rect, pen, QBrush(style.m_fill));
}

QAbstractGraphicsShapeItem* drawDot(QGraphicsScene* pScene, const QRectF& square, const Style& style, int side)
{
    // A third of the square across, in the middle of the empty square.
    const qreal radius = side / 6.0;
    QRectF dot(0, 0, 2 * radius, 2 * radius);
    dot.moveCenter(square.center());
    return pScene->addEllipse(dot, QPen(style.m_outline, std::max(1.0, side / 40.0)), QBrush(style.m_fill));
}

QAbstractGraphicsShapeItem* drawRing(QGraphicsScene* pScene, const QRectF& square, const Style& style, int side)
{
    // Round the piece to be taken, inside the square, leaving the piece in sight.
    const qreal width = std::max(3.0, side / 10.0);
    QRectF ring(0, 0, side - width, side - width);
    ring.moveCenter(square.center());
    auto* pRing = pScene->addEllipse(ring, QPen(style.m_outline, width), QBrush(Qt::NoBrush));
    // A thin light edge within the ring keeps it plain on a dark square.
    auto* pEdge = new QGraphicsEllipseItem(ring.adjusted(width / 2, width / 2, -width / 2, -width / 2), pRing);
    pEdge->setPen(QPen(legalMoveEdge, std::max(1.0, side / 40.0)));
    return pRing;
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
    QList<QGraphicsItem*>& items = m_items[layer];
    const int side = std::min(m_geometry.getSquareWidth(), m_geometry.getSquareHeight());
    // An outline a twelfth of the square wide, inside the square.
    const qreal penWidth = std::max(2, side / 12);
    for (const Mark& mark : std::as_const(m_marks[layer])) {
        const Style style = styleOf(mark.m_kind);
        const QRectF square = m_geometry.getSquareRect(mark.m_square);
        QAbstractGraphicsShapeItem* pItem = nullptr;
        switch (style.m_shape) {
        case Shape::Square: pItem = drawSquare(m_scene, square, style, penWidth); break;
        case Shape::Dot: pItem = drawDot(m_scene, square, style, side); break;
        case Shape::Ring: pItem = drawRing(m_scene, square, style, side); break;
        }
        pItem->setZValue(style.m_z);
        pItem->setData(0, mark.m_kind);
        items.append(pItem);
    }
}

void Qt2DMarks::remove(Layer layer)
{
    QList<QGraphicsItem*>& items = m_items[layer];
    qDeleteAll(items);
    items.clear();
}

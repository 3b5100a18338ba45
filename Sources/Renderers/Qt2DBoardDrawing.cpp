/*
 * Draws the board as scene items stacked by z value: frame, squares, then coordinates, all below
 * zero. draw() throws away the previous items and builds new ones from the geometry and the look
 * last set, and m_items records each item so that clear() can delete it. A change made by
 * setLook() therefore shows only after another draw().
 */
#include "Qt2DBoardDrawing.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPen>

#include <algorithm>

namespace
{
// Under the squares' marks and the pieces.
constexpr qreal boardZ = -1;
constexpr qreal labelZ = -0.75;
}

Qt2DBoardDrawing::Qt2DBoardDrawing(QGraphicsScene* pScene) : m_scene(pScene)
{
}

Qt2DBoardDrawing::~Qt2DBoardDrawing()
{
    // The items are deleted here rather than left to the scene, so the scene must outlive this
    // object.
    clear();
}

void Qt2DBoardDrawing::draw(const Qt2DGeometry& geometry)
{
    // Cleared before the size is checked, so a geometry without room leaves no old board behind.
    clear();
    if (geometry.getSquareWidth() <= 0 || geometry.getSquareHeight() <= 0)
        return;
    if (geometry.hasFrame())
        drawFrame(geometry);
    drawSquares(geometry);
    if (m_hasCoordinates)
        drawCoordinates(geometry);
}

void Qt2DBoardDrawing::setLook(const Qt2DBoardStyle::Palette& palette, bool hasCoordinates)
{
    m_palette = palette;
    m_hasCoordinates = hasCoordinates;
}

void Qt2DBoardDrawing::clear()
{
    qDeleteAll(m_items);
    m_items.clear();
}

void Qt2DBoardDrawing::drawSquares(const Qt2DGeometry& geometry)
{
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            const Coords2D square(x, y);
            const QColor& color = geometry.isLightSquare(square) ? m_palette.light : m_palette.dark;
            // As set up, the squares keep their thin outline; a real board has none.
            const QPen pen = geometry.hasFrame() ? QPen(Qt::NoPen) : QPen();
            QGraphicsRectItem* pSquare = m_scene->addRect(geometry.getSquareRect(square), pen, QBrush(color));
            pSquare->setZValue(boardZ);
            m_items.append(pSquare);
        }
    }
}

void Qt2DBoardDrawing::drawFrame(const Qt2DGeometry& geometry)
{
    const qreal frame = geometry.getFrameWidth();
    const QRectF outer = geometry.getBoardRect().adjusted(-frame, -frame, frame, frame);
    QGraphicsRectItem* pFrame = m_scene->addRect(outer, QPen(Qt::NoPen), QBrush(m_palette.frame));
    // The frame is one filled rectangle that reaches under the whole board, so it must lie below
    // the squares or it would hide them.
    pFrame->setZValue(boardZ - 0.5);
    m_items.append(pFrame);
}

void Qt2DBoardDrawing::drawCoordinates(const Qt2DGeometry& geometry)
{
    const QRectF board = geometry.getBoardRect();
    for (int i = 0; i < 8; ++i) {
        const QString file(QChar('a' + i));
        // Index i serves as both file and rank: 0 gives "a" and "1", 7 gives "h" and "8".
        const QString rank(QChar('1' + i));
        // The file's column and the rank's row, wherever the orientation puts them.
        const QRectF fileSquare(geometry.getSquareRect(Coords2D(i, 0)).x(), board.top(), geometry.getSquareWidth(),
                                board.height());
        // With Black at the bottom of a 400 x 400 view, the frame is 20 and a square 45, so file a
        // is column 7 and its letter is centred in a box from x = 20 + 7 * 45 = 335.
        const QRectF rankSquare(board.left(), geometry.getSquareRect(Coords2D(0, i)).y(), board.width(),
                                geometry.getSquareHeight());
        if (geometry.hasFrame()) {
            const qreal frame = geometry.getFrameWidth();
            const qreal height = frame * 0.6;
            // Letters go both above and below the board, digits on both its left and right, 12
            // pixels high in a frame of 20.
            for (qreal top : {board.top() - frame, board.bottom()})
                addLabel(file, QRectF(fileSquare.x(), top, fileSquare.width(), frame), Qt::AlignCenter,
                         m_palette.frameText, height);
            for (qreal left : {board.left() - frame, board.right()})
                addLabel(rank, QRectF(left, rankSquare.y(), frame, rankSquare.height()), Qt::AlignCenter,
                         m_palette.frameText, height);
            continue;
        }
        // No frame: small letters in the corners of the last row's squares
        // and digits in those of the first column, in the other square colour.
        const qreal height = std::min(geometry.getSquareWidth(), geometry.getSquareHeight()) * 0.22;
        // As set up, rank 8 is the bottom row. Square a8 gets both labels, "a" at its bottom right
        // and "8" at its top left, so they keep apart.
        const Coords2D fileEdge(i, 7);
        const Coords2D rankEdge(0, i);
        addLabel(file, geometry.getSquareRect(fileEdge).adjusted(2, 1, -2, -1), Qt::AlignRight | Qt::AlignBottom,
                 geometry.isLightSquare(fileEdge) ? m_palette.dark : m_palette.light, height);
        addLabel(rank, geometry.getSquareRect(rankEdge).adjusted(2, 1, -2, -1), Qt::AlignLeft | Qt::AlignTop,
                 geometry.isLightSquare(rankEdge) ? m_palette.dark : m_palette.light, height);
    }
}

void Qt2DBoardDrawing::addLabel(const QString& text, const QRectF& box, Qt::Alignment alignment, const QColor& color,
                                qreal height)
{
    // Too small to read, so left out: without a frame, squares of 18 give 3.96 and no labels,
    // squares of 19 give 4.18 and a font of 4 pixels.
    if (height < 4)
        return;
    QFont font;
    font.setPixelSize(static_cast<int>(height));
    font.setBold(true);
    auto* pLabel = m_scene->addSimpleText(text, font);
    pLabel->setBrush(color);
    pLabel->setZValue(labelZ);
    const QRectF bounds = pLabel->boundingRect();
    // Starts centred on both axes, and each edge flag then overrides one of them. Qt::AlignCenter
    // contains none of the four edge flags, so frame labels stay centred.
    QPointF at = box.center() - bounds.center();
    if (alignment & Qt::AlignLeft)
        at.setX(box.left());
    if (alignment & Qt::AlignRight)
        at.setX(box.right() - bounds.width());
    if (alignment & Qt::AlignTop)
        at.setY(box.top());
    if (alignment & Qt::AlignBottom)
        at.setY(box.bottom() - bounds.height());
    pLabel->setPos(at);
    m_items.append(pLabel);
}

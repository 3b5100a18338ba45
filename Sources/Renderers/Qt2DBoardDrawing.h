#pragma once

#include "Qt2DBoardStyle.h"
#include "Qt2DGeometry.h"

#include <QList>

class QColor;
class QGraphicsItem;
class QGraphicsScene;

// The board under the pieces: its 64 squares and the coordinates a-h and
// 1-8 along its edges, in the frame when there is one, in the corners of the
// edge squares otherwise, in the colours of a scheme.
class Qt2DBoardDrawing
{
public:
    explicit Qt2DBoardDrawing(QGraphicsScene* pScene);
    ~Qt2DBoardDrawing();
    Qt2DBoardDrawing(const Qt2DBoardDrawing&) = delete;
    Qt2DBoardDrawing& operator=(const Qt2DBoardDrawing&) = delete;

    // Draws the board anew on squares of that geometry.
    void draw(const Qt2DGeometry& geometry);
    // Takes effect at the next draw().
    void setLook(const Qt2DBoardStyle::Palette& palette, bool hasCoordinates);

private:
    void clear();
    void drawSquares(const Qt2DGeometry& geometry);
    void drawFrame(const Qt2DGeometry& geometry);
    void drawCoordinates(const Qt2DGeometry& geometry);
    void addLabel(const QString& text, const QRectF& box, Qt::Alignment alignment, const QColor& color, qreal height);

    QGraphicsScene* m_scene;
    Qt2DBoardStyle::Palette m_palette = Qt2DBoardStyle::paletteOf(Qt2DBoardStyle::Colors::Brown);
    bool m_hasCoordinates = true;
    QList<QGraphicsItem*> m_items;
};

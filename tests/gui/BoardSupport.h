#pragma once

// The board view as a person sees it: squares by name ("e2") wherever the
// view's orientation draws them, the pieces on them, and drags between them.

#include "Renderers/Qt2DDisplay.h"
#include "Renderers/Qt2DPiece.h"

#include <QGraphicsItem>
#include <QPoint>
#include <QString>
#include <QTest>

namespace board {

inline Coords2D square(const QString& name)
{
    return Coords2D(name.at(0).toLatin1() - 'a', name.at(1).toLatin1() - '1');
}

inline QString nameOf(const Coords2D& square)
{
    return QStringLiteral("%1%2").arg(QChar('a' + square.x)).arg(square.y + 1);
}

inline QPoint viewportPoint(const Qt2DDisplay* pView, const QString& name)
{
    return pView->mapFromScene(pView->getSquareCenter(square(name)));
}

// The piece drawn on the square, or none.
inline Qt2DPiece* pieceOn(const Qt2DDisplay* pView, const QString& name)
{
    for (QGraphicsItem* item : pView->items(viewportPoint(pView, name))) {
        if (auto* piece = qgraphicsitem_cast<Qt2DPiece*>(item))
            return piece;
    }
    return nullptr;
}

inline bool hasPiece(const Qt2DDisplay* pView, const QString& name, int color, int type)
{
    const Qt2DPiece* piece = pieceOn(pView, name);
    return piece && piece->getColor() == color && piece->getType() == type;
}

// A left-button drag from the middle of one square to a point of the viewport.
inline void drag(Qt2DDisplay* pView, const Coords2D& from, const QPoint& to)
{
    QWidget* viewport = pView->viewport();
    const QPoint start = pView->mapFromScene(pView->getSquareCenter(from));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(viewport, (start + to) / 2);
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
}

// A left-button drag from the middle of one square to the middle of another.
inline void drag(Qt2DDisplay* pView, const QString& from, const QString& to)
{
    drag(pView, square(from), viewportPoint(pView, to));
}

}

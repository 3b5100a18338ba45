#pragma once

#include "BoardOrientation.h"
#include "Game/Coords.h"

#include <QPointF>
#include <QRectF>
#include <QSize>

// Where each square of the board lies in the scene, for one orientation and
// one size of the view. As set up, the squares are cut from the whole size,
// as wide and as high as they come out; turned as a real board, they are
// square and the board is centred in a frame that carries the coordinates.
class Qt2DGeometry
{
public:
    Qt2DGeometry() = default;
    Qt2DGeometry(BoardOrientation orientation, const QSize& size);

    BoardOrientation getOrientation() const { return m_orientation; }
    bool hasFrame() const { return m_orientation != BoardOrientation::AsSetUp; }
    int getSquareWidth() const { return m_squareWidth; }
    int getSquareHeight() const { return m_squareHeight; }
    // The squares alone, and everything drawn: the squares with their frame.
    QRectF getBoardRect() const;
    QRectF getSceneRect() const;

    QRectF getSquareRect(const Coords2D& square) const;
    QPointF getSquareCenter(const Coords2D& square) const;
    // The square under a point; off the board it is off the board (as set
    // up, a point less than a square beyond an edge still counts as the
    // edge's square, as it always has).
    Coords2D getSquareAt(const QPointF& point) const;
    bool isLightSquare(const Coords2D& square) const;

    // Where the coordinate letters and digits go: the frame's width, or
    // nothing when the board has no frame.
    qreal getFrameWidth() const { return m_frame; }

private:
    // Screen column and row of a square, 0 at the left and at the top.
    int columnOf(const Coords2D& square) const;
    int rowOf(const Coords2D& square) const;

    BoardOrientation m_orientation = BoardOrientation::AsSetUp;
    int m_squareWidth = 0;
    int m_squareHeight = 0;
    qreal m_frame = 0;
    QPointF m_origin;
    QSize m_size;
};

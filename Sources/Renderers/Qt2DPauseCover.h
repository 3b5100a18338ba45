#pragma once

#include <QCoreApplication>
#include <QGraphicsRectItem>

class QGraphicsSimpleTextItem;

// What a paused game shows instead of its board: a grey cover over every
// square, so that nobody studies the position while the clocks stand,
// with the word "Paused" in its middle.
class Qt2DPauseCover : public QGraphicsRectItem
{
    Q_DECLARE_TR_FUNCTIONS(Qt2DPauseCover)

public:
    // Its own type, so that it is never taken for a square of the board.
    enum { Type = UserType + 2 };

    Qt2DPauseCover();

    int type() const override { return Type; }

    // Covers this rectangle of the scene.
    void cover(const QRectF& rect);

private:
    QGraphicsSimpleTextItem* m_text;
};

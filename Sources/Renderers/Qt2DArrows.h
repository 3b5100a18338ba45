#pragma once

#include "Game/Coords.h"
#include "Qt2DGeometry.h"

#include <QList>
#include <QMap>

class QGraphicsPathItem;
class QGraphicsScene;

// Arrows laid over the pieces from one square to another: the engine's
// best move in the analysis, the move an analysis found better than the
// one reviewed, the coach's better move and the threat it saw, and the
// move suggested. Each layer is replaced as a whole and follows the board
// when it is laid out again.
class Qt2DArrows
{
public:
    enum Layer { BestMove, BetterMove, CoachMove, Threat, Suggestion };
    struct Arrow
    {
        Coords2D m_from;
        Coords2D m_to;

        bool operator==(const Arrow& other) const { return m_from == other.m_from && m_to == other.m_to; }
    };

    explicit Qt2DArrows(QGraphicsScene* pScene);
    ~Qt2DArrows();
    Qt2DArrows(const Qt2DArrows&) = delete;
    Qt2DArrows& operator=(const Qt2DArrows&) = delete;

    void show(Layer layer, const QList<Arrow>& arrows);
    void clear(Layer layer) { show(layer, {}); }
    const QList<Arrow>& get(Layer layer) const;
    // Draws every layer again on squares of that geometry.
    void setGeometry(const Qt2DGeometry& geometry);

private:
    void draw(Layer layer);
    void remove(Layer layer);

    QGraphicsScene* m_scene;
    Qt2DGeometry m_geometry;
    QMap<Layer, QList<Arrow>> m_arrows;
    QMap<Layer, QList<QGraphicsPathItem*>> m_items;
};

#pragma once

#include "Game/Coords.h"
#include "Qt2DGeometry.h"

#include <QList>
#include <QMap>

class QGraphicsItem;
class QGraphicsScene;

// The coloured squares laid over the board: the last move, the king in check,
// the piece chosen by a click, the moves waiting for their turn, the
// right-button hints and the move an engine suggested; and the legal moves
// of the piece in hand, a dot on each empty target and a ring on each
// capture. Each layer is replaced as a whole and follows the board when it
// is laid out again.
class Qt2DMarks
{
public:
    enum Layer { LastMove, Check, Selection, Waiting, Hints, Suggestion, LegalMoves };
    enum Kind {
        Played,
        KingInCheck,
        Chosen,
        WaitingMove,
        Target,
        Capture,
        Attacker,
        CaptureOfAttacker,
        Suggested,
        LegalTarget,
        LegalCapture
    };
    struct Mark
    {
        Coords2D m_square;
        Kind m_kind;
    };

    explicit Qt2DMarks(QGraphicsScene* pScene);
    ~Qt2DMarks();
    Qt2DMarks(const Qt2DMarks&) = delete;
    Qt2DMarks& operator=(const Qt2DMarks&) = delete;

    void show(Layer layer, const QList<Mark>& marks);
    void clear(Layer layer) { show(layer, {}); }
    const QList<Mark>& get(Layer layer) const;
    // Draws every layer again on squares of that geometry.
    void setGeometry(const Qt2DGeometry& geometry);

private:
    void draw(Layer layer);
    void remove(Layer layer);

    QGraphicsScene* m_scene;
    Qt2DGeometry m_geometry;
    QMap<Layer, QList<Mark>> m_marks;
    QMap<Layer, QList<QGraphicsItem*>> m_items;
};

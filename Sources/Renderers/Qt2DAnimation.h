#pragma once

#include "Qt2DBoardStyle.h"

#include <QObject>
#include <QPointF>
#include <QPointer>

class QParallelAnimationGroup;
class Qt2DPiece;

// The slide of one move: the pieces that move glide to their squares while a
// piece taken fades. One slide at a time: a move that arrives while one runs
// finishes it at once, so the screen never falls behind the game.
class Qt2DAnimation : public QObject
{
    Q_OBJECT

public:
    explicit Qt2DAnimation(QObject* pParent = nullptr);
    ~Qt2DAnimation() override;

    // For the slides prepared from now on; 0 means the scene places pieces at once.
    void setDuration(int milliseconds) { m_duration = milliseconds; }
    int getDuration() const { return m_duration; }

    void slide(Qt2DPiece* pPiece, const QPointF& to);
    void fade(Qt2DPiece* pPiece);
    // Starts what slide() and fade() prepared.
    void start();
    bool isRunning() const;
    // Stops the running slide where it is and reports it finished.
    void finishNow();
    // Stops it without a word: the pieces are about to go.
    void cancel();

signals:
    void finished();

private:
    QParallelAnimationGroup* getGroup();

    QPointer<QParallelAnimationGroup> m_group;
    int m_duration = Qt2DBoardStyle::slowSlide;
};

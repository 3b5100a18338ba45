/*
 * Slides and fades pieces together as one parallel group. slide() and fade() gather animations in
 * a group that getGroup() makes on demand, start() runs it, and a started group deletes itself
 * once stopped. finished() is emitted when the group runs to its end or finishNow() cuts it short,
 * but not by cancel().
 */
#include "Qt2DAnimation.h"

#include "Qt2DPiece.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

namespace
{
// Pieces that slide pass over the others.
constexpr qreal movingPieceZ = 1;

QPropertyAnimation* createAnimation(Qt2DPiece* pPiece, const char* property, const QVariant& endValue, int duration)
{
    // No start value is set, so the animation begins from whatever the property holds when the
    // group starts.
    auto* pAnimation = new QPropertyAnimation(pPiece, property);
    pAnimation->setDuration(duration);
    pAnimation->setEndValue(endValue);
    pAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    return pAnimation;
}
}

Qt2DAnimation::Qt2DAnimation(QObject* pParent) : QObject(pParent)
{
}

Qt2DAnimation::~Qt2DAnimation()
{
    cancel();
}

void Qt2DAnimation::slide(Qt2DPiece* pPiece, const QPointF& to)
{
    pPiece->setZValue(movingPieceZ);
    getGroup()->addAnimation(createAnimation(pPiece, "pos", to, m_duration));
}

void Qt2DAnimation::fade(Qt2DPiece* pPiece)
{
    getGroup()->addAnimation(createAnimation(pPiece, "opacity", 0, m_duration));
}

void Qt2DAnimation::start()
{
    if (m_group && m_group->state() == QAbstractAnimation::Stopped)
        m_group->start(QAbstractAnimation::DeleteWhenStopped);
}

bool Qt2DAnimation::isRunning() const
{
    return m_group && m_group->state() == QAbstractAnimation::Running;
}

void Qt2DAnimation::finishNow()
{
    if (!isRunning())
        return;
    cancel();
    emit finished();
}

void Qt2DAnimation::cancel()
{
    if (!m_group)
        return;
    // Disconnected first, so that stopping the group cannot reach the lambda in getGroup() and
    // emit finished().
    m_group->disconnect(this);
    // A group that never started is not deleted by stopping it.
    if (m_group->state() == QAbstractAnimation::Stopped)
        delete m_group;
    else
        m_group->stop();
    // A stopped group is deleted later, so the pointer is cleared now and the next slide() gets a
    // new group.
    m_group = nullptr;
}

QParallelAnimationGroup* Qt2DAnimation::getGroup()
{
    if (!m_group) {
        m_group = new QParallelAnimationGroup(this);
        connect(m_group, &QAbstractAnimation::finished, this, [this] {
            m_group = nullptr;
            emit finished();
        });
    }
    return m_group;
}

/*
 * Builds a grey rectangle that starts hidden, with its text as a child item that is shown, hidden
 * and deleted along with it.
 */
#include "Qt2DPauseCover.h"

#include <QBrush>
#include <QFont>
#include <QGraphicsSimpleTextItem>
#include <QPen>

namespace
{
// Above the pieces, a carried one included.
constexpr qreal coverZ = 2;
}

Qt2DPauseCover::Qt2DPauseCover() : m_text(new QGraphicsSimpleTextItem(tr("Paused"), this))
{
    setBrush(QColor(96, 96, 96));
    setPen(Qt::NoPen);
    setZValue(coverZ);
    m_text->setBrush(Qt::white);
    hide();
}

void Qt2DPauseCover::cover(const QRectF& rect)
{
    setRect(rect);
    QFont font = m_text->font();
    // A cover 400 high gets text of 33 pixels, and one under 144 the minimum of 12. The font is
    // set before the text is measured for centring.
    font.setPixelSize(qMax(12, static_cast<int>(rect.height() / 12)));
    m_text->setFont(font);
    m_text->setPos(rect.center() - m_text->boundingRect().center());
}

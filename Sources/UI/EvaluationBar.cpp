/*
 * Paints one game score as a two-tone vertical bar with a short label. The setters store the new
 * state and ask for a repaint only when it differs, and paintEvent() works out all the geometry
 * from that state through getWhiteShare().
 */
#include "EvaluationBar.h"

#include "CoreWording.h"

#include <QPainter>

#include <cstdlib>

EvaluationBar::EvaluationBar(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("evaluationBar"));
    setMinimumSize(24, 120);
}

void EvaluationBar::setScore(const std::optional<WhiteScore>& score)
{
    if (score == m_score)
        return;
    m_score = score;
    setToolTip(score ? CoreWording::translate(writeScore(*score)) : QString());
    update();
}

double EvaluationBar::getWhiteShare() const
{
    // Maps chances of -1 to 1 onto 0 to 1: chances of 0.2 give a share of 0.6.
    return m_score ? (1 + winningChances(*m_score)) / 2 : 0.5;
}

void EvaluationBar::setWhiteAtTop(bool isWhiteAtTop)
{
    if (isWhiteAtTop == m_isWhiteAtTop)
        return;
    m_isWhiteAtTop = isWhiteAtTop;
    update();
}

QSize EvaluationBar::sizeHint() const
{
    return {28, 320};
}

void EvaluationBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    const int whiteHeight = static_cast<int>(area.height() * getWhiteShare() + 0.5);
    painter.fillRect(area, QColor(60, 60, 60));
    // QRect::bottom() is the last row inside, hence the + 1: in a bar of 320 rows with a white
    // height of 160, white starts at row 319 - 160 + 1 = 160.
    const int whiteTop = m_isWhiteAtTop ? area.top() : area.bottom() - whiteHeight + 1;
    painter.fillRect(QRect(area.left(), whiteTop, area.width(), whiteHeight), QColor(240, 240, 240));
    if (!m_score)
        return;
    // Short enough for the bar: "+0.4", "M3".
    QString text;
    if (m_score->kind == WhiteScore::Kind::Centipawns)
        text = QString::number(std::abs(m_score->value) / 100.0, 'f', 1);
    else
        text = QStringLiteral("M%1").arg(m_score->value);
    const bool isWhiteAhead = getWhiteShare() >= 0.5;
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * 0.8);
    painter.setFont(font);
    // The text lies on the leading side's area, so it takes the other side's shade to stay
    // readable.
    painter.setPen(isWhiteAhead ? QColor(60, 60, 60) : QColor(240, 240, 240));
    // At the end of the side ahead.
    const bool isAtBottom = isWhiteAhead != m_isWhiteAtTop;
    painter.drawText(area.adjusted(0, 4, 0, -4), Qt::AlignHCenter | (isAtBottom ? Qt::AlignBottom : Qt::AlignTop),
                     text);
}

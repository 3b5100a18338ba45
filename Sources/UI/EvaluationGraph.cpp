/*
 * Draws a game's scores as a curve and turns clicks back into moves. Scores are indexed by
 * position and moves by ply, one lower, because position 0 is the start: position 3 is the board
 * after ply 2. pointOf() and plyAt() use the same horizontal step, so a click finds the point
 * drawn nearest to it.
 */
#include "EvaluationGraph.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

EvaluationGraph::EvaluationGraph(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("evaluationGraph"));
    setMinimumHeight(80);
    setCursor(Qt::PointingHandCursor);
}

void EvaluationGraph::setScores(std::vector<WhiteScore> scores)
{
    m_scores = std::move(scores);
    update();
}

void EvaluationGraph::setShownMove(int ply)
{
    m_shownMove = ply;
    update();
}

int EvaluationGraph::plyAt(int x) const
{
    // With fewer than two points there is no step to divide by.
    if (m_scores.size() < 2)
        return -1;
    const double step = static_cast<double>(width() - 1) / (m_scores.size() - 1);
    const long position = std::lround(x / step);
    // With width 241 and 61 scores the step is 4: x = 9 lies at 2.25, rounds to position 2 and
    // gives ply 1. An x outside the widget is clamped to the first or last position.
    return static_cast<int>(std::clamp<long>(position, 0, static_cast<long>(m_scores.size()) - 1)) - 1;
}

QSize EvaluationGraph::sizeHint() const
{
    return {240, 110};
}

QPointF EvaluationGraph::pointOf(std::size_t position) const
{
    const double step = m_scores.size() < 2 ? 0 : static_cast<double>(width() - 1) / (m_scores.size() - 1);
    const double middle = (height() - 1) / 2.0;
    // y grows downwards, so White's chances are subtracted: at height 111 the middle is 55, and
    // chances of 0.5 give 27.5, while 1 gives the top edge.
    return {position * step, middle - winningChances(m_scores[position]) * middle};
}

void EvaluationGraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(70, 70, 70));
    if (m_scores.empty())
        return;
    const double middle = (height() - 1) / 2.0;
    QPainterPath whiteArea;
    // The outline starts at the bottom left, follows the curve and drops to the bottom under the
    // last point, so the fill is all that lies below the curve.
    whiteArea.moveTo(0, height());
    for (std::size_t i = 0; i < m_scores.size(); ++i)
        whiteArea.lineTo(pointOf(i));
    whiteArea.lineTo(pointOf(m_scores.size() - 1).x(), height());
    whiteArea.closeSubpath();
    painter.fillPath(whiteArea, QColor(235, 235, 235));
    painter.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
    painter.drawLine(QPointF(0, middle), QPointF(width(), middle));
    // The start, -1, becomes position 0. A lower ply wraps round to a huge unsigned number, so the
    // one test below rejects it along with plies past the last score, and no mark is drawn.
    const std::size_t shown = static_cast<std::size_t>(m_shownMove + 1);
    if (shown < m_scores.size()) {
        painter.setPen(QPen(QColor(40, 120, 220), 2));
        const double x = pointOf(shown).x();
        painter.drawLine(QPointF(x, 0), QPointF(x, height()));
        painter.setBrush(QColor(40, 120, 220));
        painter.drawEllipse(pointOf(shown), 3.5, 3.5);
    }
}

void EvaluationGraph::mousePressEvent(QMouseEvent* pEvent)
{
    // Only reports the click; the mark stays where it is until setShownMove() is called.
    if (pEvent->button() == Qt::LeftButton && m_scores.size() >= 2)
        emit moveClicked(plyAt(qRound(pEvent->position().x())));
}

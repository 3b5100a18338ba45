#pragma once

#include "Game/MoveJudgement.h"

#include <QWidget>

#include <vector>

// White's advantage over a game, one point a position from the start,
// drawn by winning chances: White's area above the middle, Black's below,
// the move shown on the board marked. A click picks the move nearest to it.
class EvaluationGraph : public QWidget
{
    Q_OBJECT

public:
    explicit EvaluationGraph(QWidget* pParent = nullptr);

    // One score for each position, the start first.
    void setScores(std::vector<WhiteScore> scores);
    // The move after which the board stands, -1 for the start.
    void setShownMove(int ply);
    // The move whose point is drawn nearest to x, -1 for the start.
    int plyAt(int x) const;

    QSize sizeHint() const override;

signals:
    void moveClicked(int ply);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    QPointF pointOf(std::size_t position) const;

    std::vector<WhiteScore> m_scores;
    int m_shownMove = -1;
};

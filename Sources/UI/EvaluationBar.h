#pragma once

#include "Game/MoveJudgement.h"

#include <QWidget>

#include <optional>

// The score at a glance: a tall bar, White's share from the bottom by her
// winning chances, the score written at the end of the side ahead.
class EvaluationBar : public QWidget
{
    Q_OBJECT

public:
    explicit EvaluationBar(QWidget* pParent = nullptr);

    // None leaves the bar even and unwritten.
    void setScore(const std::optional<WhiteScore>& score);
    // White's share of the bar, from 0 to 1.
    double getWhiteShare() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    std::optional<WhiteScore> m_score;
};

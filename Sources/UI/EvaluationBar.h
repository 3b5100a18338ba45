#pragma once

#include "Game/MoveJudgement.h"

#include <QWidget>

#include <optional>

// The score at a glance: a tall bar, White's share by her winning chances
// from White's end, the bottom unless set, the score written at the end of
// the side ahead.
class EvaluationBar : public QWidget
{
    Q_OBJECT

public:
    explicit EvaluationBar(QWidget* pParent = nullptr);

    // None leaves the bar even and unwritten.
    void setScore(const std::optional<WhiteScore>& score);
    // White's share of the bar, from 0 to 1.
    double getWhiteShare() const;
    // Where White's share starts: at the top to stand beside a board with White's pieces there.
    void setWhiteAtTop(bool isWhiteAtTop);
    bool isWhiteAtTop() const { return m_isWhiteAtTop; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    std::optional<WhiteScore> m_score;
    bool m_isWhiteAtTop = false;
};

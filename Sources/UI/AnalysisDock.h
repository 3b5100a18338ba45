#pragma once

#include "Controlers/QtUciAnalyser.h"
#include "EngineCatalog.h"

#include <QDockWidget>
#include <QList>

class PositionAnalysis;
class QComboBox;
class QLabel;

// View → Analysis, beside the move list: the engine chosen among those
// installed, its score of the position the board shows from White's side,
// how deep and fast it searches, and its best lines in standard notation.
class AnalysisDock : public QDockWidget
{
    Q_OBJECT

public:
    AnalysisDock(PositionAnalysis* pAnalysis, const QList<EngineChoice>& engines, QWidget* pParent = nullptr);

private:
    // "Depth 18 · 1.2 M nodes/s"; empty before the engine tells anything.
    static QString describeSearch(const UciAnalysis& analysis);

    void chooseEngine(int index);
    void clear();
    void showAnalysis(const UciAnalysis& analysis);
    void showFailure(const QString& reason);

    PositionAnalysis* m_analysis;
    QList<EngineChoice> m_engines;
    QComboBox* m_engineBox;
    QLabel* m_score;
    QLabel* m_search;
    QLabel* m_lines;
};

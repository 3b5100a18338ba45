#include "AnalysisViews.h"

#include "AnalysisDock.h"
#include "EvaluationBar.h"
#include "MoveListDock.h"
#include "PositionAnalysis.h"
#include "SuggestMoveAction.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

#include <algorithm>

namespace
{
// Stockfish first when it is there: the strongest engine sees the most.
QList<EngineChoice> strongestFirst(QList<EngineChoice> engines)
{
    std::stable_partition(engines.begin(), engines.end(),
                          [](const EngineChoice& engine) { return engine.entry == QLatin1String("Stockfish"); });
    return engines;
}
}

AnalysisViews::AnalysisViews(QMainWindow* pWindow, QMenu* pViewMenu, MoveListDock* pMoveList)
    : QObject(pWindow), m_analysis(new PositionAnalysis(this)), m_moveList(pMoveList),
      m_panel(new AnalysisDock(m_analysis, strongestFirst(SuggestMoveAction::getInstalled()), pWindow)),
      m_barDock(new QDockWidget(tr("Evaluation Bar"), pWindow)), m_bar(new EvaluationBar(m_barDock))
{
    pWindow->addDockWidget(Qt::RightDockWidgetArea, m_panel);
    pWindow->splitDockWidget(pMoveList, m_panel, Qt::Vertical);
    m_panel->hide();
    m_barDock->setObjectName(QStringLiteral("evaluationBarDock"));
    m_barDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetClosable);
    m_barDock->setTitleBarWidget(new QWidget(m_barDock));
    m_barDock->setWidget(m_bar);
    pWindow->addDockWidget(Qt::LeftDockWidgetArea, m_barDock);
    m_barDock->hide();

    pViewMenu->addSeparator();
    QAction* showPanel = m_panel->toggleViewAction();
    showPanel->setText(tr("&Analysis"));
    pViewMenu->addAction(showPanel);
    QAction* showBar = m_barDock->toggleViewAction();
    showBar->setText(tr("&Evaluation Bar"));
    pViewMenu->addAction(showBar);

    connect(m_barDock, &QDockWidget::visibilityChanged, this,
            [this](bool isVisible) { m_analysis->setViewerShown(m_barDock, isVisible); });
    connect(m_analysis, &PositionAnalysis::positionChanged, this, [this] { m_bar->setScore(std::nullopt); });
    connect(m_analysis, &PositionAnalysis::analysed, this, [this](const UciAnalysis& analysis) {
        if (!analysis.lines.empty() && m_analysis->getPosition())
            m_bar->setScore(whiteScoreOf(analysis.lines.front(), m_analysis->getPosition()->m_sideToMove));
    });
}

void AnalysisViews::follow(MoveListModel* pRecord)
{
    m_analysis->follow(pRecord, pRecord ? m_moveList : nullptr);
}

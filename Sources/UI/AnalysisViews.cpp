/*
 * Builds the analysis panel, the evaluation bar and the game analysis, and wires them to the
 * window and its menus. One PositionAnalysis serves both panel and bar: the panel connects itself
 * to it, while the bar is a plain display whose connections are made here. Each of the two reports
 * its visibility under its own key. A change of game enters through follow(), which passes it to
 * both analyses.
 */
#include "AnalysisViews.h"

#include "AnalyseGameAction.h"
#include "AnalysisDock.h"
#include "EvaluationBar.h"
#include "MoveListDock.h"
#include "PositionAnalysis.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

// The initialisers lean on the order of the members in the class: m_analysis must exist before
// m_panel, and m_barDock before m_bar.
AnalysisViews::AnalysisViews(QMainWindow* pWindow, QMenu* pViewMenu, QMenu* pGameMenu, QAction* pBefore,
                             MoveListDock* pMoveList)
    : QObject(pWindow), m_analysis(new PositionAnalysis(this)), m_moveList(pMoveList),
      m_panel(new AnalysisDock(m_analysis, PositionAnalysis::getEngines(), pWindow)),
      m_barDock(new QDockWidget(tr("Evaluation Bar"), pWindow)), m_bar(new EvaluationBar(m_barDock)),
      m_gameAnalysis(new AnalyseGameAction(pWindow, pMoveList))
{
    pGameMenu->insertAction(pBefore, m_gameAnalysis->getAction());
    connect(m_gameAnalysis, &AnalyseGameAction::statusChanged, this, &AnalysisViews::statusChanged);
    pWindow->addDockWidget(Qt::RightDockWidgetArea, m_panel);
    // Splitting places the panel below the move list, which has to be docked in the window by
    // then.
    pWindow->splitDockWidget(pMoveList, m_panel, Qt::Vertical);
    m_panel->hide();
    m_barDock->setObjectName(QStringLiteral("evaluationBarDock"));
    m_barDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetClosable);
    // An empty widget in place of the title bar leaves the bar without a caption.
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
    // An empty score takes the old position's value off the bar until the new one is analysed.
    connect(m_analysis, &PositionAnalysis::positionChanged, this, [this] { m_bar->setScore(std::nullopt); });
    connect(m_analysis, &PositionAnalysis::analysed, this, [this](const UciAnalysis& analysis) {
        if (!analysis.lines.empty() && m_analysis->getPosition())
            m_bar->setScore(whiteScoreOf(analysis.lines.front(), m_analysis->getPosition()->m_sideToMove));
    });
}

// Without a record the move list is withheld too, so the analysis gets either both or neither.
void AnalysisViews::follow(MoveListModel* pRecord)
{
    m_analysis->follow(pRecord, pRecord ? m_moveList : nullptr);
    m_gameAnalysis->follow(pRecord);
}

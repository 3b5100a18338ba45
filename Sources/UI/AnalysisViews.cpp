/*
 * Ties one running analysis to the panel, the bar and the best-move arrow. When PositionAnalysis
 * tells of a new position the bar and the arrow are emptied, and when it has analysed that
 * position they are filled again. The better-move arrow takes another path: it is read from the
 * game's record when the record or the move shown changes. A call to follow() swaps record and
 * board for all of them; both are held as QPointer, since they can go before this object does.
 */
#include "AnalysisViews.h"

#include "AnalyseGameAction.h"
#include "AnalysisDock.h"
#include "Coach.h"
#include "EvaluationBar.h"
#include "Game/GameAnnotations.h"
#include "MoveListDock.h"
#include "MoveListModel.h"
#include "PositionAnalysis.h"
#include "Renderers/Qt2DDisplay.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

// Members are built in the order of their declaration: m_analysis before m_panel, which is given
// it, and m_barDock before m_bar, its child. Qt parents own them all.
AnalysisViews::AnalysisViews(QMainWindow* pWindow, QMenu* pViewMenu, QMenu* pGameMenu, QAction* pBefore,
                             MoveListDock* pMoveList)
    : QObject(pWindow), m_analysis(new PositionAnalysis(this)), m_moveList(pMoveList),
      m_panel(new AnalysisDock(m_analysis, PositionAnalysis::getEngines(), pWindow)),
      m_barDock(new QDockWidget(tr("Evaluation Bar"), pWindow)), m_bar(new EvaluationBar(m_barDock)),
      m_gameAnalysis(new AnalyseGameAction(pWindow, pMoveList)), m_coach(new Coach(pWindow, pMoveList)),
      m_arrowAction(new QAction(tr("Show Best Move &Arrow"), this))
{
    pGameMenu->insertAction(pBefore, m_gameAnalysis->getAction());
    // Each goes directly before pBefore, so the order in the menu is Analyse Game, Coach, pBefore.
    pGameMenu->insertAction(pBefore, m_coach->getAction());
    connect(m_gameAnalysis, &AnalyseGameAction::statusChanged, this, &AnalysisViews::statusChanged);
    connect(m_coach, &Coach::statusChanged, this, &AnalysisViews::statusChanged);
    connect(m_coach, &Coach::takeBackRequested, this, &AnalysisViews::takeBackRequested);
    pWindow->addDockWidget(Qt::RightDockWidgetArea, m_panel);
    pWindow->splitDockWidget(pMoveList, m_panel, Qt::Vertical);
    m_panel->hide();
    m_barDock->setObjectName(QStringLiteral("evaluationBarDock"));
    m_barDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetClosable);
    // An empty widget in place of the title bar leaves the dock without a caption.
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
    m_arrowAction->setCheckable(true);
    pViewMenu->addAction(m_arrowAction);

    connect(m_barDock, &QDockWidget::visibilityChanged, this,
            [this](bool isVisible) { m_analysis->setViewerShown(m_barDock, isVisible); });
    connect(m_arrowAction, &QAction::toggled, this, [this](bool isOn) {
        // Once the action is off, showBestMoveArrow returns early, so the arrow drawn last has to
        // be taken away here.
        if (!isOn && m_view)
            m_view->showArrows(Qt2DArrows::BestMove, {});
        m_analysis->setViewerShown(m_arrowAction, isOn);
    });
    connect(m_analysis, &PositionAnalysis::positionChanged, this, [this] {
        // The old score and arrow belong to the position left; they must not stand beside the new
        // one until the engine answers.
        m_bar->setScore(std::nullopt);
        if (m_view)
            m_view->showArrows(Qt2DArrows::BestMove, {});
    });
    connect(m_analysis, &PositionAnalysis::analysed, this, [this](const UciAnalysis& analysis) {
        if (!analysis.lines.empty() && m_analysis->getPosition())
            m_bar->setScore(whiteScoreOf(analysis.lines.front(), m_analysis->getPosition()->m_sideToMove));
        showBestMoveArrow(analysis);
    });
    connect(pMoveList, &MoveListDock::reviewChanged, this, &AnalysisViews::showBetterMoveArrow);
}

void AnalysisViews::follow(MoveListModel* pRecord, Qt2DDisplay* pView, const QList<int>& players)
{
    // Without this the former record would go on redrawing the arrow, and following the same
    // record twice would connect it twice.
    if (m_record)
        disconnect(m_record, nullptr, this, nullptr);
    m_record = pRecord;
    m_view = pView;
    if (pRecord)
        connect(pRecord, &MoveListModel::dataChanged, this, &AnalysisViews::showBetterMoveArrow);
    if (pView)
        setOrientation(pView->getOrientation());
    m_analysis->follow(pRecord, pRecord ? m_moveList : nullptr);
    m_gameAnalysis->follow(pRecord);
    m_coach->follow(pRecord, pView, players);
    showBetterMoveArrow();
}

void AnalysisViews::setOrientation(BoardOrientation orientation)
{
    // As set up, White's pieces stand at the top.
    m_bar->setWhiteAtTop(orientation != BoardOrientation::WhiteAtBottom);
}

void AnalysisViews::showBestMoveArrow(const UciAnalysis& analysis)
{
    // Results also come while only the bar or the panel wants them, hence the test of the action.
    if (!m_view || !m_arrowAction->isChecked() || !m_analysis->getPosition())
        return;
    const FenPosition& position = *m_analysis->getPosition();
    std::optional<CMove> best;
    if (!analysis.lines.empty() && !analysis.lines.front().pv.empty())
        best = legalEngineMove(analysis.lines.front().pv.front(), position.m_board, position.m_sideToMove);
    // With no legal first move the empty list removes the arrow of an earlier result.
    m_view->showArrows(Qt2DArrows::BestMove, best ? QList<CMove>{*best} : QList<CMove>());
}

void AnalysisViews::showBetterMoveArrow()
{
    if (!m_view)
        return;
    const std::optional<CMove> better = m_record ? m_record->getBetterMove(m_moveList->getShownMove()) : std::nullopt;
    m_view->showArrows(Qt2DArrows::BetterMove, better ? QList<CMove>{*better} : QList<CMove>());
}

/*
 * Runs an engine over the positions of the followed record and puts the resulting scores back into
 * that record as annotations. follow() sets the record, ask() gets the time and the engine, and
 * analyse() copies the positions and starts the analyser, whose finished signal leads to
 * keepReview(). showReview() then draws the graph and summary from the record's annotations;
 * follow() schedules it too, so scores that were already there take the same path. A non-null
 * m_analyser means an analysis is under way, and cancel() lets go of it whether it finished,
 * failed or was stopped.
 */
#include "AnalyseGameAction.h"

#include "Controlers/QtEngineProcessFactory.h"
#include "Controlers/QtGameAnalyser.h"
#include "EvaluationGraph.h"
#include "MoveListDock.h"
#include "MoveListModel.h"
#include "PositionAnalysis.h"

#include <QAction>
#include <QDockWidget>
#include <QInputDialog>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// The singular is for exactly 1: a count of 0 gives "0 mistakes", 1 gives "1 mistake" and 3 gives
// "3 mistakes".
QString counted(int count, const QString& one, const QString& many)
{
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}
}

AnalyseGameAction::AnalyseGameAction(QMainWindow* pWindow, MoveListDock* pMoveList)
    : QObject(pWindow), m_window(pWindow), m_moveList(pMoveList), m_action(new QAction(tr("&Analyse Game…"), this)),
      m_progress(new QProgressBar(pWindow)), m_cancel(new QPushButton(tr("Cancel"), pWindow)),
      m_graphDock(new QDockWidget(tr("Evaluation"), pWindow)), m_graph(new EvaluationGraph(m_graphDock)),
      m_summary(new QLabel(m_graphDock))
{
    m_action->setEnabled(false);
    connect(m_action, &QAction::triggered, this, &AnalyseGameAction::ask);
    m_progress->setObjectName(QStringLiteral("analysisProgress"));
    m_progress->setMaximumWidth(200);
    m_progress->hide();
    m_cancel->setObjectName(QStringLiteral("analysisCancel"));
    m_cancel->hide();
    connect(m_cancel, &QPushButton::clicked, this, &AnalyseGameAction::cancel);
    pWindow->statusBar()->addPermanentWidget(m_progress);
    pWindow->statusBar()->addPermanentWidget(m_cancel);

    m_graphDock->setObjectName(QStringLiteral("evaluationGraphDock"));
    m_graphDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetClosable);
    m_summary->setObjectName(QStringLiteral("analysisSummary"));
    m_summary->setWordWrap(true);
    auto* content = new QWidget(m_graphDock);
    // Tall enough to read the graph and the summary's lines, wrapped as they are.
    content->setMinimumHeight(220);
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(m_graph, 1);
    layout->addWidget(m_summary);
    m_graphDock->setWidget(content);
    pWindow->addDockWidget(Qt::RightDockWidgetArea, m_graphDock);
    // The move list must already be docked in the window, since its area is the one split to put
    // the graph below it.
    pWindow->splitDockWidget(pMoveList, m_graphDock, Qt::Vertical);
    m_graphDock->hide();
    // A click in the graph goes to the move list, and the list's reviewChanged brings the shown
    // move back to the graph, so the two stay in step.
    connect(m_graph, &EvaluationGraph::moveClicked, pMoveList, &MoveListDock::showPly);
    connect(pMoveList, &MoveListDock::reviewChanged, this, &AnalyseGameAction::showShownMove);
}

// Defaulted here, where QtGameAnalyser is a complete type: the header only declares it, and the
// unique_ptr needs its destructor.
AnalyseGameAction::~AnalyseGameAction() = default;

void AnalyseGameAction::follow(MoveListModel* pRecord)
{
    // Ends the old game's analysis before m_record changes, so that its scores can't land in the
    // new record.
    cancel();
    if (m_record)
        disconnect(m_record, nullptr, this, nullptr);
    m_record = pRecord;
    m_graphDock->hide();
    // Once the window has laid out the game's board and list beside which it goes.
    QTimer::singleShot(0, this, &AnalyseGameAction::showReview);
    // Evaluated again whenever the record gains rows or changes its data. The action stays off
    // without a record, for a record with no moves, and while an analyser is held.
    const auto enable = [this] { m_action->setEnabled(m_record && m_record->getMoveCount() > 0 && !m_analyser); };
    if (pRecord) {
        connect(pRecord, &MoveListModel::rowsInserted, this, enable);
        connect(pRecord, &MoveListModel::dataChanged, this, enable);
        connect(pRecord, &MoveListModel::dataChanged, this, &AnalyseGameAction::showShownMove);
    }
    enable();
}

void AnalyseGameAction::ask()
{
    bool isChosen = false;
    const int milliseconds =
        QInputDialog::getInt(m_window, tr("Analyse Game"), tr("Time for each position (ms):"),
                             QtGameAnalyser::defaultMilliseconds, 50, 60000, 50, &isChosen);
    if (!isChosen)
        return;
    const QList<EngineChoice> engines = PositionAnalysis::getEngines();
    if (engines.isEmpty())
        emit statusChanged(tr("No chess engine is installed: install Stockfish or GNU Chess for analysis."));
    else
        analyse(milliseconds, engines.first());
}

void AnalyseGameAction::analyse(int millisecondsEach, const EngineChoice& engine)
{
    if (!m_record || m_record->getMoveCount() == 0)
        return;
    // A new start replaces an analysis under way: the old analyser is disconnected and let go
    // before the new one is stored.
    cancel();
    const auto [program, arguments] = PositionAnalysis::uciCommandOf(engine);
    m_analyser = std::make_unique<QtGameAnalyser>(
        std::make_unique<QtEngineProcessFactory>(program, arguments, engine.name,
                                                 QtEngineProcessFactory::ErrorOutput::Dropped),
        engine.name);
    // Ply -1 stands for the position before the first move, so a game of 40 moves gives 41
    // positions.
    m_positions.clear();
    for (int ply = -1; ply < m_record->getMoveCount(); ++ply)
        m_positions.push_back(m_record->getPosition(ply));
    connect(m_analyser.get(), &QtGameAnalyser::progressed, this, [this](int done, int total) {
        m_progress->setMaximum(total);
        m_progress->setValue(done);
    });
    connect(m_analyser.get(), &QtGameAnalyser::finished, this, &AnalyseGameAction::keepReview);
    connect(m_analyser.get(), &QtGameAnalyser::failed, this, [this](const QString& reason) {
        // The analyser that sent the reason outlives this call, as it is deleted only once control
        // is back in the event loop.
        cancel();
        emit statusChanged(tr("The analysis stopped: %1").arg(reason));
    });
    m_progress->setRange(0, static_cast<int>(m_positions.size()));
    m_progress->setValue(0);
    m_progress->show();
    m_cancel->show();
    m_action->setEnabled(false);
    emit statusChanged(tr("%1 is analysing the game…").arg(engine.name));
    // Started last, with the signals connected and the bar shown, so that a report made during
    // this very call is handled too.
    m_analyser->analyse(m_positions, millisecondsEach);
}

QString AnalyseGameAction::describe(const QString& side, const GameReview::Summary& summary)
{
    // The four texts are filled in together, which leaves %5 for the number in the second call.
    return tr("%1: %2, %3, %4, average loss %5 centipawns")
        .arg(side, counted(summary.inaccuracies, tr("inaccuracy"), tr("inaccuracies")),
             counted(summary.mistakes, tr("mistake"), tr("mistakes")),
             counted(summary.blunders, tr("blunder"), tr("blunders")))
        .arg(summary.averageCentipawnLoss);
}

void AnalyseGameAction::cancel()
{
    // Deleted later: this may be told from inside the analyser.
    if (m_analyser) {
        m_analyser->cancel();
        // Whatever it still emits before its deletion no longer reaches this object.
        disconnect(m_analyser.get(), nullptr, this, nullptr);
        m_analyser.release()->deleteLater();
    }
    m_progress->hide();
    m_cancel->hide();
    m_action->setEnabled(m_record && m_record->getMoveCount() > 0);
}

void AnalyseGameAction::keepReview(const std::vector<WhiteScore>& scores, const std::vector<std::string>& bestMoves)
{
    // Hides the bar and frees the action, but leaves m_positions alone, which the steps below
    // still need.
    cancel();
    // The record may be gone by now, and without positions size() - 1 would wrap round to a huge
    // count.
    if (!m_record || m_positions.empty())
        return;
    std::vector<CMove> moves = m_record->getMoves();
    // Moves played since the start are cut off, as they have no scores: 41 positions keep the
    // first 40 moves, even if the record now holds 43.
    moves.resize(m_positions.size() - 1);
    m_record->setAnnotations(annotateGame(m_positions.front(), moves, scores, bestMoves));
    showReview();
    emit statusChanged(tr("The game is analysed."));
}

void AnalyseGameAction::showReview()
{
    const std::vector<WhiteScore> scores = m_record ? m_record->getAnnotations().getScores() : std::vector<WhiteScore>();
    // Set before the check below, so that an empty list also replaces the scores of the game shown
    // before.
    m_graph->setScores(scores);
    if (scores.empty()) {
        m_graphDock->hide();
        return;
    }
    // Scores come only from a record, so m_record is not null here. The side to move at the start
    // is passed on because a set-up game may begin with Black.
    const GameReview review = reviewGame(scores, m_record->getStartPosition().m_sideToMove);
    showShownMove();
    m_summary->setText(describe(tr("White"), review.sides[White]) + '\n' + describe(tr("Black"), review.sides[Black]));
    // Sized by the window's layout: resizing the docks from here would keep
    // the sizes they had before the game's board was laid out beside them.
    m_graphDock->show();
}

void AnalyseGameAction::showShownMove()
{
    m_graph->setShownMove(m_moveList->getShownMove());
}

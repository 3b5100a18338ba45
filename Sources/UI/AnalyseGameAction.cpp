/*
 * Runs an engine over the positions of the followed game and shows the result as notes in the move
 * list, a graph and a summary. follow() sets the record, ask() gets the time and engine, and
 * analyse() starts the run, which ends in showReview() or, on failure, in a status message.
 * m_analyser is set only while a run goes on, and the action stays disabled for that time.
 * Success, failure and the Cancel button all go through cancel(), which resets the progress bar,
 * the button and the action in one place.
 */
#include "AnalyseGameAction.h"

#include "Controlers/QtEngineProcessFactory.h"
#include "Controlers/QtGameAnalyser.h"
#include "EvaluationGraph.h"
#include "Game/LegalMove.h"
#include "Game/MoveText.h"
#include "Game/San.h"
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
#include <QVBoxLayout>

namespace
{
// Only 1 takes the singular, so 0 gives "0 blunders".
QString counted(int count, const QString& one, const QString& many)
{
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

// The engine's move in standard notation, empty when it is no legal move there.
QString sanOf(const std::string& move, const FenPosition& position)
{
    // A move in coordinates needs two squares, hence four characters; an engine without a move may
    // give less.
    if (move.size() < 4)
        return {};
    const ChessBoard& board = position.m_board;
    const Piece& piece = board.getPiece(parseMove(move, position.m_sideToMove).m_start);
    // The start square must hold a piece of the side to move before writeSan() is asked to name
    // the move.
    if (!piece.m_isOccupied || piece.m_color != position.m_sideToMove)
        return {};
    return QString::fromStdString(writeSan(board, parseMove(move, position.m_sideToMove)));
}
}

// The action stays disabled until follow() brings a record with moves, and the dock stays hidden
// until a review is ready. Graph and move list are tied both ways: a click on the graph shows that
// ply, and a change of the shown move updates the graph.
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
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(m_graph, 1);
    layout->addWidget(m_summary);
    m_graphDock->setWidget(content);
    pWindow->addDockWidget(Qt::RightDockWidgetArea, m_graphDock);
    // Puts the graph below the move list, which must therefore be docked in the window already.
    pWindow->splitDockWidget(pMoveList, m_graphDock, Qt::Vertical);
    m_graphDock->hide();
    connect(m_graph, &EvaluationGraph::moveClicked, pMoveList, &MoveListDock::showPly);
    connect(pMoveList, &MoveListDock::reviewChanged, this, &AnalyseGameAction::showShownMove);
}

// Defined here, where QtGameAnalyser is a complete type, as the unique_ptr needs to delete it.
AnalyseGameAction::~AnalyseGameAction() = default;

// Ends a running analysis and drops the old record's connections before taking the new one, so
// that results and changes of the old game no longer arrive. A null record leaves the action
// disabled.
void AnalyseGameAction::follow(MoveListModel* pRecord)
{
    cancel();
    if (m_record)
        disconnect(m_record, nullptr, this, nullptr);
    m_record = pRecord;
    m_graphDock->hide();
    m_graph->setScores({});
    // Moves may be added during a run, so a running analyser also keeps the action disabled.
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
    // Ends an earlier run; it also enables the action, which is disabled again below.
    cancel();
    const auto [program, arguments] = PositionAnalysis::uciCommandOf(engine);
    m_analyser = std::make_unique<QtGameAnalyser>(
        std::make_unique<QtEngineProcessFactory>(program, arguments, engine.name,
                                                 QtEngineProcessFactory::ErrorOutput::Dropped),
        engine.name);
    m_positions.clear();
    // Ply -1 is the position before the first move, so a game of 2 moves gives 3 positions, and
    // m_positions[i] is the one in which move i was played.
    for (int ply = -1; ply < m_record->getMoveCount(); ++ply)
        m_positions.push_back(m_record->getPosition(ply));
    connect(m_analyser.get(), &QtGameAnalyser::progressed, this, [this](int done, int total) {
        m_progress->setMaximum(total);
        m_progress->setValue(done);
    });
    connect(m_analyser.get(), &QtGameAnalyser::finished, this, &AnalyseGameAction::showReview);
    connect(m_analyser.get(), &QtGameAnalyser::failed, this, [this](const QString& reason) {
        cancel();
        emit statusChanged(tr("The analysis stopped: %1").arg(reason));
    });
    m_progress->setRange(0, static_cast<int>(m_positions.size()));
    m_progress->setValue(0);
    m_progress->show();
    m_cancel->show();
    m_action->setEnabled(false);
    emit statusChanged(tr("%1 is analysing the game…").arg(engine.name));
    // Started last, when the signals are connected and the progress bar is ready.
    m_analyser->analyse(m_positions, millisecondsEach);
}

// The first arg() fills %1 to %4 at once with strings; the number follows in its own call and
// takes %5. One mistake and no blunders read "1 mistake, 0 blunders".
QString AnalyseGameAction::describe(const QString& side, const GameReview::Summary& summary)
{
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
        // The connections are cut before the analyser is handed to deleteLater(), so nothing it
        // still emits reaches this object, and m_analyser is empty at once for the checks that
        // read it.
        m_analyser->cancel();
        disconnect(m_analyser.get(), nullptr, this, nullptr);
        m_analyser.release()->deleteLater();
    }
    m_progress->hide();
    m_cancel->hide();
    m_action->setEnabled(m_record && m_record->getMoveCount() > 0);
}

void AnalyseGameAction::showReview(const std::vector<WhiteScore>& scores, const std::vector<std::string>& bestMoves)
{
    // Resets the controls but leaves m_positions, which is needed below. The analyser itself lives
    // on until the event loop deletes it.
    cancel();
    if (!m_record || m_positions.empty())
        return;
    // The side to move comes from the first position, since a game set up from a position may
    // begin with Black.
    const GameReview review = reviewGame(scores, m_positions.front().m_sideToMove);
    std::vector<MoveListModel::Annotation> annotations;
    // Pairs each judged move with the engine's choice in the position before it. There is one more
    // position than moves, so the last one gets no note.
    for (std::size_t ply = 0; ply < review.moves.size(); ++ply)
        annotations.push_back({review.moves[ply].judgement, sanOf(bestMoves[ply], m_positions[ply])});
    m_record->setAnnotations(std::move(annotations));
    m_graph->setScores(scores);
    showShownMove();
    m_summary->setText(describe(tr("White"), review.sides[White]) + '\n' + describe(tr("Black"), review.sides[Black]));
    m_graphDock->show();
    m_window->resizeDocks({m_graphDock}, {220}, Qt::Vertical);
    emit statusChanged(tr("The game is analysed."));
}

void AnalyseGameAction::showShownMove()
{
    m_graph->setShownMove(m_moveList->getShownMove());
}

// Analysis in the window against the scripted fake engine as a real
// process. The panel: the score from White's side, the search and the best
// lines in standard notation; it follows the position the move list shows
// and sends the engine away when hidden. Game → Analyse Game: each position
// analysed in turn, the moves judged in the move list with the better move,
// each side's summary, the graph, and the progress bar gone at the end.

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include "Game/FenWriter.h"
#include "Game/LegalMove.h"
#include "Game/MoveText.h"
#include "UI/AnalyseGameAction.h"
#include "UI/AnalysisDock.h"
#include "UI/EvaluationGraph.h"
#include "UI/MoveListDock.h"
#include "UI/MoveListModel.h"
#include "UI/PositionAnalysis.h"

#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QTableView>
#include <QTest>

namespace {

const char* const afterE4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1";
// The same position as the move list records it after 1. e4 is played,
// with the square the pawn passed.
const char* const afterE4Played = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";

QString labelText(const QWidget& panel, const char* name)
{
    const auto* label = panel.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("(no label %1)").arg(name);
}

// The engine's opening of a dialogue: everything up to the search it was asked for.
const QStringList engineStart{"read", "say id name Fake", "say uciok", "read", "read", "read"};


// Plays the moves into the record as the game would.
void play(MoveListModel& record, const QStringList& moves)
{
    ChessBoard board = record.getStartPosition().m_board;
    int color = record.getStartPosition().m_sideToMove;
    for (const QString& text : moves) {
        const CMove move = parseMove(text.toStdString(), color);
        const ChessBoard before = board;
        QVERIFY(playLegalMove(board, move));
        color = color == White ? Black : White;
        GameState state;
        state.m_sideToMove = color;
        record.addMove(move, before, board, state);
    }
}

}

class AnalysisTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheLinesFromWhitesSide();
    void followsTheGameAndStopsWhenHidden();
    void judgesEachMoveAndSumsUpEachSide();

private:
    void start(const QStringList& script, const FenPosition& position);
    QStringList engineInput() const;

    ScratchSettings m_settings;
    std::unique_ptr<WorkFolder> m_folder;
    std::unique_ptr<QMainWindow> m_window;
    MoveListModel* m_record = nullptr;
    AnalysisDock* m_panel = nullptr;
};

void AnalysisTest::init()
{
    QVERIFY(m_settings.isValid());
    m_folder = std::make_unique<WorkFolder>();
}

void AnalysisTest::cleanup()
{
    m_window.reset();
    m_folder.reset();
}

void AnalysisTest::start(const QStringList& script, const FenPosition& position)
{
    QVERIFY(m_folder->write(QStringLiteral("fake-script.txt"), script.join(QLatin1Char('\n')).toUtf8() + '\n'));
    m_window = std::make_unique<QMainWindow>();
    auto* moveList = new MoveListDock(m_window.get());
    m_window->addDockWidget(Qt::RightDockWidgetArea, moveList);
    auto* analysis = new PositionAnalysis(m_window.get());
    m_record = new MoveListModel(m_window.get());
    m_record->setStartPosition(position);
    moveList->follow(m_record, nullptr);
    analysis->follow(m_record, moveList);
    m_panel = new AnalysisDock(analysis, {EngineChoice{"Fake", "Fake", QStringLiteral(FAKE_ENGINE_PATH)}},
                               m_window.get());
    m_window->addDockWidget(Qt::RightDockWidgetArea, m_panel);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

QStringList AnalysisTest::engineInput() const
{
    return QString::fromUtf8(m_folder->read(QStringLiteral("fake-input.log"))).split('\n', Qt::SkipEmptyParts);
}

void AnalysisTest::showsTheLinesFromWhitesSide()
{
    FenPosition position;
    std::string error;
    QVERIFY(readFen(afterE4, position, error));
    start(engineStart + QStringList{
              "say info depth 14 seldepth 20 multipv 1 score cp -35 nodes 3000000 nps 1500000 time 2000 pv c7c5 g1f3",
              "say info depth 14 seldepth 18 multipv 2 score cp -20 pv e7e5 g1f3 b8c6",
              "say info depth 14 seldepth 9 multipv 3 score mate -3 pv f7f6 d1h5 g7g6"},
          position);
    QTRY_COMPARE(labelText(*m_panel, "analysisLines"),
                 QStringLiteral("+0.35  1... c5 2. Nf3\n+0.20  1... e5 2. Nf3 Nc6\nWhite mates in 3  1... f6 2. Qh5+ g6"));
    QCOMPARE(labelText(*m_panel, "analysisScore"), QStringLiteral("+0.35"));
    QCOMPARE(labelText(*m_panel, "analysisSearch"), QStringLiteral("Depth 14 · 1.5 M nodes/s"));
    QCOMPARE(engineInput().mid(0, 4), (QStringList{"uci", "setoption name MultiPV value 3",
                                                   QStringLiteral("position fen ") + afterE4, "go infinite"}));
}

void AnalysisTest::followsTheGameAndStopsWhenHidden()
{
    start(engineStart + QStringList{"say info depth 3 score cp 20 pv e2e4"}, standardPosition());
    QTRY_COMPARE(labelText(*m_panel, "analysisScore"), QStringLiteral("+0.20"));
    ChessBoard after = standardPosition().m_board;
    const CMove move = parseMove("e2e4", White);
    QVERIFY(playLegalMove(after, move));
    GameState state;
    state.m_sideToMove = Black;
    m_record->addMove(move, standardPosition().m_board, after, state);
    // The score of the position before goes; the engine is told the new one.
    QTRY_COMPARE(labelText(*m_panel, "analysisScore"), QStringLiteral("…"));
    QTRY_COMPARE(engineInput().mid(4),
                 (QStringList{"stop", QStringLiteral("position fen ") + afterE4Played, "go infinite"}));
    m_panel->hide();
    QTRY_COMPARE(engineInput().last(), QStringLiteral("quit"));
    const int linesSent = engineInput().size();
    m_panel->show();
    // Another engine, started afresh on the position shown.
    QTRY_COMPARE(engineInput().mid(linesSent), (QStringList{"uci", "setoption name MultiPV value 3",
                                                            QStringLiteral("position fen ") + afterE4Played,
                                                            "go infinite"}));
}

void AnalysisTest::judgesEachMoveAndSumsUpEachSide()
{
    const QStringList script{
        "read", "say uciok",
        "read", "read", "say info depth 10 score cp 30 pv e2e4", "say bestmove e2e4",
        // Black to move: the engine's -0.25 is White's +0.25.
        "read", "read", "say info depth 10 score cp -25 pv e7e5 g1f3", "say bestmove e7e5",
        "read", "read", "say info depth 10 score cp 500 pv d1h5", "say bestmove d1h5"};
    QVERIFY(m_folder->write(QStringLiteral("fake-script.txt"), script.join('\n').toUtf8() + '\n'));

    QMainWindow window;
    auto* moveList = new MoveListDock(&window);
    window.addDockWidget(Qt::RightDockWidgetArea, moveList);
    auto* record = new MoveListModel(&window);
    moveList->follow(record, nullptr);
    AnalyseGameAction action(&window, moveList);
    action.follow(record);
    QVERIFY(!action.getAction()->isEnabled());
    play(*record, {"e2e4", "f7f6"});
    QVERIFY(action.getAction()->isEnabled());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    action.analyse(100, EngineChoice{"Fake", "Fake", QStringLiteral(FAKE_ENGINE_PATH)});
    auto* progress = window.findChild<QProgressBar*>(QStringLiteral("analysisProgress"));
    QVERIFY(progress && progress->isVisible());
    QVERIFY(!action.getAction()->isEnabled());
    auto* graphDock = window.findChild<QDockWidget*>(QStringLiteral("evaluationGraphDock"));
    QTRY_VERIFY_WITH_TIMEOUT(graphDock->isVisible(), 10000);
    QVERIFY(!progress->isVisible());
    QVERIFY(action.getAction()->isEnabled());

    QCOMPARE(record->data(record->indexOf(0)).toString(), QStringLiteral("e4"));
    QCOMPARE(record->data(record->indexOf(1)).toString(), QStringLiteral("f6??"));
    QCOMPARE(record->data(record->indexOf(1), Qt::ToolTipRole).toString(), QStringLiteral("e5 was better"));
    QVERIFY(!record->data(record->indexOf(0), Qt::ToolTipRole).isValid());
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("analysisSummary"))->text(),
             QStringLiteral("White: 0 inaccuracies, 0 mistakes, 0 blunders, average loss 5 centipawns\n"
                            "Black: 0 inaccuracies, 0 mistakes, 1 blunder, average loss 475 centipawns"));
    // The graph is drawn by the scores; a click at its right end goes to the last move.
    auto* graph = window.findChild<EvaluationGraph*>(QStringLiteral("evaluationGraph"));
    QCOMPARE(graph->plyAt(graph->width() - 1), 1);
    QCOMPARE(graph->plyAt(0), -1);
    // A click at its left end chooses the start position's row.
    auto* list = window.findChild<QTableView*>(QStringLiteral("moveList"));
    QCOMPARE(list->currentIndex(), record->indexOf(1));
    QTest::mouseClick(graph, Qt::LeftButton, Qt::NoModifier, QPoint(0, graph->height() / 2));
    QCOMPARE(list->currentIndex(), record->indexOf(MoveListModel::startPly));
    QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("Start position"));
}

REGISTER_QT_TEST(tst_analysis, AnalysisTest)
#include "tst_analysis.moc"

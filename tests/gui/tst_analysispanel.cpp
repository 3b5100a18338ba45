// The analysis panel against the scripted fake engine as a real process:
// the score from White's side, the search and the best lines in standard
// notation; it follows the position the move list shows and sends the
// engine away when hidden.

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include "Game/FenWriter.h"
#include "Game/LegalMove.h"
#include "Game/MoveText.h"
#include "UI/AnalysisDock.h"
#include "UI/MoveListDock.h"
#include "UI/MoveListModel.h"
#include "UI/PositionAnalysis.h"

#include <QLabel>
#include <QMainWindow>
#include <QTest>

namespace {

// Position commands are compared with this text character by character, so the e3 en passant field
// and the 0 1 counters must come out exactly as here.
const char* const afterE4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";

// A missing label gives a text naming it instead of a null pointer, so a comparison fails with the
// name that was not found.
QString labelText(const QWidget& panel, const char* name)
{
    const auto* label = panel.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("(no label %1)").arg(name);
}

// The engine's opening of a dialogue: everything up to the search it was asked for.
const QStringList engineStart{"read", "say id name Fake", "say uciok", "read", "read", "read"};

}

class AnalysisPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheLinesFromWhitesSide();
    void followsTheGameAndStopsWhenHidden();

private:
    void start(const QStringList& script, const FenPosition& position);
    QStringList engineInput() const;

    ScratchSettings m_settings;
    std::unique_ptr<WorkFolder> m_folder;
    std::unique_ptr<QMainWindow> m_window;
    // This pointer and the next are children of the window through Qt's parent chain, so they
    // dangle once cleanup() resets it; start() sets them anew.
    MoveListModel* m_record = nullptr;
    AnalysisDock* m_panel = nullptr;
};

void AnalysisPanelTest::init()
{
    QVERIFY(m_settings.isValid());
    m_folder = std::make_unique<WorkFolder>();
}

void AnalysisPanelTest::cleanup()
{
    // The window goes first, and with it the panel that runs the engine, so that the folder with
    // the engine's script and log is still there until then.
    m_window.reset();
    m_folder.reset();
}

void AnalysisPanelTest::start(const QStringList& script, const FenPosition& position)
{
    // The script has to be in place before the panel appears, since showing the panel starts the
    // engine.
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

QStringList AnalysisPanelTest::engineInput() const
{
    // Reads the whole log each time; it goes on growing across engine restarts, which is why
    // callers cut it with mid(). Skipping empty parts drops the one after the last newline.
    return QString::fromUtf8(m_folder->read(QStringLiteral("fake-input.log"))).split('\n', Qt::SkipEmptyParts);
}

void AnalysisPanelTest::showsTheLinesFromWhitesSide()
{
    FenPosition position;
    std::string error;
    QVERIFY(readFen(afterE4, position, error));
    // The reads in engineStart match the four lines checked below: uci, the MultiPV option, the
    // position and go. Black is to move, so the engine's scores are Black's: cp -35 becomes +0.35
    // for White, and mate -3 means that White mates in 3.
    start(engineStart + QStringList{
              "say info depth 14 seldepth 20 multipv 1 score cp -35 nodes 3000000 nps 1500000 time 2000 pv c7c5 g1f3",
              "say info depth 14 seldepth 18 multipv 2 score cp -20 pv e7e5 g1f3 b8c6",
              "say info depth 14 seldepth 9 multipv 3 score mate -3 pv f7f6 d1h5 g7g6"},
          position);
    QTRY_COMPARE(labelText(*m_panel, "analysisLines"),
                 QStringLiteral("+0.35  1... c5 2. Nf3\n+0.20  1... e5 2. Nf3 Nc6\nWhite mates in 3  1... f6 2. Qh5+ g6"));
    QCOMPARE(labelText(*m_panel, "analysisScore"), QStringLiteral("+0.35"));
    // The nps of 1500000 in the first line shows as 1.5 M; the later lines carry no nps and leave
    // it standing.
    QCOMPARE(labelText(*m_panel, "analysisSearch"), QStringLiteral("Depth 14 · 1.5 M nodes/s"));
    QCOMPARE(engineInput().mid(0, 4), (QStringList{"uci", "setoption name MultiPV value 3",
                                                   QStringLiteral("position fen ") + afterE4, "go infinite"}));
}

void AnalysisPanelTest::followsTheGameAndStopsWhenHidden()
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
    // The first four lines are the opening dialogue. The running search must be stopped before the
    // new position is sent.
    QTRY_COMPARE(engineInput().mid(4), (QStringList{"stop", QStringLiteral("position fen ") + afterE4, "go infinite"}));
    m_panel->hide();
    QTRY_COMPARE(engineInput().last(), QStringLiteral("quit"));
    // Taken after quit has been logged, so that everything from this index on comes from the next
    // engine: 4 opening lines, 3 for the move and quit make 8.
    const int linesSent = engineInput().size();
    m_panel->show();
    // Another engine, started afresh on the position shown.
    QTRY_COMPARE(engineInput().mid(linesSent), (QStringList{"uci", "setoption name MultiPV value 3",
                                                            QStringLiteral("position fen ") + afterE4,
                                                            "go infinite"}));
}

REGISTER_QT_TEST(tst_analysispanel, AnalysisPanelTest)
#include "tst_analysispanel.moc"

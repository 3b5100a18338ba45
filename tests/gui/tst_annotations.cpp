// What an analysis leaves in the window, against the scripted fake engine:
// a PGN file's scores shown as a graph and judgements without an engine and
// saved again; the best move's arrow and the arrow of the better move of a
// judged move; the evaluation bar on White's side of the board; and the
// coach, which speaks of a person's blunder only.

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include "Controlers/QtGNUChessControler.h"
#include "Game/LegalMove.h"
#include "Game/MoveText.h"
#include "UI/AnalyseGameAction.h"
#include "UI/AnalysisViews.h"
#include "UI/Coach.h"
#include "UI/EngineCatalog.h"
#include "UI/EvaluationBar.h"
#include "UI/GameFileReader.h"
#include "UI/GameSession.h"
#include "UI/GameSettings.h"
#include "UI/MoveListDock.h"
#include "UI/MoveListModel.h"

#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Scholar's mate as an online board exports its analysis.
const char* const analysedGame =
    "[White \"a\"]\n[Black \"b\"]\n[Result \"1-0\"]\n\n"
    "1. e4 { [%eval 0.3] [%clk 0:03:00] } 1... e5 { [%eval 0.25] } 2. Qh5 { [%eval 0.1] } 2... Nc6 { [%eval 0.2] }\n"
    "3. Bc4 { [%eval 0.1] } 3... Nf6?? { [%eval #1] } (3... g6) 4. Qxf7# 1-0\n";

// Plays the moves into the record as the game would.
void playOn(MoveListModel& record, const QStringList& moves)
{
    FenPosition position = record.getMoveCount() == 0 ? record.getStartPosition()
                                                       : record.getPosition(record.getMoveCount() - 1);
    ChessBoard board = position.m_board;
    int color = position.m_sideToMove;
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

QList<CMove> arrowMoves(const Qt2DDisplay& view, Qt2DArrows::Layer layer)
{
    QList<CMove> moves;
    for (const Qt2DArrows::Arrow& arrow : view.getArrows().get(layer))
        moves.append(CMove(White, arrow.m_from, arrow.m_to));
    return moves;
}

QString arrowText(const Qt2DDisplay& view, Qt2DArrows::Layer layer)
{
    QStringList texts;
    for (const CMove& move : arrowMoves(view, layer))
        texts.append(QString::fromStdString(writeMove(move)));
    return texts.join(' ');
}

}

class AnnotationsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsAndSavesTheAnalysisOfAFile();
    void drawsTheBestAndTheBetterMove();
    void barStandsOnWhitesSide_data();
    void barStandsOnWhitesSide();
    void coachSpeaksOfBlundersOnly_data();
    void coachSpeaksOfBlundersOnly();

private:
    // A window with the move list, the analysis views and a board showing the record.
    void openWindow(const QList<int>& players);
    QStringList engineInput() const;

    ScratchSettings m_settings;
    std::unique_ptr<WorkFolder> m_folder;
    std::unique_ptr<QMainWindow> m_window;
    MoveListDock* m_moveList = nullptr;
    MoveListModel* m_record = nullptr;
    Qt2DDisplay* m_view = nullptr;
    AnalysisViews* m_views = nullptr;
    ChessBoard m_board;
};

void AnnotationsTest::init()
{
    QVERIFY(m_settings.isValid());
    // Each case starts with the coach off, as a new user has it.
    GameSettings().clear();
    m_folder = std::make_unique<WorkFolder>();
}

void AnnotationsTest::cleanup()
{
    m_window.reset();
    m_folder.reset();
}

void AnnotationsTest::openWindow(const QList<int>& players)
{
    // Engines are offered where the bridge is.
    QVERIFY(m_folder->writeProgram(QString::fromLatin1(QtGNUChessControler::enginePath)));
    EngineCatalog::setAdded({EngineChoice{"Fake", "Fake", QStringLiteral(FAKE_ENGINE_PATH)}});
    m_window = std::make_unique<QMainWindow>();
    auto* gameMenu = new QMenu(m_window.get());
    auto* viewMenu = new QMenu(m_window.get());
    QAction* last = gameMenu->addAction(QStringLiteral("Last"));
    m_moveList = new MoveListDock(m_window.get());
    m_window->addDockWidget(Qt::RightDockWidgetArea, m_moveList);
    m_views = new AnalysisViews(m_window.get(), viewMenu, gameMenu, last, m_moveList);
    m_record = new MoveListModel(m_window.get());
    m_view = new Qt2DDisplay(m_window.get());
    m_view->setBoard(&m_board);
    m_view->setOrientation(BoardOrientation::WhiteAtBottom);
    m_window->setCentralWidget(m_view);
    m_moveList->follow(m_record, m_view);
    m_views->follow(m_record, m_view, players);
    m_window->resize(900, 600);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

QStringList AnnotationsTest::engineInput() const
{
    return QString::fromUtf8(m_folder->read(QStringLiteral("fake-input.log"))).split('\n', Qt::SkipEmptyParts);
}

void AnnotationsTest::showsAndSavesTheAnalysisOfAFile()
{
    QVERIFY(m_folder->write(QStringLiteral("analysed.pgn"), analysedGame));
    GameFileReader file;
    QString error;
    QVERIFY(file.read(m_folder->filePath(QStringLiteral("analysed.pgn")), GameFileType::Pgn, nullptr, error));
    GameSession session(GameSetup{});
    QVERIFY2(session.replay(file, error), qPrintable(error));
    session.start();
    QTRY_COMPARE(session.getRecord()->getMoveCount(), 7);

    QMainWindow window;
    auto* moveList = new MoveListDock(&window);
    window.addDockWidget(Qt::RightDockWidgetArea, moveList);
    moveList->follow(session.getRecord(), nullptr);
    AnalyseGameAction action(&window, moveList);
    action.follow(session.getRecord());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // No engine was asked: the file's scores judge the moves.
    QVERIFY(!QFile::exists(m_folder->filePath(QStringLiteral("fake-input.log"))));
    QTRY_VERIFY(window.findChild<QDockWidget*>(QStringLiteral("evaluationGraphDock"))->isVisible());
    const MoveListModel& record = *session.getRecord();
    QCOMPARE(record.data(record.indexOf(5)).toString(), QStringLiteral("Nf6??"));
    QCOMPARE(record.data(record.indexOf(5), Qt::ToolTipRole).toString(), QStringLiteral("g6 was better"));
    QCOMPARE(record.data(record.indexOf(4)).toString(), QStringLiteral("Bc4"));
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("analysisSummary"))
                ->text()
                .startsWith(QStringLiteral("White: 0 inaccuracies, 0 mistakes, 0 blunders")));

    // Saved again with them.
    // Lines joined, wherever they were broken.
    const QString saved = QString::fromStdString(writePgn(session.getPgn())).replace('\n', ' ');
    QVERIFY2(saved.contains(QStringLiteral("3... Nf6 $4 {[%eval #1]} ( 3... g6 ) 4. Qxf7#")), qPrintable(saved));
    QVERIFY2(saved.contains(QStringLiteral("1. e4 {[%eval 0.30]} 1... e5 {[%eval 0.25]}")), qPrintable(saved));
}

void AnnotationsTest::drawsTheBestAndTheBetterMove()
{
    QVERIFY(m_folder->write(QStringLiteral("fake-script.txt"),
                            "read\nsay uciok\nread\nread\nread\nsay info depth 9 score cp 40 pv g1f3 b8c6\n"));
    openWindow({PersonPlayer, PersonPlayer});
    QAction* arrow = nullptr;
    for (QAction* action : m_window->findChildren<QAction*>())
        if (action->text() == QStringLiteral("Show Best Move &Arrow"))
            arrow = action;
    QVERIFY(arrow && arrow->isCheckable() && !arrow->isChecked());
    auto* engines = m_window->findChild<QComboBox*>(QStringLiteral("analysisEngine"));
    QVERIFY(engines->findText(QStringLiteral("Fake")) >= 0);
    engines->setCurrentIndex(engines->findText(QStringLiteral("Fake")));
    arrow->setChecked(true);
    QTRY_COMPARE(arrowText(*m_view, Qt2DArrows::BestMove), QStringLiteral("g1f3"));
    // Drawn over the board, one shape.
    int drawn = 0;
    for (QGraphicsItem* item : m_view->scene()->items())
        drawn += item->type() == QGraphicsPathItem::Type && item->data(0).toInt() == Qt2DArrows::BestMove;
    QCOMPARE(drawn, 1);
    arrow->setChecked(false);
    QCOMPARE(arrowText(*m_view, Qt2DArrows::BestMove), QString());

    // A judged move shows the move that was better where it was played.
    playOn(*m_record, {"e2e4", "f7f6"});
    GameAnnotations annotations;
    annotations.m_moves.resize(2);
    annotations.m_moves[1].m_judgement = MoveJudgement::Blunder;
    annotations.m_moves[1].m_betterMove = parseMove("e7e5", Black);
    m_record->setAnnotations(annotations);
    QCOMPARE(arrowText(*m_view, Qt2DArrows::BetterMove), QStringLiteral("e7e5"));
    m_moveList->showPly(0);
    QCOMPARE(arrowText(*m_view, Qt2DArrows::BetterMove), QString());
    m_moveList->showPly(1);
    QCOMPARE(arrowText(*m_view, Qt2DArrows::BetterMove), QStringLiteral("e7e5"));
}

void AnnotationsTest::barStandsOnWhitesSide_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("whiteAtTop");
    QTest::newRow("as set up") << static_cast<int>(BoardOrientation::AsSetUp) << true;
    QTest::newRow("White at the bottom") << static_cast<int>(BoardOrientation::WhiteAtBottom) << false;
    QTest::newRow("Black at the bottom") << static_cast<int>(BoardOrientation::BlackAtBottom) << true;
}

void AnnotationsTest::barStandsOnWhitesSide()
{
    QFETCH(int, orientation);
    QFETCH(bool, whiteAtTop);
    openWindow({PersonPlayer, PersonPlayer});
    auto* bar = m_window->findChild<EvaluationBar*>(QStringLiteral("evaluationBar"));
    m_views->setOrientation(static_cast<BoardOrientation>(orientation));
    QCOMPARE(bar->isWhiteAtTop(), whiteAtTop);
    // White clearly ahead: White's colour fills her end of the bar.
    bar->setScore(WhiteScore{WhiteScore::Kind::Centipawns, 500});
    bar->resize(24, 200);
    const QImage image = bar->grab().toImage();
    const QColor whiteEnd = image.pixelColor(12, whiteAtTop ? 2 : image.height() - 3);
    const QColor blackEnd = image.pixelColor(12, whiteAtTop ? image.height() - 3 : 2);
    QVERIFY2(whiteEnd.lightness() > 200, qPrintable(whiteEnd.name()));
    QVERIFY2(blackEnd.lightness() < 100, qPrintable(blackEnd.name()));
}

void AnnotationsTest::coachSpeaksOfBlundersOnly_data()
{
    QTest::addColumn<QString>("scoreAfter");
    QTest::addColumn<QString>("note");
    // After 1. f3 Black is to move: the engine scores from Black's side.
    QTest::newRow("blunder") << "cp 600" << "1. f3?? is a blunder: e4 was better, +0.20 → −6.00";
    QTest::newRow("fair move") << "cp 10" << "";
}

void AnnotationsTest::coachSpeaksOfBlundersOnly()
{
    QFETCH(QString, scoreAfter);
    QFETCH(QString, note);
    const QStringList script{"read", "say uciok",
                             "read", "read", "say info depth 9 score cp 20 pv e2e4", "say bestmove e2e4",
                             // The engine's reply is on the board before the check ends.
                             "read", "read", "await replied", "say info depth 9 score " + scoreAfter + " pv e7e5",
                             "say bestmove e7e5"};
    QVERIFY(m_folder->write(QStringLiteral("fake-script.txt"), script.join('\n').toUtf8() + '\n'));
    openWindow({PersonPlayer, EnginePlayer});
    Coach* coach = m_views->getCoach();
    QVERIFY(!coach->getAction()->isChecked());
    coach->setEngine(EngineChoice{"Fake", "Fake", QStringLiteral(FAKE_ENGINE_PATH)});
    coach->getAction()->setChecked(true);
    QSignalSpy said(coach, &Coach::statusChanged);
    QSignalSpy takeBack(coach, &Coach::takeBackRequested);

    playOn(*m_record, {"f2f3"});
    QTRY_COMPARE(engineInput().filter(QStringLiteral("go ")).size(), 2);
    // The engine's own reply is not checked.
    playOn(*m_record, {"e7e5"});
    QVERIFY(m_folder->write(QStringLiteral("replied"), QByteArray()));
    auto* noteDock = m_window->findChild<QDockWidget*>(QStringLiteral("coachNote"));
    if (note.isEmpty()) {
        // Time for the check to end, of which nothing is to be told.
        QTest::qWait(300);
        QVERIFY(said.isEmpty());
        QVERIFY(!noteDock->isVisible());
    } else {
        QTRY_COMPARE(said.size(), 1);
        QCOMPARE(said.at(0).at(0).toString(), note);
        QVERIFY(noteDock->isVisible());
        QCOMPARE(noteDock->findChild<QLabel*>(QStringLiteral("coachText"))->text(), note);
        noteDock->findChild<QPushButton*>(QStringLiteral("coachTakeBack"))->click();
        QCOMPARE(takeBack.size(), 1);
        QVERIFY(!noteDock->isVisible());
    }
    QCOMPARE(engineInput().filter(QStringLiteral("go ")).size(), 2);
    QCOMPARE(engineInput().filter(QStringLiteral("position fen ")),
             (QStringList{"position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                          "position fen rnbqkbnr/pppppppp/8/8/8/5P2/PPPPP1PP/RNBQKBNR b KQkq - 0 1"}));
    // The choice is kept for the next window.
    QVERIFY(Coach(m_window.get()).getAction()->isChecked());
}

REGISTER_QT_TEST(tst_annotations, AnnotationsTest)
#include "tst_annotations.moc"

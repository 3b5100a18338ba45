// What an analysis leaves in the window, against the scripted fake engine:
// a PGN file's scores shown as a graph and judgements without an engine and
// saved again; the best move's arrow and the arrow of the better move of a
// judged move; the evaluation bar on White's side of the board; and the
// coach, which speaks of a person's mistakes and blunders only, in words
// that name a piece the threat takes, and shows its arrows.

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include "Controlers/QtGNUChessControler.h"
#include "Game/Fen.h"
#include "Game/LegalMove.h"
#include "Game/MoveText.h"
#include "UI/AnalyseGameAction.h"
#include "UI/AnalysisViews.h"
#include "UI/Coach.h"
#include "UI/CoachWording.h"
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
    // An empty record starts from its start position; otherwise the moves go on from the position
    // after the last ply, index count - 1. So a test can call this twice: the coach test plays
    // f2f3 first and e7e5 in a later call.
    FenPosition position = record.getMoveCount() == 0 ? record.getStartPosition()
                                                       : record.getPosition(record.getMoveCount() - 1);
    ChessBoard board = position.m_board;
    int color = position.m_sideToMove;
    for (const QString& text : moves) {
        // The text holds only squares, so the side has to be passed along. That is why color
        // starts from the position and flips after each move.
        const CMove move = parseMove(text.toStdString(), color);
        // playLegalMove changes the board in place, while addMove wants the position on both sides
        // of the move, so the old board is copied first.
        const ChessBoard before = board;
        QVERIFY(playLegalMove(board, move));
        color = color == White ? Black : White;
        // Only the side to move is filled in; check, winner and end keep their defaults. Positions
        // whose state matters need more than this helper.
        GameState state;
        state.m_sideToMove = color;
        record.addMove(move, before, board, state);
    }
}

// An arrow has two squares and no side, so White is just a filler. Black's e7e5 comes back as a
// White move, which makes no difference to arrowText, as the text names squares alone.
QList<CMove> arrowMoves(const Qt2DDisplay& view, Qt2DArrows::Layer layer)
{
    QList<CMove> moves;
    for (const Qt2DArrows::Arrow& arrow : view.getArrows().get(layer))
        moves.append(CMove(White, arrow.m_from, arrow.m_to));
    return moves;
}

// Moves of one layer joined by blanks. A layer without arrows gives an empty text, which is what
// the comparisons with QString() test, and a second arrow would lengthen the text, so a match with
// "g1f3" also proves that there is just one.
QString arrowText(const Qt2DDisplay& view, Qt2DArrows::Layer layer)
{
    QStringList texts;
    for (const CMove& move : arrowMoves(view, layer))
        texts.append(QString::fromStdString(writeMove(move)));
    return texts.join(' ');
}

}

// The raw pointers are set by openWindow and belong to what is built on m_window. They hold from
// that call until cleanup resets the window, so a test must call openWindow before it touches
// them. Two of the tests need no such window and leave them alone.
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
    void coachSpeaksOfMistakesAndBlundersOnly_data();
    void coachSpeaksOfMistakesAndBlundersOnly();
    void coachNamesWhatTheThreatTakes_data();
    void coachNamesWhatTheThreatTakes();

private:
    // A window with the move list, the analysis views and a board showing the record.
    void openWindow(const QList<int>& players);
    QStringList engineInput() const;

    // Shared by all rows of the test object, so a setting saved in one row would reach the next.
    // The coach saves its switch, for which reason init clears the settings before each row.
    ScratchSettings m_settings;
    // Made anew for each row. The tests count the lines of fake-input.log from its start, and one
    // of them demands that the log does not exist.
    std::unique_ptr<WorkFolder> m_folder;
    std::unique_ptr<QMainWindow> m_window;
    MoveListDock* m_moveList = nullptr;
    MoveListModel* m_record = nullptr;
    Qt2DDisplay* m_view = nullptr;
    AnalysisViews* m_views = nullptr;
    // The view is given this board's address, so the board has to outlive it. cleanup drops the
    // window, and the view with it, while the board still stands.
    ChessBoard m_board;
};

void AnnotationsTest::init()
{
    // Checked before anything is cleared: on failure QVERIFY returns from init here, and
    // GameSettings().clear() is not reached.
    QVERIFY(m_settings.isValid());
    // Each case starts with the coach off, as a new user has it.
    GameSettings().clear();
    m_folder = std::make_unique<WorkFolder>();
}

void AnnotationsTest::cleanup()
{
    // The window goes before the folder, since an engine started from its views works with the
    // script and the log kept there.
    m_window.reset();
    m_folder.reset();
}

// The players are listed White first: {PersonPlayer, EnginePlayer} makes White the person, whose
// moves the coach checks, and Black the engine. The record is still empty when the views begin to
// follow it, so they see the moves of a test arrive one by one.
void AnnotationsTest::openWindow(const QList<int>& players)
{
    // Engines are offered where the bridge is.
    QVERIFY(m_folder->writeProgram(QString::fromLatin1(QtGNUChessControler::enginePath)));
    // Set before AnalysisViews is built, so that its engine box can offer "Fake" from the
    // beginning.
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
    // A dock inside a hidden window counts as not visible, so the isVisible() checks of the tests
    // mean something only once the window is shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

QStringList AnnotationsTest::engineInput() const
{
    // Empty parts are skipped because a closing line break would otherwise add an empty last entry
    // and spoil the comparisons by size and by whole list.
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
    // The session plays the file's moves after start() returns, hence the wait. Seven plies make
    // up the main line; 3... g6 is a side line and does not count.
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
    // The file's scores alone have to bring the graph up; analyse() is never called in this test.
    QTRY_VERIFY(window.findChild<QDockWidget*>(QStringLiteral("evaluationGraphDock"))->isVisible());
    const MoveListModel& record = *session.getRecord();
    // Plies count from 0, so 5 is 3... Nf6. White's score goes from 0.1 to mate in 1 there, a
    // blunder, and the better move named is g6, the side line of the file. Ply 4, Bc4, goes from
    // 0.2 to 0.1 and gets no sign.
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
    // The arrow is off until asked for, so the first search result cannot draw anything by itself.
    QVERIFY(arrow && arrow->isCheckable() && !arrow->isChecked());
    auto* engines = m_window->findChild<QComboBox*>(QStringLiteral("analysisEngine"));
    QVERIFY(engines->findText(QStringLiteral("Fake")) >= 0);
    engines->setCurrentIndex(engines->findText(QStringLiteral("Fake")));
    arrow->setChecked(true);
    // The line found is g1f3 b8c6, and its first move alone becomes the arrow. The wait covers the
    // start of the engine process.
    QTRY_COMPARE(arrowText(*m_view, Qt2DArrows::BestMove), QStringLiteral("g1f3"));
    // Drawn over the board, one shape.
    int drawn = 0;
    // The arrow's item carries its layer under data key 0. The type is tested as well, since an
    // item without such data would read as 0.
    for (QGraphicsItem* item : m_view->scene()->items())
        drawn += item->type() == QGraphicsPathItem::Type && item->data(0).toInt() == Qt2DArrows::BestMove;
    QCOMPARE(drawn, 1);
    arrow->setChecked(false);
    QCOMPARE(arrowText(*m_view, Qt2DArrows::BestMove), QString());

    // A judged move shows the move that was better where it was played.
    playOn(*m_record, {"e2e4", "f7f6"});
    // One entry for each ply: index 1 stands for f7f6. Its better move is Black's and belongs to
    // the position before f7f6, after 1. e4.
    GameAnnotations annotations;
    annotations.m_moves.resize(2);
    annotations.m_moves[1].m_judgement = MoveJudgement::Blunder;
    annotations.m_moves[1].m_betterMove = parseMove("e7e5", Black);
    m_record->setAnnotations(annotations);
    // The list stands on the last move, so the arrow is there at once. Going to ply 0, which has
    // no better move, must take it away, and coming back must draw it again.
    QCOMPARE(arrowText(*m_view, Qt2DArrows::BetterMove), QStringLiteral("e7e5"));
    m_moveList->showPly(0);
    QCOMPARE(arrowText(*m_view, Qt2DArrows::BetterMove), QString());
    m_moveList->showPly(1);
    QCOMPARE(arrowText(*m_view, Qt2DArrows::BetterMove), QStringLiteral("e7e5"));
}

void AnnotationsTest::barStandsOnWhitesSide_data()
{
    // The orientation travels as an int, so the column needs no declared metatype; the test casts
    // it back.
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
    // Set on the views and not on the board view, because it is the bar that has to turn here.
    // openWindow had put White at the bottom.
    m_views->setOrientation(static_cast<BoardOrientation>(orientation));
    QCOMPARE(bar->isWhiteAtTop(), whiteAtTop);
    // White clearly ahead: White's colour fills her end of the bar.
    bar->setScore(WhiteScore{WhiteScore::Kind::Centipawns, 500});
    bar->resize(24, 200);
    const QImage image = bar->grab().toImage();
    // The samples lie in the middle of the 24 wide bar, 2 pixels in from either end. The lower one
    // is counted from the image's own height, which exceeds 200 on a screen with scaled pixels.
    const QColor whiteEnd = image.pixelColor(12, whiteAtTop ? 2 : image.height() - 3);
    const QColor blackEnd = image.pixelColor(12, whiteAtTop ? image.height() - 3 : 2);
    QVERIFY2(whiteEnd.lightness() > 200, qPrintable(whiteEnd.name()));
    QVERIFY2(blackEnd.lightness() < 100, qPrintable(blackEnd.name()));
}

void AnnotationsTest::coachSpeaksOfMistakesAndBlundersOnly_data()
{
    QTest::addColumn<QString>("scoreAfter");
    QTest::addColumn<QString>("note");
    // After 1. f3 Black is to move: the engine scores from Black's side.
    QTest::newRow("blunder") << "cp 600" << "1. f3?? allows e5: e4 was better, +0.20 → −6.00";
    // Black's +1.10 is White's -1.10, a loss of 130 centipawns against the +0.20 before the move.
    // In the other rows the loss is 620, 80 and 30, and the last two are too small for the coach
    // to speak.
    QTest::newRow("mistake") << "cp 110" << "1. f3? allows e5: e4 was better, +0.20 → −1.10";
    QTest::newRow("inaccuracy") << "cp 60" << "";
    QTest::newRow("fair move") << "cp 10" << "";
}

void AnnotationsTest::coachSpeaksOfMistakesAndBlundersOnly()
{
    QFETCH(QString, scoreAfter);
    QFETCH(QString, note);
    // Two searches, the position before f2f3 and the one after it, each with a read for the
    // position and one for the go. "await replied" holds back the second answer until the test
    // writes a file of that name.
    const QStringList script{"read", "say uciok",
                             "read", "read", "say info depth 9 score cp 20 pv e2e4", "say bestmove e2e4",
                             // The engine's reply is on the board before the check ends.
                             "read", "read", "await replied", "say info depth 9 score " + scoreAfter + " pv e7e5",
                             "say bestmove e7e5"};
    QVERIFY(m_folder->write(QStringLiteral("fake-script.txt"), script.join('\n').toUtf8() + '\n'));
    openWindow({PersonPlayer, EnginePlayer});
    Coach* coach = m_views->getCoach();
    QVERIFY(!coach->getAction()->isChecked());
    QVERIFY(coach->getAction()->isEnabled());
    coach->setEngine(EngineChoice{"Fake", "Fake", QStringLiteral(FAKE_ENGINE_PATH)});
    coach->getAction()->setChecked(true);
    QSignalSpy said(coach, &Coach::statusChanged);
    QSignalSpy takeBack(coach, &Coach::takeBackRequested);

    playOn(*m_record, {"f2f3"});
    // Both searches must have been asked for before Black replies. The second is now held by the
    // script, so the reply falls into a running check.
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
        // Show: the board as it stood after the move, the better move and the threat on it.
        QCOMPARE(arrowText(*m_view, Qt2DArrows::CoachMove), QString());
        // Show works from the game's later position: it takes the move list back to ply 0, where
        // the better move and the threat can be drawn on the board they belong to.
        noteDock->findChild<QPushButton*>(QStringLiteral("coachShow"))->click();
        QCOMPARE(m_moveList->getShownMove(), 0);
        QCOMPARE(arrowText(*m_view, Qt2DArrows::CoachMove), QStringLiteral("e2e4"));
        QCOMPARE(arrowText(*m_view, Qt2DArrows::Threat), QStringLiteral("e7e5"));
        // Back to the game, where they no longer hold.
        m_moveList->showPly(1);
        QCOMPARE(arrowText(*m_view, Qt2DArrows::CoachMove), QString());
        QCOMPARE(arrowText(*m_view, Qt2DArrows::Threat), QString());
        // The button sends a request and hides the note. Nothing in this window takes a move back,
        // so the signal is all there is to see.
        noteDock->findChild<QPushButton*>(QStringLiteral("coachTakeBack"))->click();
        QCOMPARE(takeBack.size(), 1);
        QVERIFY(!noteDock->isVisible());
    }
    // Still two searches, though the record has two moves: the engine's e7e5 led to none. The
    // positions below confirm that both belong to f2f3.
    QCOMPARE(engineInput().filter(QStringLiteral("go ")).size(), 2);
    QCOMPARE(engineInput().filter(QStringLiteral("position fen ")),
             (QStringList{"position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                          "position fen rnbqkbnr/pppppppp/8/8/8/5P2/PPPPP1PP/RNBQKBNR b KQkq - 0 1"}));
    // The choice is kept for the next window.
    QVERIFY(Coach(m_window.get(), m_moveList).getAction()->isChecked());
}

void AnnotationsTest::coachNamesWhatTheThreatTakes_data()
{
    // The position before the move told, the move as the list names it and
    // in coordinates, the engine's better move and its threat in the
    // position after it (none when empty), and what the coach says.
    QTest::addColumn<QString>("fen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("move");
    QTest::addColumn<bool>("isBlunder");
    QTest::addColumn<QString>("better");
    QTest::addColumn<QString>("threat");
    QTest::addColumn<QString>("words");
    const QString start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    // The knight on f6 attacks h5, so the threat captures on its target square and the piece named
    // is the queen standing there.
    QTest::newRow("the queen") << "rnbqkb1r/pppppppp/5n2/8/8/4P3/PPPP1PPP/RNBQKBNR w KQkq - 1 2" << "2. Qh5"
                               << "d1h5" << true << "g1f3" << "f6h5"
                               << "2. Qh5?? allows Nxh5, taking the queen: Nf3 was better, +0.60 → −2.40";
    // The pawn taken stands on d5 while exd6 ends on the empty d6, so a look at the target square
    // alone would find nothing taken.
    QTest::newRow("a pawn en passant") << "rnbqkbnr/pppppppp/8/4P3/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 2" << "2... d5"
                                       << "d7d5" << false << "g8f6" << "e5d6"
                                       << "2... d5? allows exd6, taking a pawn: Nf6 was better, +0.60 → −2.40";
    QTest::newRow("nothing taken") << start << "1. f3" << "f2f3" << true << "" << "e7e5"
                                   << "1. f3?? allows e5, +0.60 → −2.40";
    QTest::newRow("no threat") << start << "1. f3" << "f2f3" << true << "e2e4" << ""
                               << "1. f3??: e4 was better, +0.60 → −2.40";
    QTest::newRow("no moves") << start << "1. f3" << "f2f3" << false << "" << "" << "1. f3?, +0.60 → −2.40";
}

void AnnotationsTest::coachNamesWhatTheThreatTakes()
{
    QFETCH(QString, fen);
    QFETCH(QString, name);
    QFETCH(QString, move);
    QFETCH(bool, isBlunder);
    QFETCH(QString, better);
    QFETCH(QString, threat);
    QFETCH(QString, words);
    FenPosition position;
    std::string error;
    QVERIFY2(readFen(fen.toStdString(), position, error), error.c_str());
    const int mover = position.m_sideToMove;
    CoachWording::Check check;
    check.m_move = name;
    // The judgement is handed in and not worked out from the scores. All rows share +0.60 and
    // -2.40, even the one where Black moves and those numbers would favour him.
    check.m_judgement = isBlunder ? MoveJudgement::Blunder : MoveJudgement::Mistake;
    check.m_before = position.m_board;
    check.m_better = legalEngineMove(better.toStdString(), check.m_before, mover);
    // An empty text must give no move, and a text in the row must be legal in its position. A slip
    // in a row's better move therefore fails here and not in the wording.
    QCOMPARE(check.m_better.has_value(), !better.isEmpty());
    check.m_scoreBefore = WhiteScore{WhiteScore::Kind::Centipawns, 60};
    check.m_after = check.m_before;
    QVERIFY(playLegalMove(check.m_after, parseMove(move.toStdString(), mover)));
    // The threat answers the move, so it is read on the board after the move and for the other
    // side. m_after must have been played on before this line.
    check.m_threat = legalEngineMove(threat.toStdString(), check.m_after, mover == White ? Black : White);
    QCOMPARE(check.m_threat.has_value(), !threat.isEmpty());
    check.m_scoreAfter = WhiteScore{WhiteScore::Kind::Centipawns, -240};
    QCOMPARE(CoachWording::describe(check), words);
}

REGISTER_QT_TEST(tst_annotations, AnnotationsTest)
#include "tst_annotations.moc"

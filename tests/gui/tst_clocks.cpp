// Games on a clock: the words for an end on time, the clock view, the
// choice of a time control, and whole games in the window on a clock driven
// by the test's own time.

#include "QtTestRunner.h"
#include "ClockSupport.h"
#include "ShellTestSupport.h"

#include "Controlers/QtGNUChessControler.h"
#include "UI/ClockView.h"
#include "UI/GameClock.h"
#include "UI/GameWording.h"
#include "UI/TimeControlChooser.h"

#include <QClipboard>
#include <QDockWidget>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QSpinBox>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
// Lets std::chrono::milliseconds be a column type in timeFormat_data() and be fetched back by
// QFETCH. The macro specialises a template of Qt's, so it has to stand at global scope.
Q_DECLARE_METATYPE(std::chrono::milliseconds)

namespace {

// The winner is the other side, or -1 for a draw, as when the side with time left has only its
// king.
GameState endedOnTime(int sideOutOfTime, int winner)
{
    return GameState{sideOutOfTime, false, winner, GameEnd::Time};
}

// isVisible() is false as long as a parent is hidden, so the answer means something only once the
// window has been shown, as startGame() does. Without a dock the view is not asked for.
bool isClockShown(const GameWidget& window)
{
    const auto* dock = window.findChild<QDockWidget*>(QStringLiteral("clockDock"));
    return dock && dock->isVisible() && clockView(window)->isVisible();
}

}

// Qt Test calls init() before and cleanup() after every test function and data row, so no
// settings, files or queued answers pass from one to the next. The clocks read m_time, which the
// tests move by advance(), but their ticks come from the event loop in real time. After an advance
// a check of the view therefore waits for a tick.
class ClocksTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void endOnTimeWording_data();
    void endOnTimeWording();
    void timeFormat_data();
    void timeFormat();
    void viewShowsTheRunningSide();
    void chooserOffersPresetsAndOwnControls();
    void chooserRemembersTheLastChoice();
    void flagIsToldOncePerRun();
    void holdEndsNoPauseItFound();

    void gameWithoutClockShowsNone();
    void flagFallEndsTheGameInTheWindow();
    void clockStopsAtTheEndOfTheGame();
    void loadAndNewGameHoldTheClockAndALoadedGameHasNone();
    void engineIsToldTheClocks();

private:
    void startGame(const QStringList& players, const QString& control);

    std::unique_ptr<ScratchSettings> m_settings;
    std::unique_ptr<WorkFolder> m_folder;
    std::unique_ptr<ModalAnswerer> m_answerer;
    std::unique_ptr<GameWidget> m_window;
    FakeTime m_time;
};

void ClocksTest::init()
{
    m_settings = std::make_unique<ScratchSettings>();
    QVERIFY(m_settings->isValid());
    m_folder = std::make_unique<WorkFolder>();
    m_answerer = std::make_unique<ModalAnswerer>();
    // A game in progress is given up for the next one.
    m_answerer->replyToQuestions(QMessageBox::Discard);
    m_time = FakeTime();
}

void ClocksTest::cleanup()
{
    // The window goes first, while the answerer still stands: a dialog opened as the window closes
    // is then answered, and counts in the check below.
    m_window.reset();
    QVERIFY(m_answerer->unexpectedDialogs().isEmpty());
    m_answerer.reset();
    m_folder.reset();
    m_settings.reset();
}

// Opens a window on the test's time and starts a game by answering the New Game dialog. The time
// source is set before newGame(), so that the game's clock runs on it from the start.
void ClocksTest::startGame(const QStringList& players, const QString& control)
{
    m_window = std::make_unique<GameWidget>();
    m_window->setClockSource(m_time.source());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Queued beforehand, because newGame() opens a modal dialog and does not return until that is
    // closed.
    m_answerer->expect(chooseGame(players, control));
    m_window->newGame();
    QVERIFY(boardView(*m_window));
}

void ClocksTest::endOnTimeWording_data()
{
    QTest::addColumn<GameState>("state");
    QTest::addColumn<QString>("words");
    QTest::newRow("White's flag") << endedOnTime(White, Black) << "Black wins on time";
    QTest::newRow("Black's flag") << endedOnTime(Black, White) << "White wins on time";
    QTest::newRow("White's flag, Black bare")
        << endedOnTime(White, -1) << "Draw: White's time ran out and Black has only the king";
    QTest::newRow("Black's flag, White bare")
        << endedOnTime(Black, -1) << "Draw: Black's time ran out and White has only the king";
}

void ClocksTest::endOnTimeWording()
{
    QFETCH(GameState, state);
    QFETCH(QString, words);
    QCOMPARE(GameWording::getOutcome(state), words);
    // The status bar says the same, whoever plays.
    QCOMPARE(GameWording({PersonPlayer, EnginePlayer}).getStatus(state), words);
}

void ClocksTest::timeFormat_data()
{
    QTest::addColumn<std::chrono::milliseconds>("remaining");
    QTest::addColumn<QString>("text");
    // The explicit conversions are needed: operator<< takes the type it is given, and 15min alone
    // would be std::chrono::minutes, which does not match the column.
    QTest::newRow("a whole 15+10") << std::chrono::milliseconds(15min) << "15:00";
    QTest::newRow("seconds round down") << std::chrono::milliseconds(4min + 59s + 999ms) << "4:59";
    // Tenths begin below ten seconds: 10,000 ms gives 0:10, while 9,999 ms gives 9.9 and not 10.0.
    QTest::newRow("ten seconds, no tenths yet") << std::chrono::milliseconds(10s) << "0:10";
    QTest::newRow("tenths under ten seconds") << std::chrono::milliseconds(9s + 999ms) << "9.9";
    QTest::newRow("tenths round down") << std::chrono::milliseconds(1s + 50ms) << "1.0";
    QTest::newRow("flag") << std::chrono::milliseconds(0) << "0.0";
    QTest::newRow("hours") << std::chrono::milliseconds(1h + 5min) << "1:05:00";
    // 10,809 s is 3 h, 0 min and 9 s: once hours are shown, minutes and seconds keep two digits
    // each.
    QTest::newRow("three hours") << std::chrono::milliseconds(180min + 9s) << "3:00:09";
}

void ClocksTest::timeFormat()
{
    QFETCH(std::chrono::milliseconds, remaining);
    QFETCH(QString, text);
    QCOMPARE(ClockView::format(remaining), text);
}

// A GameClock::Pause holds the clock for as long as the object lives. No event loop runs here, so
// getRemaining() has to reckon from the time source itself and not from the last tick.
void ClocksTest::holdEndsNoPauseItFound()
{
    GameClock clock(TimeControl(1min, 0s), m_time.source());
    clock.recordMove(White);
    {
        const GameClock::Pause hold(&clock);
        m_time.advance(10s);
    }
    m_time.advance(5s);
    // 60 s less the 5 s after the hold; the 10 s inside it do not count.
    QCOMPARE(clock.getRemaining(Black), ChessClock::Duration(55s));

    // A game the person paused stays paused when a dialog's hold ends.
    clock.pause();
    {
        const GameClock::Pause hold(&clock);
    }
    m_time.advance(20s);
    QVERIFY(clock.isPaused());
    // Had the hold's end set the clock going, 20 s more would be gone and 35 s left.
    QCOMPARE(clock.getRemaining(Black), ChessClock::Duration(55s));
}

void ClocksTest::viewShowsTheRunningSide()
{
    ClockView view;
    GameClock clock(TimeControl(1min, 2s), m_time.source());
    QVERIFY(view.isHidden());
    view.follow(&clock);
    QVERIFY(!view.isHidden());
    QCOMPARE(view.getTimeLabel(White)->text(), "1:00");
    QCOMPARE(view.getTimeLabel(Black)->text(), "1:00");
    QVERIFY(!view.isHighlighted(White) && !view.isHighlighted(Black));

    clock.recordMove(White);
    // 60 s less 50.5 s leaves 9.5 s, which is under ten and so shown in tenths.
    m_time.advance(50s + 500ms);
    // The view follows the clock's tick, not the test's calls.
    QTRY_COMPARE(view.getTimeLabel(Black)->text(), "9.5");
    QCOMPARE(view.getTimeLabel(White)->text(), "1:00");
    QVERIFY(view.isHighlighted(Black) && !view.isHighlighted(White));

    clock.recordMove(Black);
    // The move earns the 2 s increment: 9.5 + 2 = 11.5 s, shown as 0:11. There is no waiting here,
    // so recordMove() has to bring the view up to date itself, without a tick.
    QCOMPARE(view.getTimeLabel(Black)->text(), "0:11");
    QVERIFY(view.isHighlighted(White) && !view.isHighlighted(Black));
    clock.stop();
    QVERIFY(!view.isHighlighted(White) && !view.isHighlighted(Black));

    view.follow(nullptr);
    QVERIFY(view.isHidden());
}

void ClocksTest::chooserOffersPresetsAndOwnControls()
{
    TimeControlChooser chooser;
    auto* combo = chooser.findChild<QComboBox*>(QStringLiteral("timeControlCombo"));
    auto* minutes = chooser.findChild<QSpinBox*>(QStringLiteral("clockMinutes"));
    auto* increment = chooser.findChild<QSpinBox*>(QStringLiteral("clockIncrement"));
    QVERIFY(combo && minutes && increment);
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries.append(combo->itemText(i));
    QCOMPARE(entries, (QStringList{"No clock", "1+0", "3+2", "5+0", "10+5", "15+10", "Custom"}));
    // No clock unless one was chosen before.
    QVERIFY(chooser.getTimeControl().isNone());
    QVERIFY(!minutes->isEnabled() && !increment->isEnabled());

    combo->setCurrentIndex(combo->findText(QStringLiteral("10+5")));
    QCOMPARE(chooser.getTimeControl(), TimeControl(10min, 5s));

    combo->setCurrentIndex(combo->findText(QStringLiteral("Custom")));
    QVERIFY(minutes->isEnabled() && increment->isEnabled());
    minutes->setValue(7);
    increment->setValue(30);
    QCOMPARE(chooser.getTimeControl(), TimeControl(7min, 30s));
    // The spin boxes keep to what a control can be.
    minutes->setValue(0);
    QCOMPARE(minutes->value(), 1);

    chooser.setTimeControl(TimeControl(3min, 2s));
    QCOMPARE(combo->currentText(), "3+2");
    QVERIFY(!minutes->isEnabled());
    // 2+1 is not among the presets, so the chooser falls back to Custom and carries the values in
    // its spin boxes.
    chooser.setTimeControl(TimeControl(2min, 1s));
    QCOMPARE(combo->currentText(), "Custom");
    QCOMPARE(chooser.getTimeControl(), TimeControl(2min, 1s));
}

void ClocksTest::chooserRemembersTheLastChoice()
{
    {
        // The scope ends the first chooser, so the one made below can know the choice only from
        // the settings, where it is kept as minutes+seconds.
        TimeControlChooser chooser;
        chooser.setTimeControl(TimeControl(12min, 3s));
        chooser.remember();
    }
    QCOMPARE(QSettings(QStringLiteral("Sixtyfour"), QStringLiteral("Sixtyfour")).value("newGame/timeControl").toString(),
             "12+3");
    QCOMPARE(TimeControlChooser().getTimeControl(), TimeControl(12min, 3s));

    // A spoilt entry plays without a clock.
    QSettings(QStringLiteral("Sixtyfour"), QStringLiteral("Sixtyfour")).setValue("newGame/timeControl", "0+5");
    // Zero minutes make the whole entry void; unlike the spin box, reading it does not raise them
    // to 1.
    QVERIFY(TimeControlChooser().getTimeControl().isNone());
}

void ClocksTest::flagIsToldOncePerRun()
{
    GameClock clock(TimeControl(1min, 0s), m_time.source());
    QSignalSpy flags(&clock, &GameClock::flagFell);
    clock.recordMove(White);
    m_time.advance(60s);
    // The signal comes from the tick that finds the time used up, so the test waits for it. Its
    // argument is the side out of time: White's move set Black's clock running.
    QTRY_COMPARE(flags.size(), 1);
    QCOMPARE(flags.at(0).at(0).toInt(), Black);
    // More ticks of a clock at zero tell nothing new.
    QTest::qWait(3 * GameClock::tickMilliseconds);
    QCOMPARE(flags.size(), 1);
}

void ClocksTest::gameWithoutClockShowsNone()
{
    startGame({QStringLiteral("Player"), QStringLiteral("Player")}, QStringLiteral("No clock"));
    QVERIFY(!isClockShown(*m_window));
    QVERIFY(!clockView(*m_window)->isVisible());
}

void ClocksTest::flagFallEndsTheGameInTheWindow()
{
    startGame({QStringLiteral("Player"), QStringLiteral("Player")}, QStringLiteral("1+0"));
    QVERIFY(isClockShown(*m_window));
    QCOMPARE(shownTime(*m_window, White), "1:00");
    // Nothing runs before White's first move.
    m_time.advance(30s);
    // Two ticks are long enough for the label to change if the clock were running.
    QTest::qWait(2 * GameClock::tickMilliseconds);
    QCOMPARE(shownTime(*m_window, White), "1:00");

    Qt2DDisplay* view = boardView(*m_window);
    QTRY_VERIFY(board::hasPiece(view, "e2", White, Pawn));
    board::drag(view, "e2", "e4");
    // Time advanced before Black's clock runs would not be taken from Black, so the test waits for
    // the highlight first. After that 60 - 59 leaves 1.0 s.
    QTRY_VERIFY(clockView(*m_window)->isHighlighted(Black));
    m_time.advance(59s);
    QTRY_COMPARE(shownTime(*m_window, Black), "1.0");
    QCOMPARE(statusText(*m_window), "Black to move");

    m_time.advance(1s);
    QTRY_COMPARE(statusText(*m_window), "White wins on time");
    QTRY_COMPARE(m_answerer->messageTexts(), QStringList{"White wins on time"});
    QCOMPARE(shownTime(*m_window, Black), "0.0");
    QVERIFY(!clockView(*m_window)->isHighlighted(Black));
    QVERIFY(view->getState().isOver());
    QTRY_COMPARE(gameThreadCount(), 0);

    // The record says who won.
    menuAction(*m_window, QStringLiteral("Copy &PGN"))->trigger();
    QVERIFY2(QGuiApplication::clipboard()->text().contains(QStringLiteral("1. e4 1-0")),
             qPrintable(QGuiApplication::clipboard()->text()));
}

void ClocksTest::clockStopsAtTheEndOfTheGame()
{
    startGame({QStringLiteral("Player"), QStringLiteral("Player")}, QStringLiteral("3+2"));
    Qt2DDisplay* view = boardView(*m_window);
    // Fool's mate, a second a move.
    const char* const moves[][2] = {{"f2", "f3"}, {"e7", "e5"}, {"g2", "g4"}, {"d8", "h4"}};
    // An even ply is White's and an odd one Black's, so the side highlighted after a move is 1 -
    // ply % 2: 1, Black, after ply 0. Waiting for it keeps the next second from being advanced
    // before the clock has changed sides. After the mate at ply 3 neither side's time runs.
    for (int ply = 0; ply < 4; ++ply) {
        m_time.advance(1s);
        // The view takes its size once the docks are in place.
        QTRY_VERIFY(board::pieceOn(view, moves[ply][0]));
        board::drag(view, moves[ply][0], moves[ply][1]);
        // The clock has taken the move when the other side's time runs.
        if (ply < 3)
            QTRY_VERIFY(clockView(*m_window)->isHighlighted(1 - ply % 2));
    }
    QTRY_COMPARE(statusText(*m_window), "Black wins by checkmate");
    QTRY_COMPARE(m_answerer->messageTexts(), QStringList{"Black wins by checkmate"});
    // White's first move started the clock; every later move took a second
    // off and gave two back.
    QCOMPARE(shownTime(*m_window, White), "3:01");
    // White has one such move: 180 - 1 + 2 = 181 s. Black has two, the mating move included: 180 -
    // 1 + 2 - 1 + 2 = 182 s.
    QCOMPARE(shownTime(*m_window, Black), "3:02");
    // Five minutes are more than White has left: a clock still running would fall to zero and
    // bring a second message.
    m_time.advance(5min);
    QTest::qWait(2 * GameClock::tickMilliseconds);
    QCOMPARE(shownTime(*m_window, White), "3:01");
    QVERIFY(!clockView(*m_window)->isHighlighted(White));
    QCOMPARE(m_answerer->messages().size(), 1);
}

void ClocksTest::loadAndNewGameHoldTheClockAndALoadedGameHasNone()
{
    QVERIFY(m_folder->write(QStringLiteral("savedGames/opening.chess"), "e2e4 - e7e5\ng1f3"));
    startGame({QStringLiteral("Player"), QStringLiteral("Player")}, QStringLiteral("5+0"));
    Qt2DDisplay* view = boardView(*m_window);
    QTRY_VERIFY(board::hasPiece(view, "e2", White, Pawn));
    board::drag(view, "e2", "e4");
    QTRY_VERIFY(clockView(*m_window)->isHighlighted(Black));
    m_time.advance(10s);
    QTRY_COMPARE(shownTime(*m_window, Black), "4:50");

    // Ten minutes in the file dialog, then Cancel: Black still has 4:50.
    m_answerer->expect([this](QWidget* pModal) {
        // The time passes while the dialog is open. Ten minutes are more than Black's 4:50, so
        // without the hold the flag would fall and end the game.
        m_time.advance(10min);
        qobject_cast<QDialog*>(pModal)->reject();
    });
    m_window->loadGame();
    // Shows that the dialog did come up; otherwise the time would not have been advanced and the
    // next check would prove nothing.
    QVERIFY(!m_answerer->hasPendingAnswers());
    QCOMPARE(shownTime(*m_window, Black), "4:50");
    QCOMPARE(statusText(*m_window), "Black to move");
    m_time.advance(5s);
    QTRY_COMPARE(shownTime(*m_window, Black), "4:45");

    // Ten minutes in the New Game dialog, then Cancel: the same.
    m_answerer->expect([this](QWidget* pModal) {
        m_time.advance(10min);
        qobject_cast<QDialog*>(pModal)->reject();
    });
    m_window->newGame();
    QVERIFY(!m_answerer->hasPendingAnswers());
    QCOMPARE(shownTime(*m_window, Black), "4:45");
    QCOMPARE(statusText(*m_window), "Black to move");

    // A loaded game is played without a clock.
    m_answerer->expect(answers::chooseFile(m_folder->filePath(QStringLiteral("savedGames/opening.chess"))));
    m_window->loadGame();
    // The file holds e4 e5 Nf3, so the knight on f3 marks the end of the load and Black is to
    // move.
    QTRY_VERIFY(board::hasPiece(boardView(*m_window), "f3", White, Knight));
    QVERIFY(!isClockShown(*m_window));
    m_time.advance(10min);
    QTest::qWait(2 * GameClock::tickMilliseconds);
    QCOMPARE(statusText(*m_window), "Black to move");
    QVERIFY(m_answerer->otherMessageTexts().isEmpty());
}

// Against the scripted stand-in for GNU Chess, which logs what it receives.
void ClocksTest::engineIsToldTheClocks()
{
    QVERIFY(QDir().mkpath(QStringLiteral("data/bin/win")));
    QVERIFY(QFile::link(QStringLiteral(FAKE_ENGINE_PATH), QString::fromLatin1(QtGNUChessControler::enginePath)));
    // The first four reads take level, time, otim and e2e4; then the script answers e7e5 and reads
    // time, otim and d2d4. That makes the seven lines waited for below.
    QVERIFY(m_folder->write(QStringLiteral("fake-script.txt"),
                            "read\nread\nread\nread\nsay My move is: e7e5\nread\nread\nread\n"));
    startGame({QStringLiteral("Player"), QStringLiteral("GNUChess")}, QStringLiteral("3+2"));
    Qt2DDisplay* view = boardView(*m_window);
    QTRY_VERIFY(board::hasPiece(view, "e2", White, Pawn));
    board::drag(view, "e2", "e4");
    QTRY_VERIFY(board::hasPiece(view, "e5", Black, Pawn));
    // The 10 s are to be White's, so they are not advanced until White's clock runs.
    QTRY_VERIFY(clockView(*m_window)->isHighlighted(White));
    m_time.advance(10s);
    board::drag(view, "d2", "d4");
    // The engine's own time first: its move took nothing and earned 2 s.
    QTRY_VERIFY(m_folder->read(QStringLiteral("fake-input.log")).count('\n') == 7);
    const QList<QByteArray> lines = m_folder->read(QStringLiteral("fake-input.log")).split('\n');
    // level gives no move count, 3 minutes and 2 seconds' increment; time and otim are in
    // hundredths of a second, so 3 minutes are 18000.
    QCOMPARE(lines.mid(0, 4), (QList<QByteArray>{"level 0 3 2", "time 18000", "otim 18000", "e2e4"}));
    QCOMPARE(lines.value(4), QByteArray("time 18200"));
    // White used 10 of its 180 s, so the value starts with 17 with or without the 2 s earned:
    // 17000 or 17200.
    QVERIFY2(lines.value(5).startsWith("otim 17"), lines.value(5).constData());
    QCOMPARE(lines.value(6), QByteArray("d2d4"));
}

REGISTER_QT_TEST(tst_clocks, ClocksTest)
#include "tst_clocks.moc"

// The sounds of a game as events: which sound each move, end and clock
// makes, and what the window sends to its sound sink as a game is played,
// taken back, ended on time or played with sounds turned off.

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include "Game/Fen.h"
#include "UI/GameClock.h"
#include "UI/GameSounds.h"
#include "UI/SoundEvents.h"
#include "UI/SoundSink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>

#include <chrono>
#include <memory>
#include <optional>

using namespace std::chrono_literals;

namespace {

// The names of the sounds played, in order, for the test to read.
class RecordingSink : public SoundSink
{
public:
    // Borrows the list and does not own it. The list belongs to the test, so the names stay
    // readable after a window and its sink are gone.
    explicit RecordingSink(QStringList* pPlayed) : m_played(pPlayed) {}
    void play(Sound sound) override { m_played->append(QLatin1String(soundName(sound))); }

private:
    QStringList* m_played;
};

// A time that moves only when the test says.
class SteppedTime
{
public:
    void advance(ChessClock::Duration duration) { m_now += duration; }
    GameClock::Source source()
    {
        // The lambda holds a pointer to this object, not a copy of the time, so a later advance()
        // shows in the next reading of a source handed out earlier.
        return [this] { return m_now; };
    }

private:
    ChessClock::TimePoint m_now{std::chrono::hours(1)};
};

ChessBoard boardOf(const char* fen)
{
    FenPosition position;
    std::string error;
    // A position that cannot be read ends the whole program. The function has to return a board,
    // so QVERIFY, which returns nothing, cannot be used here.
    if (!readFen(fen, position, error))
        qFatal("%s: %s", fen, error.c_str());
    return position.m_board;
}

CMove moveOf(const char* from, const char* to, int color)
{
    return CMove(color, board::square(QLatin1String(from)), board::square(QLatin1String(to)));
}

GameState stateAfter(int sideToMove, bool isCheck, GameEnd end = GameEnd::None)
{
    // The third field is the winner. In a mate the side to move has lost, so 1 - sideToMove names
    // the other side: Black to move and mated gives White. Any other end, or none, gives -1. The
    // sum relies on the two colours being 0 and 1.
    return GameState{sideToMove, isCheck, end == GameEnd::Checkmate ? 1 - sideToMove : -1, end};
}

QString nameOf(const std::optional<Sound>& sound)
{
    // Silence becomes a word of its own, so a table row can expect it like a sound and a failed
    // comparison prints it.
    return sound ? QLatin1String(soundName(*sound)) : QStringLiteral("none");
}

// Sets the Sounds box of the preferences and accepts them.
ModalAnswerer::Answer chooseSounds(bool hasSounds)
{
    // Runs later, when the dialog is open, so the wanted state is captured by value. A failed
    // check returns from this lambda alone and leaves the dialog unaccepted.
    return [hasSounds](QWidget* pModal) {
        auto* dialog = qobject_cast<QDialog*>(pModal);
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("PreferencesDialog"));
        auto* sounds = dialog->findChild<QCheckBox*>(QStringLiteral("sounds"));
        QVERIFY(sounds);
        sounds->setChecked(hasSounds);
        dialog->accept();
    };
}

}

// Each test runs on the fixture's window with a RecordingSink in place, and compares the whole
// list of names, so a sound too many fails as surely as one missing.
class SoundsTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachMoveHasItsSound_data();
    void eachMoveHasItsSound();
    void clockSoundsOnceEachTimeItFallsUnderTenSeconds();

    void gameIsHeardMoveByMoveToItsEnd();
    void takeBackReplaysInSilence();
    void soundsTurnedOffStayOffAfterARestart();
    void clockUnderTenSecondsIsHeardInTheWindow();

private:
    // Sends the window's sounds to m_played from now on.
    void listen();
    // Ctrl+, in the active window.
    void openPreferences();
    void restart();

    // Oldest sound first. init() empties it but restart() does not, so a test can judge what was
    // heard before and after a restart in one comparison.
    QStringList m_played;
};

void SoundsTest::init()
{
    // Has to come before listen(), which looks for the sounds inside m_window.
    setUp();
    m_played.clear();
    listen();
}

void SoundsTest::cleanup()
{
    tearDown();
}

void SoundsTest::listen()
{
    auto* sounds = m_window->findChild<GameSounds*>(QStringLiteral("gameSounds"));
    QVERIFY(sounds);
    // The sink goes to the window's own GameSounds, so a new window needs a new call.
    sounds->setSink(std::make_unique<RecordingSink>(&m_played));
}

void SoundsTest::openPreferences()
{
    m_window->activateWindow();
    // The shortcut reaches the window only while it is active, and a dialog closed before may have
    // left it inactive.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // The answer to the dialog must be expected before this call: the tests check right after it
    // that no answer is pending.
    QTest::keyClick(m_window.get(), Qt::Key_Comma, Qt::ControlModifier);
}

void SoundsTest::restart()
{
    // Dropped first, because assigning alone would build the new window while the old one still
    // stands, and a restart never has both.
    m_window.reset();
    m_window = std::make_unique<GameWidget>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    listen();
}

void SoundsTest::eachMoveHasItsSound_data()
{
    QTest::addColumn<QString>("fen");
    QTest::addColumn<CMove>("move");
    QTest::addColumn<GameState>("after");
    QTest::addColumn<QString>("sound");

    const char* const start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    const char* const pawnTakes = "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1";
    const char* const enPassant = "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2";
    const char* const rookTakesWithCheck = "4k3/8/8/8/8/8/4p3/4RK2 w - - 0 1";
    const char* const rookChecks = "4k3/8/8/8/8/8/8/R3K3 w - - 0 1";
    // The king on g8 is shut in by its own pawns on f7, g7 and h7, so a rook on a8 mates.
    const char* const backRank = "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1";
    QTest::newRow("quiet move") << start << moveOf("g1", "f3", White) << stateAfter(Black, false) << "move";
    QTest::newRow("capture") << pawnTakes << moveOf("e4", "d5", White) << stateAfter(Black, false) << "capture";
    // The target square d6 is empty and the pawn taken stands on d5, so looking for a piece on the
    // target is not enough to hear this capture.
    QTest::newRow("en passant") << enPassant << moveOf("e5", "d6", White) << stateAfter(Black, false)
                                << "capture";
    QTest::newRow("check") << rookChecks << moveOf("a1", "a8", White) << stateAfter(Black, true) << "check";
    // The rook takes on e2 and then faces the king on e8 along the open file. Both sounds would
    // fit, and check goes before capture.
    QTest::newRow("capture with check")
        << rookTakesWithCheck << moveOf("e1", "e2", White) << stateAfter(Black, true) << "check";
    // The end of the game has its own sound.
    QTest::newRow("mate") << backRank << moveOf("a1", "a8", White) << stateAfter(Black, true, GameEnd::Checkmate)
                          << "none";
}

void SoundsTest::eachMoveHasItsSound()
{
    QFETCH(QString, fen);
    QFETCH(CMove, move);
    QFETCH(GameState, after);
    QFETCH(QString, sound);
    // The board is the one before the move, where a captured piece still stands. Check and mate
    // come from the state written in the row, not from the board.
    QCOMPARE(nameOf(SoundEvents::forMove(boardOf(qPrintable(fen)), move, after)), sound);
}

void SoundsTest::clockSoundsOnceEachTimeItFallsUnderTenSeconds()
{
    // One object takes all the readings, as it remembers for each side whether the warning has
    // been given. The order of the rows therefore matters. White is silent at exactly 10 s, sounds
    // at 9999 ms, stays silent at 5 s and 1 s, is armed again by 12 s and sounds at 8 s. Black's
    // warning at 9 s is counted apart, so Black's 0 s adds nothing.
    SoundEvents events;
    const struct
    {
        int side;
        std::chrono::milliseconds remaining;
        const char* sound;
    } readings[] = {
        {White, 60s, "none"},  {Black, 60s, "none"},     {White, 10s, "none"},  {White, 9999ms, "low-time"},
        {White, 5s, "none"},   {Black, 9s, "low-time"},  {White, 1s, "none"},   // an increment lifts it again
        {White, 12s, "none"},  {White, 8s, "low-time"},  {Black, 0s, "none"},
    };
    for (const auto& reading : readings)
        QCOMPARE(nameOf(events.forClock(reading.side, reading.remaining)), QLatin1String(reading.sound));
}

void SoundsTest::gameIsHeardMoveByMoveToItsEnd()
{
    QVERIFY(startGame());
    // The two captures on d5 clear White's e-pawn away, so the queen's move to e5 checks the king
    // on e1. The bishop then steps between on e2, a quiet move again.
    const QList<PlayedMove> moves = {{"e2", "e4", White, Pawn},   {"d7", "d5", Black, Pawn},
                                     {"e4", "d5", White, Pawn},   {"d8", "d5", Black, Queen},
                                     {"b1", "c3", White, Knight}, {"d5", "e5", Black, Queen},
                                     {"f1", "e2", White, Bishop}};
    // Each move once the game has taken the one before.
    for (int i = 0; i < moves.size(); ++i) {
        QVERIFY2(play(moves[i]), moves[i].to);
        // The sound may come after the move shows on the board, so the count is awaited before the
        // next move.
        QTRY_COMPARE(m_played.size(), i + 1);
    }
    QCOMPARE(m_played, (QStringList{"move", "move", "capture", "capture", "move", "check", "move"}));

    // Resigning asks for confirmation, so the reply has to be ready before resign() is called.
    m_answerer->replyToQuestions(QMessageBox::Yes);
    m_window->resign();
    QTRY_COMPARE(m_played.size(), 8);
    QCOMPARE(m_played.last(), QStringLiteral("end"));
}

void SoundsTest::takeBackReplaysInSilence()
{
    QVERIFY(startGame());
    QVERIFY(play({"e2", "e4", White, Pawn}));
    QVERIFY(play({"d7", "d5", Black, Pawn}));
    QVERIFY(play({"e4", "d5", White, Pawn}));
    QTRY_COMPARE(m_played, (QStringList{"move", "move", "capture"}));
    m_window->takeBack();
    // The view is looked up anew at each try and tested for null, since taking back replaces the
    // board.
    QTRY_VERIFY(boardView(*m_window) && board::hasPiece(boardView(*m_window), "e4", White, Pawn));
    // The game goes on on the new board, and is heard again.
    QVERIFY(play({"e4", "e5", White, Pawn}));
    // Had the replay of the two remaining moves been heard, two more names would stand before the
    // last one.
    QTRY_COMPARE(m_played, (QStringList{"move", "move", "capture", "move"}));
}

void SoundsTest::soundsTurnedOffStayOffAfterARestart()
{
    QVERIFY(startGame());
    m_answerer->expect(chooseSounds(false));
    openPreferences();
    QVERIFY(!m_answerer->hasPendingAnswers());
    QVERIFY(play({"e2", "e4", White, Pawn}));

    restart();
    QVERIFY(startGame());
    QVERIFY(play({"e2", "e4", White, Pawn}));
    QVERIFY(play({"d7", "d5", Black, Pawn}));
    // Covers both windows, since the list was not emptied in between: the move before the restart
    // and the two after it were all silent.
    QCOMPARE(m_played, QStringList());

    // And back on, at once.
    m_answerer->expect(chooseSounds(true));
    openPreferences();
    QVERIFY(!m_answerer->hasPendingAnswers());
    QVERIFY(play({"e4", "d5", White, Pawn}));
    // Only the new capture is heard; moves made while the sounds were off are not made up for.
    QTRY_COMPARE(m_played, QStringList{"capture"});
}

void SoundsTest::clockUnderTenSecondsIsHeardInTheWindow()
{
    SteppedTime time;
    // Set before the game starts, so the game's clock never reads real time.
    m_window->setClockSource(time.source());
    m_answerer->expect([](QWidget* pModal) {
        auto* dialog = qobject_cast<QDialog*>(pModal);
        QVERIFY(dialog);
        auto* controls = dialog->findChild<QComboBox*>(QStringLiteral("timeControlCombo"));
        QVERIFY(controls);
        // findText gives -1 for a missing entry, and setting that index would clear the choice
        // instead of failing.
        QVERIFY(controls->findText(QStringLiteral("1+0")) >= 0);
        controls->setCurrentIndex(controls->findText(QStringLiteral("1+0")));
        dialog->accept();
    });
    m_window->newGame();
    Qt2DDisplay* view = boardView(*m_window);
    QVERIFY(view);
    QTRY_VERIFY(board::hasPiece(view, "e2", White, Pawn));
    QVERIFY(play({"e2", "e4", White, Pawn}));
    // Heard once the clock has taken the move and runs for Black.
    QTRY_COMPARE(m_played, QStringList{"move"});
    // Black has one minute and no increment, so 10 s are left, which is not yet under the limit.
    time.advance(50s);
    // Silence cannot be awaited, so the test lets three ticks pass in which a wrong sound would
    // have come.
    QTest::qWait(3 * GameClock::tickMilliseconds);
    QCOMPARE(m_played, QStringList{"move"});
    // Now 51 s are used and 9 s are left: the first reading under the limit.
    time.advance(1s);
    QTRY_COMPARE(m_played, (QStringList{"move", "low-time"}));
    // At 4 s left the warning has already been given and must not come again.
    time.advance(5s);
    QTest::qWait(3 * GameClock::tickMilliseconds);
    QCOMPARE(m_played, (QStringList{"move", "low-time"}));
    // The 60 s are used up, so Black loses on time, heard as the end and not as another warning.
    time.advance(4s);
    QTRY_COMPARE(m_played, (QStringList{"move", "low-time", "end"}));
}

REGISTER_QT_TEST(tst_sounds, SoundsTest)
#include "tst_sounds.moc"

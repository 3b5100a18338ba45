// A game session without a window: people and the scripted engine play it,
// moves are taken back, a flag falls, an engine fails; what the session
// records, says in the status bar's words and signals is checked.

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include "Controlers/QtGNUChessControler.h"
#include "Game/Fen.h"
#include "Game/MoveText.h"
#include "UI/GameFileReader.h"
#include "UI/GameSession.h"
#include "UI/MoveListModel.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The session's time, moved on by the test.
class SessionTime
{
public:
    // The returned function holds a pointer to this object, so the SessionTime must outlive the
    // session that reads it; the tests declare it before the session for that reason.
    GameClock::Source source()
    {
        return [this] { return m_now; };
    }
    // Time stands still between calls, so a clock can run down only by what a test adds here.
    void advance(ChessClock::Duration duration) { m_now += duration; }

private:
    ChessClock::TimePoint m_now{std::chrono::hours(1)};
};

// The moves the session would save, in coordinates.
QString recorded(const GameSession& session)
{
    // The moves are joined by single blanks, as in "e2e4 e7e5"; a game without moves gives an
    // empty string.
    QStringList moves;
    for (const CMove& move : session.getPgn().m_moves)
        moves.append(QString::fromStdString(writeMove(move)));
    return moves.join(' ');
}


// A session shown on its own view and started, for these players.
struct ShownSession
{
    // The game starts inside the constructor, so a signal spy attached afterwards misses whatever
    // start() has already emitted. Tests that need those signals build a GameSession themselves.
    explicit ShownSession(const GameSetup& setup, GameClock::Source source = {}) : session(setup, std::move(source))
    {
        session.getView()->show();
        session.start();
    }
    // The board fills some time after start(), so this runs the event loop until White's pawn
    // stands on e2. It suits only games in which that pawn has not moved yet.
    bool isReady() { return QTest::qWaitFor([this] { return board::hasPiece(view(), "e2", White, Pawn); }); }
    // Asked of the session on each call rather than stored, because taking a move back replaces
    // the view.
    Qt2DDisplay* view() const { return session.getView(); }
    // Drags the move; false unless the game records it.
    bool play(const char* from, const char* to)
    {
        // The count is taken before the drag, so a move recorded at once still counts. The test is
        // "greater", not "one more", because an engine's reply may arrive in the same wait: from
        // 0, both 1 and 2 pass.
        const int before = session.getRecord()->getMoveCount();
        board::drag(view(), from, to);
        return QTest::qWaitFor([this, before] { return session.getRecord()->getMoveCount() > before; });
    }

    GameSession session;
};

GameSetup setupOf(const QList<int>& players, const QList<EngineChoice>& engines = {},
                  const TimeControl& control = TimeControl())
{
    GameSetup setup;
    setup.players = players;
    setup.engines = engines;
    setup.control = control;
    return setup;
}

// The first entry is White's player and the second Black's; engine choices are listed in the same
// order.
const QList<int> bothPeople{PersonPlayer, PersonPlayer};
const QList<int> personAndEngine{PersonPlayer, EnginePlayer};

}

// Each function with a _data partner runs once for each row named there, and init() and cleanup()
// surround each of those runs, so no row sees the settings or files of another.
class GameSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void plays_data();
    void plays();
    void takeBackShowsTheGameOnANewView();
    void loadedGameThatIsOverOnlyAnnouncesItsEnd();
    void engineTakesADrawFromItsEvaluation_data();
    void engineTakesADrawFromItsEvaluation();
    void resignsForTheActingSide_data();
    void resignsForTheActingSide();
    void drawBetweenPeopleIsAskedOfTheOtherSide();
    void engineAnswersADrawOffer_data();
    void engineAnswersADrawOffer();
    void pauseHoldsTheClocksTheBoardAndTheEngine();
    void rematchExchangesTheColours();

private:
    // Held by pointer so that both can be made anew for each run instead of lasting as long as the
    // test object.
    std::unique_ptr<ScratchSettings> m_settings;
    std::unique_ptr<WorkFolder> m_folder;
};

void GameSessionTest::init()
{
    m_settings = std::make_unique<ScratchSettings>();
    m_folder = std::make_unique<WorkFolder>();
    // The paths are relative to the current directory. The link puts the scripted engine where the
    // controller looks for the real one; QFile::link() fails if something already has that name,
    // so each run needs a fresh folder.
    QVERIFY(QDir().mkpath(QStringLiteral("data/bin/win")));
    QVERIFY(QFile::link(QStringLiteral(FAKE_ENGINE_PATH), QString::fromLatin1(QtGNUChessControler::enginePath)));
}

void GameSessionTest::cleanup()
{
    // Released in the reverse order of their creation in init().
    m_folder.reset();
    m_settings.reset();
}

// The values in a row must follow the order in which the columns are added, since QTest matches
// them by position and type.
void GameSessionTest::plays_data()
{
    QTest::addColumn<QList<int>>("players");
    // What the scripted engine does, one step a line.
    QTest::addColumn<QByteArray>("script");
    // Minutes on each clock; none without a clock.
    QTest::addColumn<int>("minutes");
    // A move a person drags ("e2e4"), "take back", or "flag" (White's time runs out).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("status");
    // The outcome the session announces; empty when it announces none.
    QTest::addColumn<QString>("outcome");
    // The text engineFailed carries; empty when no engine is to fail.
    QTest::addColumn<QString>("failure");

    const QList<int> people{PersonPlayer, PersonPlayer};
    const QList<int> againstEngine{PersonPlayer, EnginePlayer};
    QTest::newRow("two people") << people << QByteArray() << 0 << QStringList{"e2e4", "e7e5"} << "e2e4 e7e5"
                                << "White to move" << "" << "";
    // The mate itself ends this game, so the outcome is both announced and left standing as the
    // status.
    QTest::newRow("fool's mate") << people << QByteArray() << 0 << QStringList{"f2f3", "e7e5", "g2g4", "d8h4"}
                                 << "f2f3 e7e5 g2g4 d8h4" << "Black wins by checkmate" << "Black wins by checkmate"
                                 << "";
    QTest::newRow("the engine replies") << againstEngine << QByteArray("read\nsay My move is: e7e5\n") << 0
                                        << QStringList{"e2e4"} << "e2e4 e7e5" << "White to move" << "" << "";
    QTest::newRow("take back between people")
        << people << QByteArray() << 0 << QStringList{"e2e4", "e7e5", "take back"} << "e2e4" << "Black to move"
        << "" << "";
    // One step undoes two moves: the record is empty again and the person, White, is to move,
    // whereas between people the same step leaves e2e4 standing.
    QTest::newRow("take back against the engine takes its reply too")
        << againstEngine << QByteArray("read\nsay My move is: e7e5\n") << 0 << QStringList{"e2e4", "take back"}
        << "" << "White to move" << "" << "";
    // After two moves White's clock is the one running, so the five minutes added by "flag" are
    // charged to White and Black wins.
    QTest::newRow("the end on time") << people << QByteArray() << 5 << QStringList{"e2e4", "e7e5", "flag"}
                                     << "e2e4 e7e5" << "Black wins on time" << "Black wins on time" << "";
    // The failure does not end the game: e2e4 stays recorded and no outcome is announced. The
    // expected text closes with a full stop that the scripted line does not have.
    QTest::newRow("a failing engine")
        << againstEngine << QByteArray("read\nsay Error (engine): GNU Chess stopped unexpectedly\n") << 0
        << QStringList{"e2e4"} << "e2e4"
        << GameWording::getEngineFailure(QStringLiteral("GNU Chess stopped unexpectedly.")) << ""
        << "GNU Chess stopped unexpectedly.";
}

void GameSessionTest::plays()
{
    QFETCH(QList<int>, players);
    QFETCH(QByteArray, script);
    QFETCH(int, minutes);
    QFETCH(QStringList, steps);
    QFETCH(QString, moves);
    QFETCH(QString, status);
    QFETCH(QString, outcome);
    QFETCH(QString, failure);
    // The script has to be in place before start(), when the engine may begin to read it.
    QVERIFY(m_folder->write(QStringLiteral("fake-script.txt"), script));

    SessionTime time;
    GameSetup setup;
    setup.players = players;
    // With 0 minutes the setup keeps its default control, which means a game without clocks.
    if (minutes > 0)
        setup.control = TimeControl(std::chrono::minutes(minutes), std::chrono::seconds(0));
    GameSession session(setup, time.source());
    // The spies are attached before start(), so the counts checked at the end cover the whole
    // game.
    QSignalSpy statuses(&session, &GameSession::statusChanged);
    QSignalSpy ended(&session, &GameSession::ended);
    QSignalSpy failed(&session, &GameSession::engineFailed);
    Qt2DDisplay* view = session.getView();
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    session.start();
    QTRY_VERIFY(board::hasPiece(view, "e2", White, Pawn));

    for (const QString& step : steps) {
        if (step == QLatin1String("take back")) {
            QVERIFY(session.canTakeBack());
            session.takeBack();
            // The view shown so far belonged to the replaced game, so the pointer must be fetched
            // again before the next drag.
            view = session.getView();
            view->show();
            QVERIFY(QTest::qWaitForWindowExposed(view));
        } else if (step == QLatin1String("flag")) {
            // White's whole allowance passes at once, so whatever White had left is used up.
            time.advance(std::chrono::minutes(minutes));
        } else {
            const int movesBefore = session.getRecord()->getMoveCount();
            // "e2e4" is split into "e2" and "e4". The temporary strings behind qPrintable() live
            // until the call returns, which is long enough for the drag.
            board::drag(view, qPrintable(step.left(2)), qPrintable(step.mid(2)));
            QTRY_VERIFY(session.getRecord()->getMoveCount() > movesBefore);
        }
    }

    // Status, record and signals may change only after events have been handled, so these
    // comparisons are retried instead of made once.
    QTRY_COMPARE(session.getStatus(), status);
    QTRY_COMPARE(recorded(session), moves);
    // This also guards the reading of the first entry below: if no signal came, the test stops
    // here.
    QTRY_COMPARE(ended.size(), outcome.isEmpty() ? 0 : 1);
    if (!outcome.isEmpty())
        QCOMPARE(GameWording::getOutcome(ended.at(0).at(0).value<GameState>()), outcome);
    QTRY_COMPARE(failed.size(), failure.isEmpty() ? 0 : 1);
    if (!failure.isEmpty()) {
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("GNU Chess"));
        QCOMPARE(failed.at(0).at(1).toString(), failure);
    }
    QVERIFY(!statuses.isEmpty());
    // The last status signalled must agree with getStatus(), or a status bar fed by the signal
    // would show something stale.
    QCOMPARE(statuses.last().at(0).toString(), status);
}

void GameSessionTest::takeBackShowsTheGameOnANewView()
{
    GameSession session(GameSetup{});
    QSignalSpy replaced(&session, &GameSession::viewReplaced);
    QSignalSpy actions(&session, &GameSession::actionsChanged);
    // QPointer turns null when the view is destroyed, which is how the test can tell that the old
    // board is gone.
    QPointer<Qt2DDisplay> first = session.getView();
    first->show();
    session.start();
    QVERIFY(!session.canTakeBack());
    QTRY_VERIFY(board::hasPiece(first, "e2", White, Pawn));
    board::drag(first, "e2", "e4");
    QTRY_VERIFY(session.canTakeBack());
    QVERIFY(!actions.isEmpty());

    session.takeBack();

    // Checked without waiting: takeBack() must have announced the new view and destroyed the old
    // one by the time it returns.
    QCOMPARE(replaced.size(), 1);
    // The old board goes with the game it showed.
    QVERIFY(!first);
    Qt2DDisplay* second = session.getView();
    QVERIFY(second);
    QCOMPARE(session.getRecord()->getMoveCount(), 0);
    QVERIFY(!session.canTakeBack());
    second->show();
    QTRY_VERIFY(board::hasPiece(second, "e2", White, Pawn));
    // The game plays on from there.
    board::drag(second, "d2", "d4");
    QTRY_COMPARE(recorded(session), QStringLiteral("d2d4"));
}

void GameSessionTest::loadedGameThatIsOverOnlyAnnouncesItsEnd()
{
    // Each line holds a White move and Black's reply, so the two lines make the four moves counted
    // below.
    QVERIFY(m_folder->write(QStringLiteral("mate.chess"), "f2f3 - e7e5\ng2g4 - d8h4\n"));
    GameFileReader file;
    QString error;
    QVERIFY(file.read(m_folder->filePath(QStringLiteral("mate.chess")), GameFileType::Chess, nullptr, error));
    GameSession session(GameSetup{});
    // The moves are replayed before start(), so the session already stands at the mate when it is
    // started.
    QVERIFY2(session.replay(file, error), qPrintable(error));
    QSignalSpy ended(&session, &GameSession::ended);

    session.start();

    QTRY_COMPARE(ended.size(), 1);
    QCOMPARE(GameWording::getOutcome(ended.at(0).at(0).value<GameState>()),
             QStringLiteral("Black wins by checkmate"));
    // No game thread may be left running for a game that has nothing more to play.
    QTRY_COMPARE(gameThreadCount(), 0);
    QTRY_COMPARE(session.getRecord()->getMoveCount(), 4);
    QCOMPARE(session.getStatus(), QStringLiteral("Black wins by checkmate"));
}

// The rows sit on both sides of each limit: 25 is accepted and 26 refused, move 21 accepted and
// move 20 refused. Scores are from the engine's side, so -300 or being mated makes it accept,
// while a missing evaluation makes it refuse even at move 40.
void GameSessionTest::engineTakesADrawFromItsEvaluation_data()
{
    QTest::addColumn<QString>("evaluation");
    QTest::addColumn<int>("fullMove");
    QTest::addColumn<bool>("accepts");
    QTest::newRow("level, late") << "depth 12 score cp 0" << 21 << true;
    QTest::newRow("a quarter pawn up") << "depth 12 score cp 25" << 30 << true;
    QTest::newRow("a little more") << "depth 12 score cp 26" << 30 << false;
    QTest::newRow("lost") << "depth 12 score cp -300" << 40 << true;
    QTest::newRow("level, but move 20") << "depth 12 score cp 0" << 20 << false;
    QTest::newRow("mating") << "depth 12 score mate 3" << 40 << false;
    QTest::newRow("being mated") << "depth 12 score mate -2" << 40 << true;
    QTest::newRow("no search yet") << "" << 40 << false;
}

void GameSessionTest::engineTakesADrawFromItsEvaluation()
{
    QFETCH(QString, evaluation);
    QFETCH(int, fullMove);
    QFETCH(bool, accepts);
    // acceptsDraw() is static and works on the parsed evaluation alone, so no session or engine is
    // needed here.
    QCOMPARE(GameSession::acceptsDraw(parseEngineEvaluation(evaluation.toStdString()), fullMove), accepts);
}

void GameSessionTest::resignsForTheActingSide_data()
{
    QTest::addColumn<QList<int>>("players");
    // The engine answers one move and then thinks for long.
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("isWhitePlayedByPerson");
    QTest::addColumn<QString>("outcome");
    // After its one reply the engine stays silent, so it cannot change the game while the
    // resignation is handled.
    const QByteArray playsBlack = "read\nsay My move is: e7e5\nhang\n";
    // Between two people the side to move resigns: Black, after 1. e4.
    QTest::newRow("two people") << bothPeople << QByteArray() << true << "Black resigns: White wins";
    // Against an engine the person's side resigns, whoever is to move.
    QTest::newRow("against the engine") << personAndEngine << playsBlack << true << "White resigns: Black wins";
    // The person has Black here, so the engine opens without waiting for a drag and the
    // resignation counts for Black.
    QTest::newRow("the engine plays White")
        << QList<int>{EnginePlayer, PersonPlayer} << QByteArray("read\nread\nsay My move is: e2e4\nhang\n") << false
        << "Black resigns: White wins";
}

void GameSessionTest::resignsForTheActingSide()
{
    QFETCH(QList<int>, players);
    QFETCH(QByteArray, script);
    QFETCH(bool, isWhitePlayedByPerson);
    QFETCH(QString, outcome);
    QVERIFY(m_folder->write(QStringLiteral("fake-script.txt"), script));
    ShownSession shown(setupOf(players));
    QSignalSpy ended(&shown.session, &GameSession::ended);
    // With the engine as White this is skipped: its e2e4 may already have emptied the square
    // isReady() looks at, and the person has no first move to make.
    if (isWhitePlayedByPerson) {
        QVERIFY(shown.isReady());
        QVERIFY(shown.play("e2", "e4"));
    }
    QTRY_VERIFY(shown.session.canResign());

    shown.session.resign();

    QTRY_COMPARE(ended.size(), 1);
    QCOMPARE(GameWording::getOutcome(ended.at(0).at(0).value<GameState>()), outcome);
    QTRY_COMPARE(shown.session.getStatus(), outcome);
    QVERIFY(!shown.session.canResign());
    QVERIFY(!shown.session.canOfferDraw());
    // The reason for the end must reach the saved game too, not just the status.
    QVERIFY(QString::fromStdString(writePgn(shown.session.getPgn())).contains("[Termination \"resignation\"]"));
}

void GameSessionTest::drawBetweenPeopleIsAskedOfTheOtherSide()
{
    ShownSession shown(setupOf(bothPeople));
    QVERIFY(shown.isReady());
    QSignalSpy offered(&shown.session, &GameSession::drawOffered);
    QSignalSpy ended(&shown.session, &GameSession::ended);
    QVERIFY(shown.play("e2", "e4"));

    shown.session.offerDraw();
    // The signal comes from within offerDraw(), so no wait is needed. It carries the side to move:
    // Black after e2e4, and White after e7e5 below.
    QCOMPARE(offered.size(), 1);
    QCOMPARE(offered.at(0).at(0).toInt(), int(Black));
    // Declining leaves the game as it was, with Black still to move, and a later offer is
    // possible.
    shown.session.declineDraw();
    QCOMPARE(shown.session.getStatus(), QStringLiteral("Black to move"));
    QVERIFY(shown.play("e7", "e5"));

    shown.session.offerDraw();
    QCOMPARE(offered.last().at(0).toInt(), int(White));
    shown.session.acceptDraw();
    QTRY_COMPARE(ended.size(), 1);
    QCOMPARE(GameWording::getOutcome(ended.at(0).at(0).value<GameState>()), QStringLiteral("Draw by agreement"));
    // A draw is written as "1/2-1/2" in PGN.
    QCOMPARE(shown.session.getPgn().m_result, std::string("1/2-1/2"));
}

// The scores lie on either side of the quarter-pawn limit: 10 is accepted, 140 declined.
void GameSessionTest::engineAnswersADrawOffer_data()
{
    QTest::addColumn<QByteArray>("evaluation");
    QTest::addColumn<QString>("status");
    QTest::newRow("level") << QByteArray("Evaluation: depth 9 score cp 10 pv e7e5") << "Draw by agreement";
    QTest::newRow("ahead") << QByteArray("Evaluation: depth 9 score cp 140 pv e7e5") << "GNU Chess declines the draw";
}

void GameSessionTest::engineAnswersADrawOffer()
{
    QFETCH(QByteArray, evaluation);
    QFETCH(QString, status);
    // From move 21, so that the engine may take a draw at all.
    QVERIFY(m_folder->write(QStringLiteral("fake-script.txt"),
                            "read\nread\nread\nread\nsay " + evaluation + "\nsay My move is: e7e5\n"));
    GameSetup setup = setupOf(personAndEngine);
    std::string error;
    FenPosition start;
    // The last FEN field is the move number, 25, which is past move 20, up to which a draw is
    // refused whatever the score.
    QVERIFY(readFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 25", start, error));
    setup.start = start;
    ShownSession shown(setup);
    QVERIFY(shown.isReady());
    QVERIFY(shown.play("e2", "e4"));
    QTRY_COMPARE(shown.session.getStatus(), QStringLiteral("White to move"));
    // Attached only now, so the statuses of the opening moves cannot be mistaken for the engine's
    // answer.
    QSignalSpy statuses(&shown.session, &GameSession::statusChanged);

    shown.session.offerDraw();

    // Other statuses may come first, so the latest one is compared until it matches; the check for
    // emptiness keeps last() from being called on an empty list.
    QTRY_VERIFY(!statuses.isEmpty() && statuses.last().at(0).toString() == status);
}

void GameSessionTest::pauseHoldsTheClocksTheBoardAndTheEngine()
{
    QVERIFY(m_folder->write(QStringLiteral("fake-script.txt"),
                            "read\nread\nread\nread\npause 100\nsay My move is: e7e5\n"));
    // Declared before the session, which reads it through a captured pointer and so must be
    // destroyed first.
    SessionTime time;
    ShownSession shown(setupOf(personAndEngine, {}, TimeControl(std::chrono::minutes(5), std::chrono::seconds(0))),
                       time.source());
    QVERIFY(shown.isReady());
    QSignalSpy actions(&shown.session, &GameSession::actionsChanged);
    QVERIFY(shown.session.canPause());

    shown.session.setPaused(true);
    QVERIFY(shown.session.isPaused());
    QVERIFY(shown.view()->isPaused());
    QCOMPARE(shown.session.getStatus(), QStringLiteral("Paused: Game → Pause (P) resumes the game"));
    QVERIFY(!actions.isEmpty());
    QVERIFY(!shown.session.canResign() && !shown.session.canOfferDraw());
    // The board takes no move, and no time runs.
    board::drag(shown.view(), "e2", "e4");
    // The wait runs the event loop, giving a wrongly accepted move time to be recorded; checking
    // at once could pass too early.
    QTest::qWait(200);
    QCOMPARE(shown.session.getRecord()->getMoveCount(), 0);
    time.advance(std::chrono::minutes(1));
    // A minute has gone by, yet White still has the full five.
    QCOMPARE(shown.session.getClock()->getRemaining(White), ChessClock::Duration(std::chrono::minutes(5)));

    shown.session.setPaused(false);
    QVERIFY(!shown.view()->isPaused());
    QVERIFY(shown.play("e2", "e4"));
    // The engine's move, held while paused, comes once the game goes on.
    shown.session.setPaused(true);
    // Long enough for the scripted reply to arrive while the game is paused; the count must stay
    // at 1, showing that the move is held back.
    QTest::qWait(600);
    QCOMPARE(shown.session.getRecord()->getMoveCount(), 1);
    shown.session.setPaused(false);
    // The held move is played after resuming, not lost.
    QTRY_COMPARE(recorded(shown.session), QStringLiteral("e2e4 e7e5"));
}

void GameSessionTest::rematchExchangesTheColours()
{
    EngineChoice stockfish{QStringLiteral("Stockfish"), QStringLiteral("Stockfish"), QStringLiteral("/usr/games/stockfish"), 3};
    const TimeControl control(std::chrono::minutes(3), std::chrono::seconds(2));
    // Engine choices follow the players' order: the empty choice belongs to the person as White,
    // Stockfish to Black. The session is never started, as the rematch is worked out from its
    // setup.
    GameSession session(setupOf({PersonPlayer, EnginePlayer}, {EngineChoice(), stockfish}, control));

    const GameSetup rematch = session.getRematch();

    QCOMPARE(rematch.players, (QList<int>{EnginePlayer, PersonPlayer}));
    // Stockfish has moved from index 1 to 0 along with its player and kept its level.
    // QList::value() gives a default entry when the list is too short, so a missing engine fails
    // the comparison instead of crashing.
    QCOMPARE(rematch.engines.value(0).name, QStringLiteral("Stockfish"));
    QCOMPARE(rematch.engines.value(0).level, 3);
    QCOMPARE(rematch.control, control);
    // A game begun from the usual position must not hand its rematch a start position.
    QVERIFY(!rematch.start);
}

// The moc file is included after this because the Q_OBJECT class is defined in a source file, not
// in a header.
REGISTER_QT_TEST(tst_gamesession, GameSessionTest)
#include "tst_gamesession.moc"

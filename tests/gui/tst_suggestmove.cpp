// Game → Suggest a Move in the window: the engine's move is marked on the
// board and named in the status bar, nothing is played, and the mark goes
// with the next move. The engine is the scripted fake in the engine's place.

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include "Controlers/QtGNUChessControler.h"
#include "UI/SuggestMoveAction.h"

#include <QTableView>
#include <QTest>

// Lets lists of engine choices travel through the test table as QVariant values. The macro
// specialises a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(EngineChoice)

namespace {

// Actions are looked up by their full menu text, so the mnemonic's ampersand belongs to it.
const QString suggestText = QStringLiteral("Suggest a &Move");

QList<Coords2D> suggestedSquares(const Qt2DDisplay* pView)
{
    QList<Coords2D> squares;
    for (const Qt2DMarks::Mark& mark : pView->getMarks().get(Qt2DMarks::Suggestion)) {
        // The suggestion layer is filtered by kind. The order is kept, as the tests expect the
        // from square before the to square.
        if (mark.m_kind == Qt2DMarks::Suggested)
            squares.append(mark.m_square);
    }
    return squares;
}

// The squares of the suggestion's arrows, each from and to.
QList<Coords2D> arrowSquares(const Qt2DDisplay* pView)
{
    QList<Coords2D> squares;
    // Flattens each arrow into two entries, so one arrow from g1 to f3 gives the same list as the
    // two marked squares.
    for (const Qt2DArrows::Arrow& arrow : pView->getArrows().get(Qt2DArrows::Suggestion))
        squares << arrow.m_from << arrow.m_to;
    return squares;
}

EngineChoice engineChoice(const QString& name, const QString& program, int level)
{
    // The name fills the first two fields alike; the level is set apart from them.
    EngineChoice choice{name, name, program};
    choice.level = level;
    return choice;
}

}

// Each test has a fresh folder, answerer and window, while the scratch settings last for the whole
// run. A test that needs an engine puts the fake in place before it starts a game.
class SuggestMoveTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void suggestionIsMarkedAndNothingIsPlayed();
    void enabledOnlyOnAPersonsTurn();
    void reviewTakesTheSuggestionAway();
    void disabledWithoutAnEngine();
    void failureIsToldWithoutAMark_data();
    void failureIsToldWithoutAMark();
    void engineAsked_data();
    void engineAsked();

private:
    void installFakeEngine(const QStringList& script);
    void startGame(const QStringList& players);
    // Drags the piece and waits until the game has taken the move.
    static bool play(Qt2DDisplay* pView, const char* from, const char* to);

    ScratchSettings m_settings;
    std::unique_ptr<WorkFolder> m_folder;
    std::unique_ptr<ModalAnswerer> m_answerer;
    std::unique_ptr<GameWidget> m_window;
};

void SuggestMoveTest::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // GNU Chess counts as installed wherever the test runs; the fake answers for it.
    qputenv("SIXTYFOUR_GNUCHESS", "/usr/games/gnuchess");
}

void SuggestMoveTest::init()
{
    m_folder = std::make_unique<WorkFolder>();
    m_answerer = std::make_unique<ModalAnswerer>();
    m_window = std::make_unique<GameWidget>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void SuggestMoveTest::cleanup()
{
    // Taken down in the reverse order of init(), so the window is gone before the answerer and the
    // folder it was working with.
    m_window.reset();
    m_answerer.reset();
    m_folder.reset();
}

void SuggestMoveTest::installFakeEngine(const QStringList& script)
{
    QVERIFY(QDir().mkpath(QStringLiteral("data/bin/win")));
    // The link stands at the path the controller starts its engine from. QFile::link fails if the
    // name is taken, so a test calls this once and later rewrites only the script.
    QVERIFY(QFile::link(QStringLiteral(FAKE_ENGINE_PATH), QString::fromLatin1(QtGNUChessControler::enginePath)));
    // One step to a line, with the last line ended too.
    QVERIFY(m_folder->write(QStringLiteral("fake-script.txt"), script.join(QLatin1Char('\n')).toUtf8() + '\n'));
}

void SuggestMoveTest::startGame(const QStringList& players)
{
    // Must be expected before newGame(): the check below finds the answer already used when that
    // call returns.
    m_answerer->expect(answers::choosePlayers(players));
    m_window->newGame();
    QVERIFY(boardView(*m_window));
    QVERIFY(!m_answerer->hasPendingAnswers());
    // A board can be there before its pieces are, so the white pawn on e2 is taken as the sign
    // that the game is set up.
    QVERIFY(QTest::qWaitFor([this] { return board::hasPiece(boardView(*m_window), "e2", White, Pawn); }));
    // The platform gives the focus back to no window when the dialog closes.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

bool SuggestMoveTest::play(Qt2DDisplay* pView, const char* from, const char* to)
{
    // Read before the drag, as the wait below needs the side that was to move then.
    const int mover = pView->getState().m_sideToMove;
    board::drag(pView, from, to);
    // A move the game refuses leaves the side to move as it was, so the wait runs out and false is
    // returned.
    return QTest::qWaitFor([pView, mover] { return pView->getState().m_sideToMove != mover; });
}

void SuggestMoveTest::suggestionIsMarkedAndNothingIsPlayed()
{
    // The two reads take the commands "force" and "go", as the log below shows; then the fake
    // answers.
    installFakeEngine({"read", "read", "say My move is: g1f3"});
    startGame({person, person});
    Qt2DDisplay* view = boardView(*m_window);
    QAction* suggest = menuAction(*m_window, suggestText);
    QVERIFY(suggest);
    QVERIFY(suggest->isEnabled());
    QCOMPARE(suggest->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));

    QTest::keySequence(m_window.get(), QKeySequence(Qt::CTRL | Qt::Key_H));
    // The engine is a process of its own, so its answer gets up to ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(statusText(*m_window), QStringLiteral("Suggested: Nf3"), 10000);
    QCOMPARE(suggestedSquares(view), (QList<Coords2D>{board::square("g1"), board::square("f3")}));
    QCOMPARE(arrowSquares(view), (QList<Coords2D>{board::square("g1"), board::square("f3")}));
    // The knight is still on g1, f3 is empty and White is still to move: the suggestion is only
    // drawn.
    QVERIFY(board::hasPiece(view, "g1", White, Knight));
    QVERIFY(!board::pieceOn(view, "f3"));
    QCOMPARE(view->getState().m_sideToMove, White);
    // The engine is told to quit once it has answered. That line may reach the log after the
    // status has changed, so it is awaited too.
    QTRY_COMPARE_WITH_TIMEOUT(m_folder->read(QStringLiteral("fake-input.log")), QByteArray("force\ngo\nquit\n"), 10000);

    QVERIFY(play(view, "e2", "e4"));
    // Compared without waiting: the marks must be gone as soon as the move is taken.
    QCOMPARE(suggestedSquares(view), QList<Coords2D>{});
    QCOMPARE(arrowSquares(view), QList<Coords2D>{});
    QCOMPARE(statusText(*m_window), QStringLiteral("Black to move"));
    QVERIFY(m_answerer->messages().isEmpty());
}

void SuggestMoveTest::enabledOnlyOnAPersonsTurn()
{
    // The game's engine plays Black and never answers.
    installFakeEngine({"read"});
    startGame({person, QStringLiteral("GNUChess")});
    Qt2DDisplay* view = boardView(*m_window);
    QAction* suggest = menuAction(*m_window, suggestText);
    QVERIFY(suggest);
    // An engine in the game does not rule the action out; what counts is that a person is to move.
    QVERIFY(suggest->isEnabled());
    QVERIFY(play(view, "e2", "e4"));
    QCOMPARE(statusText(*m_window), QStringLiteral("GNU Chess (Black) is thinking"));
    QVERIFY(!suggest->isEnabled());
}

void SuggestMoveTest::reviewTakesTheSuggestionAway()
{
    // Two reads more than for a game without moves, one for each of the two moves played before
    // the question.
    installFakeEngine({"read", "read", "read", "read", "say My move is: g1f3"});
    startGame({person, person});
    Qt2DDisplay* view = boardView(*m_window);
    QVERIFY(play(view, "e2", "e4"));
    QVERIFY(play(view, "e7", "e5"));
    QAction* suggest = menuAction(*m_window, suggestText);
    suggest->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(suggestedSquares(view), (QList<Coords2D>{board::square("g1"), board::square("f3")}),
                              10000);

    auto* list = m_window->findChild<QTableView*>(QStringLiteral("moveList"));
    QVERIFY(list);
    // Steps back one move from the list, which puts the board into review and ends the suggestion.
    QTest::keyClick(list, Qt::Key_Left);
    QVERIFY(view->isReviewing());
    QCOMPARE(suggestedSquares(view), QList<Coords2D>{});
    QCOMPARE(arrowSquares(view), QList<Coords2D>{});
    QVERIFY(!suggest->isEnabled());
    QTest::keyClick(list, Qt::Key_End);
    QVERIFY(!view->isReviewing());
    QVERIFY(suggest->isEnabled());
    // Coming back to the current position enables the action again but does not bring the old
    // suggestion back.
    QCOMPARE(suggestedSquares(view), QList<Coords2D>{});
}

void SuggestMoveTest::disabledWithoutAnEngine()
{
    // installFakeEngine() is not called, so the fresh folder holds no engine.
    startGame({person, person});
    QAction* suggest = menuAction(*m_window, suggestText);
    QVERIFY(suggest);
    QVERIFY(!suggest->isEnabled());
    // Only the opening of the tool tip is fixed here; on failure the whole text is printed.
    QVERIFY2(suggest->toolTip().startsWith(QStringLiteral("No chess engine is installed")),
             qPrintable(suggest->toolTip()));
}

void SuggestMoveTest::failureIsToldWithoutAMark_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("status");

    // Well formed, but no pawn goes from e2 to e5 in one move, so the reading succeeds and the
    // rules refuse it.
    QTest::newRow("a move the rules refuse")
        << QStringList{"read", "read", "say My move is: e2e5"}
        << "No suggestion: GNU Chess suggested e2e5, a move the rules refuse.";
    // The "Error (engine): " prefix is dropped for the status bar and a full stop is added.
    QTest::newRow("an error") << QStringList{"read", "read", "say Error (engine): GNU Chess stopped unexpectedly"}
                              << "No suggestion: GNU Chess stopped unexpectedly.";
    // Stops after the first command, so the process ends with no answer at all.
    QTest::newRow("a crash") << QStringList{"read", "crash"} << "No suggestion: GNU Chess has stopped: it crashed.";
    QTest::newRow("garbage") << QStringList{"read", "read", "say My move is: ?"}
                             << "No suggestion: GNU Chess sent a move that cannot be read: '?'.";
}

void SuggestMoveTest::failureIsToldWithoutAMark()
{
    QFETCH(QStringList, script);
    QFETCH(QString, status);
    // The first question succeeds, so that there is a suggestion on the board for the failure to
    // remove.
    installFakeEngine({"read", "read", "say My move is: g1f3"});
    startGame({person, person});
    Qt2DDisplay* view = boardView(*m_window);
    QAction* suggest = menuAction(*m_window, suggestText);
    suggest->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(statusText(*m_window), QStringLiteral("Suggested: Nf3"), 10000);

    // Asked again, the engine fails: the first suggestion goes too.
    QVERIFY(m_folder->write(QStringLiteral("fake-script.txt"), script.join(QLatin1Char('\n')).toUtf8() + '\n'));
    // The engine is started anew for each question, so this one follows the script just written.
    suggest->trigger();
    // Checked before the answer is awaited: asking is enough to take the old suggestion away.
    QCOMPARE(suggestedSquares(view), QList<Coords2D>{});
    QTRY_COMPARE_WITH_TIMEOUT(statusText(*m_window), status, 10000);
    QCOMPARE(suggestedSquares(view), QList<Coords2D>{});
    QVERIFY(board::hasPiece(view, "e2", White, Pawn));
    // A failure does not use the action up; the person can ask again.
    QVERIFY(suggest->isEnabled());
    QVERIFY(m_answerer->messages().isEmpty());
}

void SuggestMoveTest::engineAsked_data()
{
    QTest::addColumn<QList<int>>("players");
    QTest::addColumn<QList<EngineChoice>>("engines");
    QTest::addColumn<QList<EngineChoice>>("installed");
    QTest::addColumn<QString>("asked");

    // Level 3 is there to be overruled: the rows expect 10 whatever the game's engine was set to.
    const EngineChoice stockfish = engineChoice("Stockfish", "/usr/games/stockfish", 3);
    const QList<EngineChoice> both{EngineCatalog::gnuChess(), stockfish};
    // The engines are listed by player, here the same one twice. The game's engine is preferred
    // although GNU Chess is installed too.
    QTest::newRow("the game's engine, at full strength")
        << QList<int>{PersonPlayer, EnginePlayer} << QList<EngineChoice>{stockfish, stockfish} << both
        << "Stockfish /usr/games/stockfish 10";
    // The two spaces are meant: the program of this choice is empty, and joining the three parts
    // keeps its place.
    QTest::newRow("GNU Chess for two people")
        << QList<int>{PersonPlayer, PersonPlayer} << QList<EngineChoice>{} << both << "GNU Chess  10";
    QTest::newRow("the first installed without GNU Chess")
        << QList<int>{PersonPlayer, PersonPlayer} << QList<EngineChoice>{} << QList<EngineChoice>{stockfish}
        << "Stockfish /usr/games/stockfish 10";
    QTest::newRow("none installed") << QList<int>{PersonPlayer, PersonPlayer} << QList<EngineChoice>{}
                                    << QList<EngineChoice>{} << "";
}

void SuggestMoveTest::engineAsked()
{
    QFETCH(QList<int>, players);
    QFETCH(QList<EngineChoice>, engines);
    QFETCH(QList<EngineChoice>, installed);
    QFETCH(QString, asked);
    // A static function of three lists, so the choice is tested without a window or a running
    // engine.
    const std::optional<EngineChoice> choice = SuggestMoveAction::chooseEngine(players, engines, installed);
    const QString described =
        choice ? QStringList{choice->name, choice->program, QString::number(choice->level)}.join(' ') : QString();
    QCOMPARE(described, asked);
}

REGISTER_QT_TEST(tst_suggestmove, SuggestMoveTest)
#include "tst_suggestmove.moc"

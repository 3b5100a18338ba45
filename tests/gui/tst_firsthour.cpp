// What a newcomer meets: the start page, a real board the right way up, the
// engine at a level they can beat, their own name, a game in progress never
// thrown away unasked and resumed at the next start.

#include "QtTestRunner.h"
#include "ClockSupport.h"
#include "ShellTestSupport.h"

#include "Controlers/QtGNUChessControler.h"
#include "UI/ClockView.h"
#include "UI/KeptGame.h"
#include "UI/NewGameDialog.h"
#include "UI/PersonName.h"

#include <QCheckBox>
#include <QMenu>
#include <QSet>
#include <QSpinBox>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// Compared with the message texts word for word, so a change in the window's wording must be made
// here too.
const QString discardQuestion = QStringLiteral("Discard the game in progress?");

// Null means that something else, such as a game, fills the window. The tests ask again after each
// step instead of keeping the pointer, as the central widget changes during a run.
QWidget* startPage(const GameWidget& window)
{
    QWidget* shown = window.centralWidget();
    return shown && shown->objectName() == QLatin1String("startPage") ? shown : nullptr;
}

// Null when the start page is not shown as well as when it has no such button. Several tests use
// the result unchecked, so they call this only where the page must be up.
QPushButton* startButton(const GameWidget& window, const char* name)
{
    QWidget* page = startPage(window);
    return page ? page->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
}

// The recent games the start page offers, as shown.
QStringList startPageRecentGames(const GameWidget& window)
{
    QStringList names;
    if (QWidget* page = startPage(window)) {
        // Visibility is asked relative to the page, so a button counts unless it, or a parent
        // below the page, is hidden, even if the window itself is not on screen.
        for (const QPushButton* button : page->findChildren<QPushButton*>(QStringLiteral("recentGame")))
            if (button->isVisibleTo(page))
                names.append(button->text());
    }
    return names;
}

// Gives the menu as it was last filled. Call menuRecentGames() first when its entries must be up
// to date.
QMenu* recentMenu(const GameWidget& window)
{
    return window.findChild<QMenu*>(QStringLiteral("recentMenu"));
}

// The signal is sent by hand because no menu is opened on screen; whatever fills the list on
// opening runs before the texts are read. The recent menu must exist and have a QMenu as its
// parent.
QStringList menuRecentGames(const GameWidget& window)
{
    QMenu* menu = recentMenu(window);
    // As the person opens the Game menu.
    emit qobject_cast<QMenu*>(menu->parent())->aboutToShow();
    QStringList names;
    for (const QAction* action : menu->actions())
        names.append(action->text());
    return names;
}

// Reads the moves row by row, left to right, and leaves out empty cells, such as Black's when
// White moved last. Two full moves read "e4 e5 d4 exd4"; a game without moves gives an empty
// string.
QString movesShown(const GameWidget& window)
{
    QStringList moves;
    const QAbstractItemModel* model = moveList(window)->model();
    // The first row stands for the start position.
    for (int row = 1; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString text = model->index(row, column).data().toString();
            if (!text.isEmpty())
                moves.append(text);
        }
    }
    return moves.join(QLatin1Char(' '));
}

// The scripted stand-in for GNU Chess where the window looks for the engine;
// each start of it plays the script then written.
bool installFakeEngine(const WorkFolder& folder, const QByteArray& script)
{
    // The steps stop at the first that fails. A link already there is kept, since QFile::link()
    // does not overwrite, so a second call in the same test merely replaces the script for the
    // engine's next start. The paths are relative to the current directory.
    return QDir().mkpath(QStringLiteral("data/bin/win"))
        && (QFile::exists(QString::fromLatin1(QtGNUChessControler::enginePath))
            || QFile::link(QStringLiteral(FAKE_ENGINE_PATH), QString::fromLatin1(QtGNUChessControler::enginePath)))
        && folder.write(QStringLiteral("fake-script.txt"), script);
}

}

// QObject comes first among the bases, as moc requires. The fixture brings the window, the folder
// and the answerer, which replies to the modal dialogs. Those block the test while open, so
// replies must be set before the action that opens them.
class FirstHourTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after each test function, and again for each row of
    // a data-driven one.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Qt Test pairs a slot with its "_data" twin by name and runs it once per row, so the two must
    // be renamed together.
    void discardQuestionGuardsTheGame_data();
    void discardQuestionGuardsTheGame();
    void savedGameMayGo();
    void nothingToLoseNothingAsked();
    void firstBoardIsARealOne();
    void finishedGameIsShownWithoutAskingWhoPlays();
    void loadOffersEveryGameFileFirst();

    void startPageShowsTheBoardAndTheWaysIn();
    void recentGamesAreTheLastTenMostRecentFirst();
    void goneRecentGameIsDroppedWithAWord();
    void recentGameAsksBeforeReplacingAGame();
    void engineGameOnAClockIsResumedAsItStood();
    void nothingIsKeptThatCannotBeResumed_data();
    void nothingIsKeptThatCannotBeResumed();
    void newGameReplacesTheKeptGame();
    void personIsCalledByTheirName_data();
    void personIsCalledByTheirName();
    void randomColoursGiveThePersonEitherSide();
    void thinkingTimeIsChosenAndRemembered();
    void coachIsOneChoiceOfNewGameAndTheMenu();

private:
    // A new window, as at the next start, its clocks reading the test's time.
    void restart();

    // Moved on by the tests with advance(), so clock readings can be compared to the second
    // without real waiting. It reaches a window through restart(), so a test about clocks must
    // call that first.
    FakeTime m_time;
};

void FirstHourTest::discardQuestionGuardsTheGame_data()
{
    QTest::addColumn<QString>("action");
    // The title of the dialog the action opens next; none for Quit.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("reply");
    // The texts are the menu's own, with mnemonic and ellipsis, because the action is looked up by
    // them. Four actions with two replies give eight rows.
    const QList<QPair<QString, QString>> actions{{"&New Game", "New Game"},
                                                 {"New Game From Pos&ition…", "New Game From Position"},
                                                 {"&Load", "Load game"},
                                                 {"&Quit", ""}};
    for (const auto& [action, dialog] : actions) {
        QTest::addRow("%s, Cancel", qPrintable(action)) << action << dialog << int(QMessageBox::Cancel);
        QTest::addRow("%s, Discard", qPrintable(action)) << action << dialog << int(QMessageBox::Discard);
    }
}

void FirstHourTest::discardQuestionGuardsTheGame()
{
    QFETCH(QString, action);
    QFETCH(QString, dialog);
    QFETCH(int, reply);
    QVERIFY(startGame());
    // One move is what makes the game worth asking about; without it the question would not come.
    QVERIFY(play({"e2", "e4", White, Pawn}));
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("Black to move"));
    m_answerer->replyToQuestions(QMessageBox::StandardButton(reply));
    QString opened;
    if (!dialog.isEmpty()) {
        // After Cancel no dialog follows, so this answer stays unused and the title stays empty.
        // After Discard the dialog is rejected at once, as its title is all that is needed.
        m_answerer->expect([&opened](QWidget* pModal) {
            opened = pModal->windowTitle();
            static_cast<QDialog*>(pModal)->reject();
        });
    }

    menuAction(*m_window, action)->trigger();

    // Comparing the whole list shows that the question came exactly once and that no other message
    // did.
    QCOMPARE(m_answerer->messageTexts(), QStringList{discardQuestion});
    const bool isDiscarded = reply == QMessageBox::Discard;
    // Quit opens no dialog, so its outcome is read from the window: closed after Discard, still
    // visible after Cancel.
    if (dialog.isEmpty())
        QCOMPARE(m_window->isVisible(), !isDiscarded);
    else
        QTRY_COMPARE(opened, isDiscarded ? dialog : QString());
    if (!isDiscarded) {
        // The game goes on as it was.
        QVERIFY(play({"e7", "e5", Black, Pawn}));
    }
}

void FirstHourTest::savedGameMayGo()
{
    QVERIFY(startGame());
    QVERIFY(play({"e2", "e4", White, Pawn}));
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("Black to move"));
    // The answers are queued in the order the dialogs come: the question, the file to save to,
    // then the players of the new game. If one of the two dialogs did not open, its answer would
    // still be pending at the end.
    m_answerer->replyToQuestions(QMessageBox::Save);
    m_answerer->expect(answers::chooseFile(m_folder->filePath(QStringLiteral("savedGames/kept.chess"))));
    m_answerer->expect(answers::choosePlayers({person, person}));

    m_window->newGame();

    QCOMPARE(m_answerer->messageTexts(), QStringList{discardQuestion});
    QCOMPARE(savedMoves(m_folder->read(QStringLiteral("savedGames/kept.chess"))), QStringLiteral("e2e4"));
    QVERIFY(!m_answerer->hasPendingAnswers());
    // The pawn back on e2 shows that the new game did start after the saving.
    QTRY_VERIFY(board::hasPiece(boardView(*m_window), "e2", White, Pawn));
}

void FirstHourTest::nothingToLoseNothingAsked()
{
    // A game without moves, and a game that is over.
    QVERIFY(startGame());
    // Replaces a game without moves. The list compared after the mate would hold a question if one
    // had been asked here.
    QVERIFY(startGame());
    QVERIFY(play({"f2", "f3", White, Pawn}));
    QVERIFY(play({"e7", "e5", Black, Pawn}));
    QVERIFY(play({"g2", "g4", White, Pawn}));
    QVERIFY(play({"d8", "h4", Black, Queen}));
    QTRY_COMPARE(m_answerer->messageTexts(), QStringList{"Black wins by checkmate"});
    QVERIFY(startGame());
    // The list is unchanged, so replacing the finished game added no question.
    QCOMPARE(m_answerer->messageTexts(), QStringList{"Black wins by checkmate"});
}

void FirstHourTest::firstBoardIsARealOne()
{
    QVERIFY(startGame());
    const Qt2DDisplay* view = boardView(*m_window);
    QCOMPARE(view->getOrientation(), BoardOrientation::WhiteAtBottom);
    // a1 bottom left, h8 top right, on square squares.
    const QPointF a1 = view->getSquareCenter(board::square("a1"));
    const QPointF h8 = view->getSquareCenter(board::square("h8"));
    // Widget coordinates grow downwards, so the bottom row has the larger y.
    QVERIFY(a1.x() < h8.x() && a1.y() > h8.y());
    QCOMPARE(view->getSquareWidth(), view->getSquareHeight());
}

void FirstHourTest::finishedGameIsShownWithoutAskingWhoPlays()
{
    // An engine could continue a game that were not over.
    QVERIFY(m_folder->write(enginePath, QByteArray()));
    // One line holds a move by White and the reply by Black. These four moves are the shortest way
    // to mate, so the loaded game is already over.
    QVERIFY(m_folder->write(QStringLiteral("savedGames/mate.chess"), "f2f3 - e7e5\ng2g4 - d8h4\n"));
    // Just the file choice is queued, with no choice of players to follow it.
    m_answerer->expect(answers::chooseFile(m_folder->filePath(QStringLiteral("savedGames/mate.chess"))));

    m_window->loadGame();

    QVERIFY(!m_answerer->hasPendingAnswers());
    QTRY_COMPARE(m_answerer->messageTexts(), QStringList{"Black wins by checkmate"});
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Player vs Player — mate.chess"));
    QTRY_VERIFY(board::hasPiece(boardView(*m_window), "h4", Black, Queen));
}

void FirstHourTest::loadOffersEveryGameFileFirst()
{
    QStringList filters;
    // QVERIFY in a lambda leaves the lambda alone, not the test. If the cast failed, the filters
    // would stay empty and the comparison below would fail as well.
    m_answerer->expect([&filters](QWidget* pModal) {
        auto* dialog = qobject_cast<QFileDialog*>(pModal);
        QVERIFY(dialog);
        filters = dialog->nameFilters();
        dialog->reject();
    });

    m_window->loadGame();

    // Order matters: Qt starts with the first filter, so both kinds of game file are listed before
    // the person changes anything.
    QCOMPARE(filters, (QStringList{"Game files (*.chess *.pgn)", "Chess games (*.chess)", "PGN (*.pgn)"}));
}

void FirstHourTest::restart()
{
    // The old window is destroyed before the new one is built. With the assignment alone, the new
    // window would be constructed while the old one still lived, and could miss what that one
    // writes on its way out.
    m_window.reset();
    m_window = std::make_unique<GameWidget>();
    // Set before any game can start, so a game's clock does not begin on real time.
    m_window->setClockSource(m_time.source());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void FirstHourTest::startPageShowsTheBoardAndTheWaysIn()
{
    QVERIFY(startPage(*m_window));
    const auto* board = startPage(*m_window)->findChild<Qt2DDisplay*>(QStringLiteral("startBoard"));
    QVERIFY(board);
    // King and queen are both checked because a mirrored board would swap them while the rooks and
    // knights still looked right.
    const std::pair<const char*, int> pieces[] = {{"e1", King}, {"d1", Queen}, {"a1", Rook}, {"g1", Knight}};
    for (const auto& [square, type] : pieces)
        QVERIFY2(board::hasPiece(board, square, White, type), square);
    QVERIFY(board::hasPiece(board, "e8", Black, King));
    QVERIFY(!board::pieceOn(board, "e4"));
    QVERIFY(startButton(*m_window, "newGameButton")->isVisible());
    QVERIFY(startButton(*m_window, "loadButton")->isVisible());
    // Nothing kept, nothing loaded yet.
    QVERIFY(!startButton(*m_window, "resumeButton")->isVisible());
    QVERIFY(startPageRecentGames(*m_window).isEmpty());

    QString opened;
    m_answerer->expect([&opened](QWidget* pModal) {
        opened = pModal->windowTitle();
        static_cast<QDialog*>(pModal)->reject();
    });
    QTest::mouseClick(startButton(*m_window, "loadButton"), Qt::LeftButton);
    QTRY_COMPARE(opened, QStringLiteral("Load game"));
    // Rejecting the file dialog must leave the person on the start page, from which the next click
    // is made.
    QVERIFY(startPage(*m_window));

    m_answerer->expect(answers::choosePlayers({person, person}));
    QTest::mouseClick(startButton(*m_window, "newGameButton"), Qt::LeftButton);
    // The view is tested first because there may be none until the game is up, and the condition
    // is tried repeatedly.
    QTRY_VERIFY(boardView(*m_window) && board::hasPiece(boardView(*m_window), "e2", White, Pawn));
    QVERIFY(!startPage(*m_window));
}

void FirstHourTest::recentGamesAreTheLastTenMostRecentFirst()
{
    QStringList loaded;
    // Eleven loads and the save below make twelve names for ten places, so game0 and game1 drop
    // out and the menu runs from saved.pgn down to game2.
    for (int i = 0; i < 11; ++i) {
        const QString name = QStringLiteral("game%1.chess").arg(i);
        QVERIFY(m_folder->write(QStringLiteral("savedGames/") + name, "e2e4 - e7e5\n"));
        m_answerer->expect(answers::chooseFile(m_folder->filePath(QStringLiteral("savedGames/") + name)));
        m_window->loadGame();
        QTRY_COMPARE(m_window->windowTitle(), QStringLiteral("Player vs Player — ") + name);
        loaded.prepend(name);
    }
    // A saved game is a recent one too.
    m_answerer->expect(answers::chooseFile(m_folder->filePath(QStringLiteral("savedGames/saved.pgn"))));
    m_window->saveGame();
    loaded.prepend(QStringLiteral("saved.pgn"));
    QCOMPARE(menuRecentGames(*m_window), loaded.mid(0, 10));

    // Loading one again puts it first, once.
    QAction* third = recentMenu(*m_window)->actions().value(3);
    QCOMPARE(third->text(), QStringLiteral("game8.chess"));
    third->trigger();
    QTRY_COMPARE(m_window->windowTitle(), QStringLiteral("Player vs Player — game8.chess"));
    // Moves the name instead of adding it, so the same ten remain. A second entry for game8 in the
    // menu would push game2 out and fail the comparison.
    loaded.move(3, 0);
    QCOMPARE(menuRecentGames(*m_window), loaded.mid(0, 10));

    restart();
    QCOMPARE(startPageRecentGames(*m_window), loaded.mid(0, 10));
    QCOMPARE(menuRecentGames(*m_window), loaded.mid(0, 10));
    // A click loads it as Load does.
    const QList<QPushButton*> buttons = startPage(*m_window)->findChildren<QPushButton*>(QStringLiteral("recentGame"));
    // After the move the order is game8, saved.pgn, game10, so index 2 is game10.
    QTest::mouseClick(buttons.value(2), Qt::LeftButton);
    QTRY_COMPARE(m_window->windowTitle(), QStringLiteral("Player vs Player — game10.chess"));
    QTRY_VERIFY(board::hasPiece(boardView(*m_window), "e5", Black, Pawn));
    QCOMPARE(m_answerer->otherMessageTexts(), QStringList());
}

void FirstHourTest::goneRecentGameIsDroppedWithAWord()
{
    // Loaded in this order so that gone.chess, the later one, is on top and is the button clicked
    // below.
    for (const char* name : {"kept.chess", "gone.chess"}) {
        QVERIFY(m_folder->write(QStringLiteral("savedGames/") + QLatin1String(name), "e2e4 - e7e5\n"));
        m_answerer->expect(answers::chooseFile(m_folder->filePath(QStringLiteral("savedGames/") + QLatin1String(name))));
        m_window->loadGame();
        QTRY_COMPARE(m_window->windowTitle(), QStringLiteral("Player vs Player — ") + QLatin1String(name));
    }
    QVERIFY(QFile::remove(m_folder->filePath(QStringLiteral("savedGames/gone.chess"))));
    restart();
    // The missing file is still offered after a restart: its absence is noticed on the click, not
    // when the list is shown.
    QCOMPARE(startPageRecentGames(*m_window), (QStringList{"gone.chess", "kept.chess"}));
    const int messageCount = m_answerer->messages().size();

    QTest::mouseClick(startPage(*m_window)->findChild<QPushButton*>(QStringLiteral("recentGame")), Qt::LeftButton);

    QCOMPARE(statusText(*m_window), QStringLiteral("gone.chess is gone: it is no longer among the recent games"));
    // A message box that must not come cannot be waited for, so a late one is given a moment to
    // appear before the count is compared.
    QTest::qWait(50);
    QCOMPARE(m_answerer->messages().size(), messageCount);
    QVERIFY(startPage(*m_window));
    QCOMPARE(startPageRecentGames(*m_window), QStringList{"kept.chess"});
    QCOMPARE(menuRecentGames(*m_window), QStringList{"kept.chess"});
}

void FirstHourTest::recentGameAsksBeforeReplacingAGame()
{
    QVERIFY(m_folder->write(QStringLiteral("savedGames/recent.chess"), "d2d4 - d7d5\n"));
    m_answerer->expect(answers::chooseFile(m_folder->filePath(QStringLiteral("savedGames/recent.chess"))));
    m_window->loadGame();
    QTRY_COMPARE(m_window->windowTitle(), QStringLiteral("Player vs Player — recent.chess"));
    QVERIFY(startGame());
    QVERIFY(play({"e2", "e4", White, Pawn}));
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("Black to move"));
    // Cancel has to come first: it leaves the game standing for the second round, while Discard
    // ends it. The questions are counted relative to the round's start, since the texts add up.
    for (const int reply : {int(QMessageBox::Cancel), int(QMessageBox::Discard)}) {
        m_answerer->replyToQuestions(QMessageBox::StandardButton(reply));
        const int asked = m_answerer->messageTexts().count(discardQuestion);
        QCOMPARE(menuRecentGames(*m_window), QStringList{"recent.chess"});
        recentMenu(*m_window)->actions().value(0)->trigger();
        QCOMPARE(m_answerer->messageTexts().count(discardQuestion), asked + 1);
        const bool isLoaded = reply == QMessageBox::Discard;
        // Black's pawn on d5 belongs to the file and White's on e4 to the game being played, so
        // the two checks tell which game is on the board.
        QTRY_COMPARE(board::hasPiece(boardView(*m_window), "d5", Black, Pawn), isLoaded);
        QCOMPARE(board::hasPiece(boardView(*m_window), "e4", White, Pawn), !isLoaded);
    }
}

void FirstHourTest::engineGameOnAClockIsResumedAsItStood()
{
    // The engine plays e7e5 after the clock's lines and White's first move.
    QVERIFY(installFakeEngine(*m_folder, "read\nread\nread\nread\nsay My move is: e7e5\n"));
    // Needed although a window exists already: this one starts with the engine in place and reads
    // the test's time.
    restart();
    m_answerer->expect(chooseGame({person, engine}, QStringLiteral("3+2"), 4));
    m_window->newGame();
    Qt2DDisplay* view = boardView(*m_window);
    QVERIFY(view);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Player vs GNU Chess"));
    QCOMPARE(statusText(*m_window), QStringLiteral("White to move"));
    // The window takes its size for the game before a piece is dragged.
    QTest::qWait(300);
    board::drag(view, "e2", "e4");
    QTRY_VERIFY(board::hasPiece(view, "e5", Black, Pawn));
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("White to move"));
    m_time.advance(10s);
    QVERIFY(play({"d2", "d4", White, Pawn}));
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("GNU Chess (Black) is thinking"));
    m_time.advance(7s);
    // Black has 3:00 plus 2 seconds for e5, less the 7 just passed, which is 2:55. White has 3:00
    // less 10 seconds, plus 2 for d4, which is 2:52; the opening move e4 added nothing.
    QTRY_COMPARE(shownTime(*m_window, Black), QStringLiteral("2:55"));
    QCOMPARE(shownTime(*m_window, White), QStringLiteral("2:52"));

    // Quit, saving the game.
    m_answerer->replyToQuestions(QMessageBox::Save);
    m_answerer->expect(answers::chooseFile(m_folder->filePath(QStringLiteral("savedGames/unfinished.pgn"))));
    QVERIFY(m_window->close());
    QVERIFY(QFile::exists(KeptGame::getPath()));
    // The kept game must lie in the test's own settings folder, not among those of whoever runs
    // the test.
    QVERIFY(KeptGame::getPath().startsWith(m_settings->path()));
    // The hour while the program is closed must be charged to neither side; the times checked
    // after resuming show that.
    m_time.advance(1h);

    // The next start: the engine, started again, hears the game and its clock and plays on.
    QVERIFY(m_folder->write(QStringLiteral("fake-input.log"), QByteArray()));
    // The script reads seven lines, as many as are compared below, before it plays e5d4.
    QVERIFY(installFakeEngine(*m_folder, "read\nread\nread\nread\nread\nread\nread\nsay My move is: e5d4\n"));
    restart();
    QPushButton* resume = startButton(*m_window, "resumeButton");
    QVERIFY(resume && resume->isVisible());
    QVERIFY(menuAction(*m_window, "Res&ume")->isEnabled());
    QTest::mouseClick(resume, Qt::LeftButton);

    view = boardView(*m_window);
    QVERIFY(view);
    QTRY_VERIFY(board::hasPiece(view, "d4", Black, Pawn));
    QCOMPARE(movesShown(*m_window), QStringLiteral("e4 e5 d4 exd4"));
    const QList<QByteArray> told = m_folder->read(QStringLiteral("fake-input.log")).split('\n');
    // The replayed moves, then the engine's own time and its opponent's.
    // The first engine's last word may come after the log was emptied.
    QCOMPARE(told.mid(told.indexOf("level 0 3 2"), 7), (QList<QByteArray>{"level 0 3 2", "force", "e2e4", "e7e5", "d2d4", "time 17500", "otim 17200"}));
    // Black earned its increment; White's time runs again.
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("White to move"));
    QCOMPARE(shownTime(*m_window, Black), QStringLiteral("2:57"));
    QCOMPARE(shownTime(*m_window, White), QStringLiteral("2:52"));
    m_time.advance(2s);
    QTRY_COMPARE(shownTime(*m_window, White), QStringLiteral("2:50"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Player vs GNU Chess"));
    QCOMPARE(view->getOrientation(), BoardOrientation::WhiteAtBottom);
    // The kept game is used up by resuming, so the same position cannot be resumed twice.
    QVERIFY(!QFile::exists(KeptGame::getPath()));
    QVERIFY(!menuAction(*m_window, "Res&ume")->isEnabled());
    QVERIFY(play({"g1", "f3", White, Knight}));
    // The file saved on quitting holds the game as it stood, with none of what
    // resuming it needed.
    const QString saved = QString::fromUtf8(m_folder->read(QStringLiteral("savedGames/unfinished.pgn")));
    // The asterisk is PGN's result for an unfinished game. The second check looks for the start of
    // a tag name, so it catches any tag beginning that way.
    QVERIFY2(saved.contains(QStringLiteral("1. e4 e5 2. d4 *")), qPrintable(saved));
    QVERIFY2(!saved.contains(QStringLiteral("[Sixtyfour")), qPrintable(saved));
    // A game with moves is on the board again, so the question may come once more when the window
    // closes.
    m_answerer->replyToQuestions(QMessageBox::Discard);
}

void FirstHourTest::nothingIsKeptThatCannotBeResumed_data()
{
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<int>("reply");
    // In this row and the next the reply is not used, since no question is expected; keeping
    // nothing must not depend on it.
    QTest::newRow("no moves") << QStringList() << int(QMessageBox::Save);
    QTest::newRow("over") << QStringList{"f2f3", "e7e5", "g2g4", "d8h4"} << int(QMessageBox::Save);
    QTest::newRow("discarded") << QStringList{"e2e4"} << int(QMessageBox::Discard);
}

void FirstHourTest::nothingIsKeptThatCannotBeResumed()
{
    QFETCH(QStringList, moves);
    QFETCH(int, reply);
    QVERIFY(startGame());
    Qt2DDisplay* view = boardView(*m_window);
    for (const QString& move : moves) {
        // A move such as "e2e4" splits into "e2" and "e4". Colour and type are read from the board
        // just before the move, so the piece must already stand on its square.
        const QString from = move.left(2);
        const QString to = move.mid(2);
        const int color = board::pieceOn(view, from)->getColor();
        const int type = board::pieceOn(view, from)->getType();
        QVERIFY(play({qPrintable(from), qPrintable(to), color, type}));
    }
    // Empty parts are skipped because splitting an empty string would otherwise give one part, and
    // the row without moves expects none.
    QTRY_COMPARE(movesShown(*m_window).split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), moves.size());
    m_answerer->replyToQuestions(QMessageBox::StandardButton(reply));
    QVERIFY(m_window->close());
    // Only a game in progress is asked about.
    QCOMPARE(m_answerer->messageTexts().contains(discardQuestion), reply == QMessageBox::Discard);
    QVERIFY(!QFile::exists(KeptGame::getPath()));
    restart();
    QVERIFY(!startButton(*m_window, "resumeButton")->isVisible());
    QVERIFY(!menuAction(*m_window, "Res&ume")->isEnabled());
}

void FirstHourTest::newGameReplacesTheKeptGame()
{
    QVERIFY(startGame());
    QVERIFY(play({"e2", "e4", White, Pawn}));
    QTRY_COMPARE(statusText(*m_window), QStringLiteral("Black to move"));
    m_answerer->replyToQuestions(QMessageBox::Save);
    m_answerer->expect(answers::chooseFile(m_folder->filePath(QStringLiteral("savedGames/kept.pgn"))));
    QVERIFY(m_window->close());
    QVERIFY(QFile::exists(KeptGame::getPath()));
    restart();
    QVERIFY(startButton(*m_window, "resumeButton")->isVisible());

    QVERIFY(startGame());

    // Starting the new game is enough to drop the kept one; no move is needed.
    QVERIFY(!QFile::exists(KeptGame::getPath()));
    restart();
    QVERIFY(!startButton(*m_window, "resumeButton")->isVisible());
}

void FirstHourTest::personIsCalledByTheirName_data()
{
    QTest::addColumn<QString>("gecos");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("name");
    // The name is the text before the first comma, trimmed. If that is empty the user name serves,
    // and if that is empty too, "Player".
    QTest::newRow("full name and more") << "Ann Smith,Room 4,555-1234," << "ann" << "Ann Smith";
    QTest::newRow("full name alone") << "Bo Li" << "bo" << "Bo Li";
    QTest::newRow("empty fields") << ",,," << "carl" << "carl";
    QTest::newRow("spaces") << "  Dee  ,x" << "dee" << "Dee";
    QTest::newRow("nothing") << "" << "" << "Player";
}

void FirstHourTest::personIsCalledByTheirName()
{
    QFETCH(QString, gecos);
    QFETCH(QString, userName);
    QFETCH(QString, name);
    QCOMPARE(PersonName::fromAccount(gecos, userName), name);

    // The window calls the person by the name it is given.
    qputenv("SIXTYFOUR_PLAYER_NAME", name.toUtf8());
    const bool isStarted = startGame({person, person});
    // Put back before the result is checked, because a failing QVERIFY returns at once and would
    // leave the name set for the tests that follow, which expect "Player".
    qputenv("SIXTYFOUR_PLAYER_NAME", "Player");
    QVERIFY(isStarted);
    QCOMPARE(m_window->windowTitle(), name + QStringLiteral(" vs ") + name);
    m_window->copyPgn();
    QVERIFY2(clipboardText().contains(QStringLiteral("[White \"%1\"]").arg(name)), qPrintable(clipboardText()));
    QVERIFY(clipboardText().contains(QStringLiteral("[Black \"%1\"]").arg(name)));
}

void FirstHourTest::randomColoursGiveThePersonEitherSide()
{
    // The engine waits for its turn, which never comes before the next game.
    QVERIFY(installFakeEngine(*m_folder, ""));
    restart();
    QSet<QString> titles;
    // Stops once both titles were seen. If either side is equally likely, 40 draws all alike have
    // a chance of 1 in 2 to the power of 39, so a failure means the draw is not random.
    for (int game = 0; game < 40 && titles.size() < 2; ++game) {
        m_answerer->expect(chooseGame({person, engine}, QStringLiteral("No clock"), 0, true));
        m_window->newGame();
        QVERIFY(!m_answerer->hasPendingAnswers());
        const QString title = m_window->windowTitle();
        const bool isPersonWhite = title == QStringLiteral("Player vs GNU Chess");
        QVERIFY2(isPersonWhite || title == QStringLiteral("GNU Chess vs Player"), qPrintable(title));
        // The person's side at the bottom.
        QCOMPARE(boardView(*m_window)->getOrientation(),
                 isPersonWhite ? BoardOrientation::WhiteAtBottom : BoardOrientation::BlackAtBottom);
        titles.insert(title);
    }
    QCOMPARE(titles.size(), 2);
    // The rows stay as the person chose them, to be drawn again.
    NewGameDialog dialog;
    // The first row still names the person even if the last draw gave them Black: the draw changes
    // the game, not the remembered choice.
    QCOMPARE(dialog.findChildren<QComboBox*>(QStringLiteral("comboBox_2")).value(0)->currentText(), person);
    QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("randomColours"))->isChecked());
}

void FirstHourTest::thinkingTimeIsChosenAndRemembered()
{
    QVERIFY(m_folder->write(enginePath, QByteArray()));
    {
        NewGameDialog dialog;
        const QList<QSpinBox*> times = dialog.findChildren<QSpinBox*>(QStringLiteral("thinkingTimeSpin"));
        QCOMPARE(times.size(), 2);
        // Left to the level at first, and nothing for a person to choose.
        QCOMPARE(times[1]->text(), QStringLiteral("By level"));
        QVERIFY(!times[0]->isEnabled());
        QVERIFY(times[1]->isEnabled());
        times[1]->setValue(7);
        // Seven seconds are passed on as 7000 milliseconds, next to the level, which the test left
        // as it was.
        QCOMPARE(dialog.getEngines().value(1).getBridgeArguments(), (QStringList{"--level", "3", "--move-time", "7000"}));
        dialog.accept();
    }
    // Built after the first dialog was accepted and destroyed, so the 7 can come only from what
    // was remembered.
    NewGameDialog again;
    QCOMPARE(again.findChildren<QSpinBox*>(QStringLiteral("thinkingTimeSpin")).value(1)->value(), 7);
    QCOMPARE(again.getEngines().value(1).thinkingTime, 7000);
}

void FirstHourTest::coachIsOneChoiceOfNewGameAndTheMenu()
{
    // The engine waits for its turn, which never comes.
    QVERIFY(installFakeEngine(*m_folder, ""));
    restart();
    QAction* coach = menuAction(*m_window, QStringLiteral("&Coach"));
    QVERIFY(coach);
    QVERIFY(!coach->isChecked());
    // Offered for a person against an engine only.
    const auto chooseCoach = [](bool isChosen) {
        return [isChosen](QWidget* pModal) {
            auto* box = pModal->findChild<QCheckBox*>(QStringLiteral("coach"));
            QVERIFY(box);
            const QList<QComboBox*> combos = pModal->findChildren<QComboBox*>(QStringLiteral("comboBox_2"));
            QCOMPARE(combos.size(), 2);
            // Both rows are set to a person first, whatever the dialog remembers from the game
            // before, so that the box is seen going from disabled to enabled.
            combos[0]->setCurrentIndex(combos[0]->findText(person));
            combos[1]->setCurrentIndex(combos[1]->findText(person));
            QVERIFY(!box->isEnabled());
            combos[1]->setCurrentIndex(combos[1]->findText(engine));
            QVERIFY(box->isEnabled());
            box->setChecked(isChosen);
            static_cast<QDialog*>(pModal)->accept();
        };
    };
    m_answerer->expect(chooseCoach(true));
    m_window->newGame();
    QVERIFY(!m_answerer->hasPendingAnswers());
    QVERIFY(coach->isEnabled());
    QVERIFY(coach->isChecked());

    // The menu's choice is the dialog's next time, and the next run's.
    coach->setChecked(false);
    m_answerer->expect([](QWidget* pModal) {
        QVERIFY(!pModal->findChild<QCheckBox*>(QStringLiteral("coach"))->isChecked());
        // Rejected, so the running game and its remembered choices stay as they are.
        static_cast<QDialog*>(pModal)->reject();
    });
    m_window->newGame();
    QVERIFY(!m_answerer->hasPendingAnswers());
    restart();
    // Looked up anew, since the earlier pointer belonged to the window that restart() destroyed.
    QVERIFY(!menuAction(*m_window, QStringLiteral("&Coach"))->isChecked());
    m_answerer->expect(chooseCoach(true));
    m_window->newGame();
    QVERIFY(menuAction(*m_window, QStringLiteral("&Coach"))->isChecked());

    // Kept, though not offered, in a game of two people.
    m_answerer->expect(chooseGame({person, person}, QStringLiteral("No clock")));
    m_window->newGame();
    QVERIFY(!m_answerer->hasPendingAnswers());
    // Disabled yet still checked: the choice outlasts a game it does not apply to.
    QVERIFY(!menuAction(*m_window, QStringLiteral("&Coach"))->isEnabled());
    QVERIFY(menuAction(*m_window, QStringLiteral("&Coach"))->isChecked());
}

// The class is declared in a source file, so moc's output has to be included below it or the test
// would not link.
REGISTER_QT_TEST(tst_firsthour, FirstHourTest)
#include "tst_firsthour.moc"

// The main window: its menus, title and status bar, the new game dialog, the
// games it assembles from the dialog's choices, the board's orientation, and
// how fast it tears a running game down.

#include "QtTestRunner.h"
#include "ShellTestSupport.h"

#include "UI/GameWording.h"
#include "UI/NewGameDialog.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

// The combo entry and the engine name are both compared with this text, and setCurrentText() picks
// a row by it, so it has to match the dialog's wording exactly.
const QString stockfish = QStringLiteral("Stockfish");
// Stands for an engine the user added: it goes into the catalog by hand, is then picked in the
// dialog by this text, and is expected again in the window title and the failure box.
const QString addedEngine = QStringLiteral("Deep Fake");

// Keeps the order of the combo box, so a comparison with the result checks the order of the
// choices as well as the choices themselves.
QStringList entries(const QComboBox* pCombo)
{
    QStringList result;
    for (int i = 0; i < pCombo->count(); ++i)
        result.append(pCombo->itemText(i));
    return result;
}

// Shows the window and starts a game for the given entries of the dialog.
void startGameIn(GameWidget& window, ModalAnswerer& answerer, const QStringList& players)
{
    // The answer is queued before newGame(), since the dialog is opened and closed within that
    // call. Callers rely on this and look at the board view right after startGameIn() returns.
    answerer.expect(answers::choosePlayers(players));
    window.newGame();
}

// The texts of a menu's entries, "-" for a separator.
QStringList entries(const QMenu* pMenu)
{
    QStringList result;
    for (const QAction* action : pMenu->actions())
        result.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

// Finds a top-level menu by its full text, with the ampersand of its mnemonic, as in "&Game". The
// result is nullptr when no title matches, and entries() needs a menu that exists.
QMenu* menu(const GameWidget& window, const QString& title)
{
    for (QAction* action : window.menuBar()->actions()) {
        if (action->text() == title)
            return action->menu();
    }
    return nullptr;
}

}

// Drives a real main window through its menus, keys and dialogs. A typical test writes engine
// files into m_folder, queues an answer with m_answerer, opens the dialog and then reads the board
// view, title and status bar. The files come first because the dialog's choices depend on them.
// Many tests end by checking that no dialog appeared without a queued answer.
class WindowTest : public QObject, public WindowFixture
{
    Q_OBJECT

private slots:
    // Qt Test knows init() and cleanup() by name and runs them around each test function, and
    // around each data row of it, so no row sees the window or files of another.
    void init();
    void cleanup();

    void firstWindowSaysHowToStart();
    void gameMenuKeys_data();
    void gameMenuKeys();
    void viewMenuTurnsTheBoard();
    void orientationIsRememberedBetweenRuns();
    void dialogOffersWhoPlays_data();
    void dialogOffersWhoPlays();
    void dialogGivesTheChosenKinds();
    void dialogGivesTheChosenEnginesAndLevels();
    void dialogRemembersTheLastChoices();
    void cancelledDialogChangesNothing();
    void assemblesEveryPairOfPlayers_data();
    void assemblesEveryPairOfPlayers();
    void newGameStopsTheRunningGamePromptly();
    void closingStopsTheGamePromptly_data();
    void closingStopsTheGamePromptly();
};

void WindowTest::init()
{
    setUp();
    // When a check fails in init(), Qt Test skips the test function, so no test runs with an
    // m_settings that is not valid.
    QVERIFY(m_settings->isValid());
}

// Runs after a failed test too. A failed QVERIFY or QCOMPARE just returns from the test function,
// so the tests themselves need no clean-up code for the fixture.
void WindowTest::cleanup()
{
    tearDown();
}

void WindowTest::firstWindowSaysHowToStart()
{
    GameWidget& window = *m_window;
    QStringList titles;
    for (const QAction* action : window.menuBar()->actions())
        titles.append(action->text());
    QCOMPARE(titles, (QStringList{"&Game", "&View", "&Settings", "&Help"}));
    // The whole menu is compared, separators and order included, so an entry added, moved or
    // reworded has to be changed here as well.
    QCOMPARE(entries(menu(window, "&Game")),
             (QStringList{"&New Game", "New Game From Pos&ition…", "&Engines…", "-", "&Load", "Res&ume", "Re&cent", "&Save", "-",
                          "&Take Back", "&Analyse Game…", "&Coach", "Suggest a &Move", "&Resign", "Offer a &Draw", "&Pause", "Re&match", "-",
                          "Copy &PGN", "Copy &FEN", "-", "&Quit"}));
    QVERIFY(menuAction(window, "&New Game")->isEnabled());
    QVERIFY(menuAction(window, "New Game From Pos&ition…")->isEnabled());
    QVERIFY(menuAction(window, "&Load")->isEnabled());
    // There is no game yet, so nothing can be saved. The entries below are disabled at this point
    // too; the action's text is passed as the failure message to tell which one was not.
    QVERIFY(!menuAction(window, "&Save")->isEnabled());
    for (const char* action : {"&Take Back", "&Resign", "Offer a &Draw", "&Pause", "Re&match", "Res&ume", "Re&cent"})
        QVERIFY2(!menuAction(window, action)->isEnabled(), action);

    // Before the first game there is no board view at all: the start page fills the centre of the
    // window in its place.
    QVERIFY(!boardView(window));
    QCOMPARE(window.centralWidget()->objectName(), QStringLiteral("startPage"));
    QCOMPARE(window.size(), QSize(800, 600));
    QCOMPARE(window.windowTitle(), QStringLiteral("Sixtyfour"));
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(statusText(window), QStringLiteral("Game → New Game (Ctrl+N) starts a game"));
}

void WindowTest::gameMenuKeys_data()
{
    QTest::addColumn<QString>("keys");
    // The title of the dialog the key opens; none for Quit, which closes the window.
    QTest::addColumn<QString>("dialog");
    QTest::newRow("New Game") << "Ctrl+N" << "New Game";
    QTest::newRow("Load") << "Ctrl+O" << "Load game";
    QTest::newRow("Save") << "Ctrl+S" << "Save game";
    QTest::newRow("Quit") << "Ctrl+Q" << "";
}

void WindowTest::gameMenuKeys()
{
    QFETCH(QString, keys);
    QFETCH(QString, dialog);
    GameWidget& window = *m_window;
    ModalAnswerer& answerer = *m_answerer;
    // Save needs a game.
    startGameIn(window, answerer, {person, person});
    // Without a game the Ctrl+S row would fail for the wrong reason, as Save is disabled until a
    // board is shown.
    QVERIFY(boardView(window));
    // The platform gives the focus back to no window when the dialog closes.
    window.activateWindow();
    // Shortcuts work only in the active window, and activation may arrive later from the platform,
    // so the key must not be sent before this wait has succeeded.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QString opened;
    // The lambda runs while the dialog is open, notes its title and closes it. It writes to a
    // local variable by reference, which holds because the dialog comes and goes within the key
    // press below.
    answerer.expect([&opened](QWidget* pModal) {
        opened = pModal->windowTitle();
        static_cast<QDialog*>(pModal)->reject();
    });
    QTest::keySequence(&window, QKeySequence(keys));
    // In the Quit row no dialog opens, so the queued answer stays unused and the window and its
    // view must be gone. In the other rows the title was noted before keySequence() returned, so
    // it can be compared at once.
    if (dialog.isEmpty()) {
        QVERIFY(!window.isVisible());
        QVERIFY(!boardView(window));
    } else {
        QCOMPARE(opened, dialog);
        QVERIFY(window.isVisible());
    }
    QVERIFY(answerer.unexpectedDialogs().isEmpty());
}

void WindowTest::viewMenuTurnsTheBoard()
{
    GameWidget& window = *m_window;
    ModalAnswerer& answerer = *m_answerer;
    const QStringList choices{"My side at the bottom", "As set up", "White at the bottom", "Black at the bottom"};
    QCOMPARE(entries(menu(window, "&View")),
             (choices + QStringList{"-", "&Analysis", "&Evaluation Bar", "Show Best Move &Arrow", "-", "&Full Screen"}));
    // The group is taken from the first choice and the loop compares the others with it by
    // pointer. One shared exclusive group is what makes choosing an orientation uncheck the
    // previous one.
    QActionGroup* group = menuAction(window, choices[0])->actionGroup();
    QVERIFY(group && group->isExclusive());
    for (const QString& choice : choices) {
        QVERIFY(menuAction(window, choice)->isCheckable());
        QCOMPARE(menuAction(window, choice)->actionGroup(), group);
    }
    // A real board at first, the person's own side nearest.
    QVERIFY(menuAction(window, "My side at the bottom")->isChecked());
    startGameIn(window, answerer, {person, person});
    // With "My side at the bottom" the view depends on who plays: two people give White at the
    // bottom, an engine against a person playing Black gives Black, and two engines, with no
    // person's side to prefer, give White again.
    QCOMPARE(boardView(window)->getOrientation(), BoardOrientation::WhiteAtBottom);
    // An empty file is enough for the dialog to offer GNU Chess, though it cannot be run. It must
    // exist before the next dialog opens, or the engine could not be picked there.
    QVERIFY(m_folder->write(enginePath, QByteArray()));
    startGameIn(window, answerer, {engine, person});
    QCOMPARE(boardView(window)->getOrientation(), BoardOrientation::BlackAtBottom);
    startGameIn(window, answerer, {engine, engine});
    QCOMPARE(boardView(window)->getOrientation(), BoardOrientation::WhiteAtBottom);
    // The engines cannot start here; a box that says so names who failed.
    for (const ModalAnswerer::Message& message : answerer.messages())
        QCOMPARE(message.title, QStringLiteral("GNU Chess"));

    // Chosen before a game, the orientation holds for the game's view.
    menuAction(window, "Black at the bottom")->trigger();
    startGameIn(window, answerer, {person, person});
    QVERIFY(boardView(window));
    QCOMPARE(boardView(window)->getOrientation(), BoardOrientation::BlackAtBottom);
    // Chosen during a game, it turns the board shown.
    menuAction(window, "White at the bottom")->trigger();
    QVERIFY(!menuAction(window, "Black at the bottom")->isChecked());
    // Checked without waiting and on the view already shown: the menu entry has to act on the
    // running game within trigger().
    QCOMPARE(boardView(window)->getOrientation(), BoardOrientation::WhiteAtBottom);
    // And every later game's view.
    startGameIn(window, answerer, {person, person});
    QCOMPARE(boardView(window)->getOrientation(), BoardOrientation::WhiteAtBottom);
    menuAction(window, "As set up")->trigger();
    QCOMPARE(boardView(window)->getOrientation(), BoardOrientation::AsSetUp);
    QVERIFY(answerer.unexpectedDialogs().isEmpty());
}

void WindowTest::orientationIsRememberedBetweenRuns()
{
    ModalAnswerer& answerer = *m_answerer;
    {
        // The inner scope destroys this window before the next one is built, so the second window
        // has to get the choice from what was stored, not from a window still open.
        GameWidget window;
        menuAction(window, "Black at the bottom")->trigger();
    }
    GameWidget window;
    QVERIFY(menuAction(window, "Black at the bottom")->isChecked());
    QVERIFY(!menuAction(window, "As set up")->isChecked());
    startGameIn(window, answerer, {person, person});
    QVERIFY(boardView(window));
    // The checked menu entry alone would not prove enough: the remembered choice must also reach
    // the view of a new game. Two people would otherwise get White at the bottom.
    QCOMPARE(boardView(window)->getOrientation(), BoardOrientation::BlackAtBottom);
    // Kept in the settings of this test, not the user's.
    QVERIFY(!QDir(m_settings->path()).isEmpty());
    QVERIFY(answerer.unexpectedDialogs().isEmpty());
}

void WindowTest::dialogOffersWhoPlays_data()
{
    // The first two columns say which files are written before the dialog is built, the other two
    // what it must then offer and preselect. The players column holds White's kind first, then
    // Black's.
    QTest::addColumn<bool>("isEngineInstalled");
    QTest::addColumn<bool>("isStockfishInstalled");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QList<int>>("players");
    // A person plays White against GNU Chess at first.
    QTest::newRow("GNU Chess") << true << false << QStringList{engine, person}
                               << QList<int>{PersonPlayer, EnginePlayer};
    QTest::newRow("GNU Chess and Stockfish") << true << true << QStringList{engine, stockfish, person}
                                             << QList<int>{PersonPlayer, EnginePlayer};
    // Stockfish plays through the bridge too.
    QTest::newRow("no bridge") << false << true << QStringList{person} << QList<int>{PersonPlayer, PersonPlayer};
}

void WindowTest::dialogOffersWhoPlays()
{
    QFETCH(bool, isEngineInstalled);
    QFETCH(bool, isStockfishInstalled);
    QFETCH(QStringList, choices);
    QFETCH(QList<int>, players);
    if (isEngineInstalled)
        QVERIFY(m_folder->write(enginePath, QByteArray()));
    if (isStockfishInstalled)
        QVERIFY(m_folder->writeProgram(QStringLiteral("games/stockfish")));

    // The catalog is given the games folder inside m_folder, where the row's Stockfish program was
    // just written. The files have to be in place before the dialog is built, as its choices are
    // read right after.
    NewGameDialog dialog(EngineCatalog({m_folder->filePath(QStringLiteral("games"))}), nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("New Game"));
    QCOMPARE(dialog.size(), QSize(480, 310));
    const QList<QComboBox*> types = dialog.findChildren<QComboBox*>(QStringLiteral("gameTypeCombo"));
    QCOMPARE(types.size(), 1);
    QCOMPARE(entries(types[0]), QStringList{"Chess"});

    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>(QStringLiteral("label_2")))
        labels.append(label->text());
    QCOMPARE(labels, (QStringList{"White:", "Black:"}));
    // Both sides' combo boxes share one object name, so they are told apart by position only:
    // index 0 is White and index 1 is Black, the same order as in getPlayers(). The level spin
    // boxes are paired with them in the same way.
    const QList<QComboBox*> rows = dialog.findChildren<QComboBox*>(QStringLiteral("comboBox_2"));
    QCOMPARE(rows.size(), 2);
    for (const QComboBox* row : rows)
        QCOMPARE(entries(row), choices);
    QCOMPARE(dialog.getGameType(), GameFactory::chess);
    QCOMPARE(dialog.getPlayers(), players);
    // A level for the engine's side only, 3 of 10 at first: a newcomer can win.
    const QList<QSpinBox*> levels = dialog.findChildren<QSpinBox*>(QStringLiteral("levelSpin"));
    QCOMPARE(levels.size(), 2);
    for (int side = 0; side < 2; ++side) {
        // In the "GNU Chess" row White is a person, so levels[0] is disabled and levels[1]
        // enabled. Both still show 3, so a disabled level has a usable value when its side is
        // switched to an engine.
        QCOMPARE(levels[side]->isEnabled(), players[side] == EnginePlayer);
        QCOMPARE(levels[side]->minimum(), 1);
        QCOMPARE(levels[side]->maximum(), 10);
        QCOMPARE(levels[side]->value(), 3);
    }
}

void WindowTest::dialogGivesTheChosenKinds()
{
    QVERIFY(m_folder->write(enginePath, QByteArray()));
    // Built without a catalog, unlike the dialogs of the neighbouring tests: the default one must
    // offer GNU Chess too once the file at enginePath exists.
    NewGameDialog dialog;
    const QList<QComboBox*> rows = dialog.findChildren<QComboBox*>(QStringLiteral("comboBox_2"));
    QCOMPARE(rows.size(), 2);
    rows[0]->setCurrentText(person);
    rows[1]->setCurrentText(engine);
    QCOMPARE(dialog.getPlayers(), (QList<int>{PersonPlayer, EnginePlayer}));
}

void WindowTest::dialogGivesTheChosenEnginesAndLevels()
{
    QVERIFY(m_folder->write(enginePath, QByteArray()));
    QVERIFY(m_folder->writeProgram(QStringLiteral("games/stockfish")));
    const EngineCatalog catalog({m_folder->filePath(QStringLiteral("games"))});
    NewGameDialog dialog(catalog, nullptr);
    const QList<QComboBox*> rows = dialog.findChildren<QComboBox*>(QStringLiteral("comboBox_2"));
    const QList<QSpinBox*> levels = dialog.findChildren<QSpinBox*>(QStringLiteral("levelSpin"));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(levels.size(), 2);
    // Each side gets a different engine and a different level, so that a mix-up of the two sides
    // would show in the arguments compared below.
    rows[0]->setCurrentText(stockfish);
    levels[0]->setValue(3);
    rows[1]->setCurrentText(engine);
    levels[1]->setValue(7);
    QCOMPARE(dialog.getPlayers(), (QList<int>{EnginePlayer, EnginePlayer}));
    const QList<EngineChoice> engines = dialog.getEngines();
    QCOMPARE(engines.size(), 2);
    QCOMPARE(engines[0].name, QStringLiteral("Stockfish"));
    // An engine other than GNU Chess is passed to the bridge by the path of its program, followed
    // by the level. For GNU Chess, checked next, the "--engine" pair is left out and only the
    // level remains.
    QCOMPARE(engines[0].getBridgeArguments(),
             (QStringList{"--engine", m_folder->filePath(QStringLiteral("games/stockfish")), "--level", "3"}));
    // GNU Chess is the bridge's own engine.
    QCOMPARE(engines[1].name, QStringLiteral("GNU Chess"));
    QCOMPARE(engines[1].getBridgeArguments(), (QStringList{"--level", "7"}));

    // A person has no level.
    rows[1]->setCurrentText(person);
    QVERIFY(!levels[1]->isEnabled());
    QCOMPARE(dialog.getPlayers(), (QList<int>{EnginePlayer, PersonPlayer}));
    // value(1) gives a default EngineChoice when the list has fewer than two entries, so the check
    // holds whether a person's side has an entry without a name or no entry at all.
    QCOMPARE(dialog.getEngines().value(1).name, QString());
}

void WindowTest::dialogRemembersTheLastChoices()
{
    QVERIFY(m_folder->write(enginePath, QByteArray()));
    QVERIFY(m_folder->writeProgram(QStringLiteral("games/stockfish")));
    const EngineCatalog catalog({m_folder->filePath(QStringLiteral("games"))});
    // Fills in a dialog and closes it without ever showing it. The dialog is destroyed on return,
    // so the next one can only know these choices if accept() stored them.
    const auto choose = [&catalog](const QStringList& players, const QList<int>& levels, bool isAccepted) {
        NewGameDialog dialog(catalog, nullptr);
        const QList<QComboBox*> rows = dialog.findChildren<QComboBox*>(QStringLiteral("comboBox_2"));
        const QList<QSpinBox*> spins = dialog.findChildren<QSpinBox*>(QStringLiteral("levelSpin"));
        for (int side = 0; side < 2; ++side) {
            rows[side]->setCurrentText(players[side]);
            spins[side]->setValue(levels[side]);
        }
        if (isAccepted)
            dialog.accept();
        else
            dialog.reject();
    };
    // Flattens a dialog into choice and level of White, then choice and level of Black, for
    // example Stockfish, 2, GNU Chess, 6, so one comparison covers everything remembered.
    const auto shown = [](const NewGameDialog& dialog) {
        QStringList result;
        const QList<QComboBox*> rows = dialog.findChildren<QComboBox*>(QStringLiteral("comboBox_2"));
        const QList<QSpinBox*> spins = dialog.findChildren<QSpinBox*>(QStringLiteral("levelSpin"));
        for (int side = 0; side < 2; ++side)
            result << rows[side]->currentText() << QString::number(spins[side]->value());
        return result;
    };

    choose({stockfish, engine}, {2, 6}, true);
    QCOMPARE(shown(NewGameDialog(catalog, nullptr)), (QStringList{stockfish, "2", engine, "6"}));
    // A cancelled dialog is forgotten.
    choose({person, person}, {9, 9}, false);
    QCOMPARE(shown(NewGameDialog(catalog, nullptr)), (QStringList{stockfish, "2", engine, "6"}));
    // Black is a person here but is given level 6 all the same: the level of a disabled spin box
    // is stored and shown again too.
    choose({engine, person}, {1, 6}, true);
    QCOMPARE(shown(NewGameDialog(catalog, nullptr)), (QStringList{engine, "1", person, "6"}));
    // An engine no longer installed gives way to the first choice of its side.
    choose({stockfish, stockfish}, {4, 5}, true);
    // The same catalog object is used after the file is gone, so the loss has to be noticed when a
    // dialog is built. Both sides had Stockfish; White falls back to a person and Black to GNU
    // Chess, as in a first dialog, while the levels 4 and 5 stay.
    QVERIFY(QFile::remove(m_folder->filePath(QStringLiteral("games/stockfish"))));
    QCOMPARE(shown(NewGameDialog(catalog, nullptr)), (QStringList{person, "4", engine, "5"}));
}

void WindowTest::cancelledDialogChangesNothing()
{
    GameWidget& window = *m_window;
    ModalAnswerer& answerer = *m_answerer;

    // The first cancel happens with no game, so the start page, title and disabled Save must stay
    // as they were. The second one, further down, happens with a game on the board.
    answerer.expect(answers::reject());
    window.newGame();
    QVERIFY(!boardView(window));
    QCOMPARE(window.centralWidget()->objectName(), QStringLiteral("startPage"));
    QVERIFY(!menuAction(window, "&Save")->isEnabled());
    QCOMPARE(window.windowTitle(), QStringLiteral("Sixtyfour"));

    startGameIn(window, answerer, {person, person});
    // A QPointer turns null when its view is deleted. A new view that happened to get the same
    // address could therefore not be taken for the old one in the comparison after the cancel.
    QPointer<Qt2DDisplay> view = boardView(window);
    QVERIFY(view);
    answerer.expect(answers::reject());
    window.newGame();
    QCOMPARE(boardView(window), view.data());
    QVERIFY(menuAction(window, "&Save")->isEnabled());
    QVERIFY(answerer.messages().isEmpty());
    QVERIFY(answerer.unexpectedDialogs().isEmpty());
}

void WindowTest::assemblesEveryPairOfPlayers_data()
{
    QTest::addColumn<QStringList>("players");
    QTest::addColumn<bool>("isWhitePlayedByPerson");
    // The number of message boxes to expect, one for each engine player, since no engine in these
    // rows can start: 0 for two people, 2 for two engines.
    QTest::addColumn<int>("engineFailures");
    QTest::addColumn<QString>("title");
    QTest::newRow("two people") << QStringList{person, person} << true << 0 << "Player vs Player";
    QTest::newRow("engine plays White") << QStringList{engine, person} << false << 1 << "GNU Chess vs Player";
    QTest::newRow("engine plays Black") << QStringList{person, engine} << true << 1 << "Player vs GNU Chess";
    QTest::newRow("two engines") << QStringList{engine, engine} << false << 2 << "GNU Chess vs GNU Chess";
    QTest::newRow("an added engine plays White") << QStringList{addedEngine, person} << false << 1
                                                 << "Deep Fake vs Player";
}

void WindowTest::assemblesEveryPairOfPlayers()
{
    QFETCH(QStringList, players);
    QFETCH(bool, isWhitePlayedByPerson);
    QFETCH(int, engineFailures);
    QFETCH(QString, title);
    // The engine file is there but cannot be run: each engine player fails
    // to start and the window must say so.
    QVERIFY(m_folder->write(enginePath, QByteArray()));
    // The entry has to be in the catalog before the dialog opens, because startGameIn() picks the
    // engine there by its text.
    EngineCatalog::setAdded({{addedEngine, addedEngine, QStringLiteral("/opt/deep-fake")}});
    GameWidget& window = *m_window;
    ModalAnswerer& answerer = *m_answerer;

    startGameIn(window, answerer, players);
    Qt2DDisplay* view = boardView(window);
    QVERIFY(view);
    QCOMPARE(window.size(), QSize(800, 600));
    QVERIFY(menuAction(window, "&Save")->isEnabled());
    QCOMPARE(window.windowTitle(), title);
    // The pieces appear only once the game thread has set up the board, so this waits. The drag
    // below needs the pawn to be on e2 already.
    QTRY_VERIFY(board::hasPiece(view, "e2", White, Pawn));
    if (engineFailures == 0)
        QCOMPARE(statusText(window), QStringLiteral("White to move"));

    // A person's drop stays where it fell until the game answers; a drop
    // on a side no person plays goes back at once.
    board::drag(view, "e2", "e4");
    // Looked at right after the drop, before any waiting. With a person as White the pawn has left
    // e2; in the row "engine plays White" it is back there, and the comparison is false with
    // false.
    QCOMPARE(board::pieceOn(view, "e2") == nullptr, isWhitePlayedByPerson);

    // The failures are reported some time after the game starts, so the count is retried. With no
    // engine in the game the expected count is 0 and the loop below has nothing to check.
    QTRY_COMPARE(answerer.messages().size(), engineFailures);
    for (const ModalAnswerer::Message& message : answerer.messages()) {
        // Each failure names the engine that failed, in its title too.
        const QString name = players.contains(addedEngine) ? addedEngine : QStringLiteral("GNU Chess");
        QCOMPARE(message.title, name);
        QVERIFY2(message.text.startsWith(name), qPrintable(message.text));
    }
    // The game cannot go on: the status bar says why, not who is thinking.
    if (engineFailures > 0)
        QCOMPARE(statusText(window), GameWording::getEngineFailure(answerer.messages().last().text));
    if (isWhitePlayedByPerson)
        QTRY_VERIFY(board::hasPiece(view, "e4", White, Pawn) && !board::pieceOn(view, "e2"));
    // Comes last so that a box opened at any point of the game, beyond the expected engine
    // failures, is caught here.
    QVERIFY(answerer.unexpectedDialogs().isEmpty());
}

void WindowTest::newGameStopsTheRunningGamePromptly()
{
    GameWidget& window = *m_window;
    ModalAnswerer& answerer = *m_answerer;

    startGameIn(window, answerer, {person, person});
    // Turns null as soon as the first view is deleted, which is how the end of the old game's view
    // is seen below.
    QPointer<Qt2DDisplay> firstView = boardView(window);
    QVERIFY(firstView);
    // The game thread has set the board up and waits for White's move.
    QTRY_VERIFY(board::hasPiece(firstView, "e2", White, Pawn));
    // Sets the starting point for the count after the second game: one game, one thread.
    QCOMPARE(gameThreadCount(), 1);

    startGameIn(window, answerer, {person, person});
    // Checked without a retry: the old view must be gone by the time newGame() returns. The thread
    // count is retried instead, and it must come back to 1, as 2 would mean that the old game
    // still runs beside the new one.
    QVERIFY(!firstView);
    QVERIFY(boardView(window));
    QTRY_COMPARE(gameThreadCount(), 1);
    QTRY_VERIFY(board::hasPiece(boardView(window), "e2", White, Pawn));
}

void WindowTest::closingStopsTheGamePromptly_data()
{
    QTest::addColumn<bool>("isQuit");
    QTest::newRow("window closed") << false;
    QTest::newRow("Quit") << true;
}

void WindowTest::closingStopsTheGamePromptly()
{
    QFETCH(bool, isQuit);
    GameWidget& window = *m_window;
    ModalAnswerer& answerer = *m_answerer;
    startGameIn(window, answerer, {person, person});
    QPointer<Qt2DDisplay> view = boardView(window);
    // The game must really be running and waiting for a move before it is closed, or the test
    // would not show that a waiting game thread is released. The null test on the view guards the
    // call behind it.
    QTRY_VERIFY(view && board::hasPiece(view, "e2", White, Pawn));
    QCOMPARE(gameThreadCount(), 1);

    // Both ways out must leave the same state, so all the checks below are shared by the two rows.
    if (isQuit)
        menuAction(window, "&Quit")->trigger();
    else
        window.close();
    QVERIFY(!window.isVisible());
    QVERIFY(!view);
    // The window object outlives its closing, so its menu can still be asked: with the game gone,
    // Save is disabled as it was before the first game.
    QVERIFY(!menuAction(window, "&Save")->isEnabled());
    // Unlike the view, the thread is given time to finish. No new game follows here, so the count
    // has to fall to 0.
    QTRY_COMPARE(gameThreadCount(), 0);
}

// These tests create widgets, which need a QApplication, so they are not registered with the
// guiless macro.
REGISTER_QT_TEST(tst_shell_window, WindowTest)
#include "tst_shell_window.moc"

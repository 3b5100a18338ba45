// The main window: its menu, the new game dialog, the games it assembles
// from the dialog's choices, and how fast it tears a running game down.

#include "ShellTestSupport.h"

#include "UI/NewGameDialog.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

const QString person = QStringLiteral("Player");
const QString engine = QStringLiteral("GNUChess");

// Where the window looks for the engine, relative to the current folder.
const QString enginePath = QStringLiteral("data/bin/win/gnuchess.exe");

QStringList entries(const QComboBox* pCombo)
{
    QStringList result;
    for (int i = 0; i < pCombo->count(); ++i)
        result.append(pCombo->itemText(i));
    return result;
}

// Shows the window and starts a game for the given entries of the dialog.
void startGame(GameWidget& window, ModalAnswerer& answerer, const QStringList& players)
{
    answerer.expect(answers::choosePlayers(players));
    window.newGame();
}

}

class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    void startsWithTheGameMenuOnly();
    void dialogOffersWhoPlays_data();
    void dialogOffersWhoPlays();
    void dialogGivesTheChosenKinds();
    void cancelledDialogChangesNothing();
    void assemblesEveryPairOfPlayers_data();
    void assemblesEveryPairOfPlayers();
    void newGameStopsTheRunningGamePromptly();
    void closingStopsTheGamePromptly_data();
    void closingStopsTheGamePromptly();
};

void WindowTest::startsWithTheGameMenuOnly()
{
    GameWidget window;
    const QList<QAction*> menus = window.menuBar()->actions();
    QCOMPARE(menus.size(), 1);
    QCOMPARE(menus[0]->text(), QStringLiteral("&Game"));

    QStringList items;
    for (QAction* action : menus[0]->menu()->actions())
        items.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(items, (QStringList{"&New Game", "-", "&Load", "&Save", "-", "&Quit"}));
    QVERIFY(menuAction(window, "&New Game")->isEnabled());
    QVERIFY(menuAction(window, "&Load")->isEnabled());
    QVERIFY(!menuAction(window, "&Save")->isEnabled());
    QVERIFY(!window.centralWidget());
}

void WindowTest::dialogOffersWhoPlays_data()
{
    QTest::addColumn<bool>("isEngineInstalled");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QList<int>>("players");
    QTest::newRow("engine installed") << true << QStringList{engine, person} << QList<int>{EnginePlayer, EnginePlayer};
    QTest::newRow("no engine") << false << QStringList{person} << QList<int>{PersonPlayer, PersonPlayer};
}

void WindowTest::dialogOffersWhoPlays()
{
    QFETCH(bool, isEngineInstalled);
    QFETCH(QStringList, choices);
    QFETCH(QList<int>, players);
    ScratchFolder folder;
    QVERIFY(folder.isValid());
    if (isEngineInstalled)
        QVERIFY(folder.write(enginePath, QByteArray()));

    NewGameDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("New Game"));
    QCOMPARE(dialog.size(), QSize(480, 248));
    const QList<QComboBox*> types = dialog.findChildren<QComboBox*>(QStringLiteral("gameTypeCombo"));
    QCOMPARE(types.size(), 1);
    QCOMPARE(entries(types[0]), QStringList{"Chess"});

    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>(QStringLiteral("label_2")))
        labels.append(label->text());
    QCOMPARE(labels, (QStringList{"Player 1 :", "Player 2 :"}));
    const QList<QComboBox*> rows = dialog.findChildren<QComboBox*>(QStringLiteral("comboBox_2"));
    QCOMPARE(rows.size(), 2);
    for (const QComboBox* row : rows) {
        QCOMPARE(entries(row), choices);
        QCOMPARE(row->currentIndex(), 0);
    }
    QCOMPARE(dialog.getGameType(), GameFactory::chess);
    QCOMPARE(dialog.getPlayers(), players);
}

void WindowTest::dialogGivesTheChosenKinds()
{
    ScratchFolder folder;
    QVERIFY(folder.write(enginePath, QByteArray()));
    NewGameDialog dialog;
    const QList<QComboBox*> rows = dialog.findChildren<QComboBox*>(QStringLiteral("comboBox_2"));
    QCOMPARE(rows.size(), 2);
    rows[0]->setCurrentText(person);
    rows[1]->setCurrentText(engine);
    QCOMPARE(dialog.getPlayers(), (QList<int>{PersonPlayer, EnginePlayer}));
}

void WindowTest::cancelledDialogChangesNothing()
{
    ScratchFolder folder;
    ModalAnswerer answerer;
    GameWidget window;
    window.show();

    answerer.expect(answers::reject());
    window.newGame();
    QVERIFY(!window.centralWidget());
    QVERIFY(!menuAction(window, "&Save")->isEnabled());

    startGame(window, answerer, {person, person});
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
    QTest::addColumn<int>("engineFailures");
    QTest::newRow("two people") << QStringList{person, person} << true << 0;
    QTest::newRow("engine plays White") << QStringList{engine, person} << false << 1;
    QTest::newRow("engine plays Black") << QStringList{person, engine} << true << 1;
    QTest::newRow("two engines") << QStringList{engine, engine} << false << 2;
}

void WindowTest::assemblesEveryPairOfPlayers()
{
    QFETCH(QStringList, players);
    QFETCH(bool, isWhitePlayedByPerson);
    QFETCH(int, engineFailures);
    // The engine file is there but cannot be run: each engine player fails
    // to start and the window must say so.
    ScratchFolder folder;
    QVERIFY(folder.write(enginePath, QByteArray()));
    ModalAnswerer answerer;
    GameWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    startGame(window, answerer, players);
    Qt2DDisplay* view = boardView(window);
    QVERIFY(view);
    QCOMPARE(window.size(), QSize(800, 600));
    QVERIFY(menuAction(window, "&Save")->isEnabled());
    QTRY_VERIFY(board::hasPiece(view, "e2", White, Pawn));

    // A person's drop stays where it fell until the game answers; a drop
    // on a side no person plays goes back at once.
    board::drag(view, "e2", "e4");
    QCOMPARE(board::pieceOn(view, "e2") == nullptr, isWhitePlayedByPerson);

    QTRY_COMPARE(answerer.messages().size(), engineFailures);
    for (const ModalAnswerer::Message& message : answerer.messages()) {
        QCOMPARE(message.title, engine);
        QVERIFY2(message.text.contains(QStringLiteral("GNU Chess")), qPrintable(message.text));
    }
    if (isWhitePlayedByPerson)
        QTRY_VERIFY(board::hasPiece(view, "e4", White, Pawn) && !board::pieceOn(view, "e2"));
    QVERIFY(answerer.unexpectedDialogs().isEmpty());
}

void WindowTest::newGameStopsTheRunningGamePromptly()
{
    ScratchFolder folder;
    ModalAnswerer answerer;
    GameWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    startGame(window, answerer, {person, person});
    QPointer<Qt2DDisplay> firstView = boardView(window);
    QVERIFY(firstView);
    // The game thread has set the board up and waits for White's move.
    QTRY_VERIFY(board::hasPiece(firstView, "e2", White, Pawn));
    QCOMPARE(gameThreadCount(), 1);

    QElapsedTimer clock;
    clock.start();
    startGame(window, answerer, {person, person});
    const qint64 elapsed = clock.elapsed();
    qInfo("New Game over a waiting game took %lld ms", static_cast<long long>(elapsed));
    QVERIFY(elapsed < 1000);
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
    ScratchFolder folder;
    ModalAnswerer answerer;
    GameWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    startGame(window, answerer, {person, person});
    QPointer<Qt2DDisplay> view = boardView(window);
    QTRY_VERIFY(view && board::hasPiece(view, "e2", White, Pawn));
    QCOMPARE(gameThreadCount(), 1);

    QElapsedTimer clock;
    clock.start();
    if (isQuit)
        menuAction(window, "&Quit")->trigger();
    else
        window.close();
    const qint64 elapsed = clock.elapsed();
    qInfo("closing over a waiting game took %lld ms", static_cast<long long>(elapsed));
    QVERIFY(elapsed < 1000);
    QVERIFY(!window.isVisible());
    QVERIFY(!view);
    QVERIFY(!menuAction(window, "&Save")->isEnabled());
    QTRY_COMPARE(gameThreadCount(), 0);
}

QTEST_MAIN(WindowTest)
#include "tst_shell_window.moc"

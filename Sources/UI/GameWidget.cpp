#include "GameWidget.h"

#include "ClockView.h"
#include "Controlers/QtControler.h"
#include "Controlers/QtGNUChessControler.h"
#include "EnginesDialog.h"
#include "Game/FenWriter.h"
#include "Game/GameLauncher.h"
#include "Game/HistorySaver.h"
#include "GameFileReader.h"
#include "GameFileType.h"
#include "MoveListDock.h"
#include "MoveListModel.h"
#include "NewGameDialog.h"
#include "OrientationMenu.h"
#include "Renderers/Qt2DDisplay.h"
#include "SaveFileChooser.h"
#include "SuggestMoveAction.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

#include <cassert>
#include <iostream>

namespace {

const char* const savedGamesFolder = "./savedGames/";

}

GameWidget::GameWidget(QWidget* pParent) : QMainWindow(pParent)
{
    setWindowIcon(QIcon(QStringLiteral(":/icons/sixtyfour.svg")));
    createGameMenu();
    m_viewMenu = new OrientationMenu(this);
    connect(m_viewMenu, &OrientationMenu::orientationChanged, this, [this](BoardOrientation orientation) {
        if (m_display)
            m_display->setOrientation(orientation);
    });
    menuBar()->addMenu(m_viewMenu);
    m_clockView = new ClockView(this);
    m_clockDock = new QDockWidget(tr("Clock"), this);
    m_clockDock->setObjectName(QStringLiteral("clockDock"));
    m_clockDock->setFeatures(QDockWidget::DockWidgetMovable);
    m_clockDock->setWidget(m_clockView);
    addDockWidget(Qt::RightDockWidgetArea, m_clockDock);
    m_clockDock->hide();
    m_moveList = new MoveListDock(this);
    addDockWidget(Qt::RightDockWidgetArea, m_moveList);
    // Without a board beside it the list would fill the window.
    m_moveList->hide();
    connect(m_moveList, &MoveListDock::reviewChanged, this, &GameWidget::showReview);
    connect(m_moveList, &MoveListDock::reviewChanged, m_suggestion, &SuggestMoveAction::refresh);
    createStatusBar();
    showTitle();
    resize(800, 600);
}

GameWidget::~GameWidget()
{
    clearGame();
}

void GameWidget::clearGame()
{
    enableGameActions(false);
    m_hasEngineFailed = false;
    m_suggestion->follow(nullptr, nullptr, {}, {});
    m_moveList->follow(nullptr, nullptr);
    stopLauncher();
    showClock(nullptr);
    // The record goes with the view.
    delete m_display;
    delete m_game;
    // After the game, whose engine players read it.
    m_clock.reset();
    m_game = nullptr;
    m_display = nullptr;
    m_record = nullptr;
}

void GameWidget::newGame()
{
    NewGameDialog dialog(this);
    startNewGame(dialog);
}

void GameWidget::newGameFromPosition()
{
    NewGameDialog dialog(this);
    dialog.askStartPosition();
    startNewGame(dialog);
}

void GameWidget::startNewGame(NewGameDialog& dialog)
{
    // Nobody loses on time while choosing the next game, which may be cancelled.
    const GameClock::Pause clockPause(m_clock.get());
    if (dialog.exec() != QDialog::Accepted)
        return;
    clearGame();
    showGame(createGame(dialog.getGameType(), dialog.getPlayers(), dialog.getEngines(), dialog.getTimeControl(),
                        dialog.getStartPosition()));
    startLauncher();
    resize(800, 600);
    enableGameActions(true);
}

bool GameWidget::canTakeBack() const
{
    // A game on a clock is played as it stands: its clocks cannot be turned back.
    return m_record && !m_clock && getTakeBack().countMoves(m_record->getMoves(), m_display->getState()) > 0;
}

void GameWidget::loadGame()
{
    // Nobody loses on time while choosing a file.
    const GameClock::Pause clockPause(m_clock.get());
    makeSavedGamesFolder();
    QString nameFilter;
    const QString path = QFileDialog::getOpenFileName(this, tr("Load game"), QStringLiteral("./savedGames"),
                                                      GameFiles::getNameFilters().join(QStringLiteral(";;")),
                                                      &nameFilter);
    if (path.isEmpty())
        return;
    GameFileReader file;
    QString error;
    if (!file.read(path, GameFiles::getTypeToLoad(path, nameFilter), this, error)) {
        if (!error.isEmpty())
            QMessageBox::warning(this, tr("Load game"), error);
        return;
    }
    // Replayed for two people first, so that a file the game refuses is
    // reported before anyone is asked to play it.
    Assembly loaded;
    if (!replay(file, {{PersonPlayer, PersonPlayer}, {}}, loaded))
        return;
    const std::optional<Sides> sides = askLoadedGameSides();
    if (!sides || (sides->players != loaded.players && !replay(file, *sides, loaded)))
        return;
    loaded.fileName = QFileInfo(path).fileName();
    loaded.tags = file.getTags();
    continueGame(std::move(loaded));
}

void GameWidget::saveGame()
{
    if (!m_game)
        return;
    makeSavedGamesFolder();
    // The ".chess" format has no start position: a game from a set
    // position is kept as PGN.
    const GameFileType type = m_game->getStartPosition() ? GameFileType::Pgn : GameFileType::Chess;
    const QString proposed = QLatin1String(savedGamesFolder)
                           + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                           + GameFiles::getExtension(type);
    const QString path = SaveFileChooser::choose(this, proposed);
    if (path.isEmpty())
        return;
    const std::string fileName = GameFiles::toFileName(path);
    std::string error;
    bool isSaved = false;
    if (GameFiles::hasExtension(path, GameFileType::Pgn)) {
        isSaved = HistorySaver::saveText(fileName, writePgn(getRecord()), error);
    } else {
        isSaved = m_game->save(fileName);
        error = m_game->getLastError();
    }
    if (!isSaved) {
        QMessageBox::warning(this, tr("Save game"), QString::fromStdString(error));
        return;
    }
    m_fileName = QFileInfo(path).fileName();
    showTitle();
}

void GameWidget::takeBack()
{
    if (!canTakeBack())
        return;
    // The game's own moves, once its thread has stopped: an engine's reply
    // may have come after the view last showed the game.
    stopLauncher();
    std::vector<Move<Board2D::Coords>> moves = m_game->getMoves();
    moves.resize(moves.size() - getTakeBack().countMoves(moves, m_game->getState()));
    Assembly next = createGame(GameFactory::chess, m_players, m_engines, TimeControl(), m_game->getStartPosition());
    // The same rules accepted these moves once.
    [[maybe_unused]] const bool isRefused = next.game->replay(moves).has_value();
    assert(!isRefused);
    next.fileName = m_fileName;
    next.tags = m_tags;
    continueGame(std::move(next));
}

void GameWidget::copyPgn()
{
    if (m_record)
        QGuiApplication::clipboard()->setText(QString::fromStdString(writePgn(getRecord())));
}

void GameWidget::copyFen()
{
    if (m_record)
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(writeFen(m_record->getPosition(m_moveList->getShownMove()))));
}

void GameWidget::editEngines()
{
    EnginesDialog dialog(this);
    dialog.exec();
}

void GameWidget::closeEvent(QCloseEvent* pEvent)
{
    clearGame();
    QMainWindow::closeEvent(pEvent);
}

void GameWidget::showState(const GameState& state)
{
    // A past position keeps its words until the person returns to the game.
    if (m_display && m_display->isReviewing())
        return;
    // Nor does a move the game reports after its engine failed hide why it stopped.
    if (m_hasEngineFailed)
        return;
    m_status->setText(m_wording.getStatus(state));
}

void GameWidget::showEngineFailure(const QString& engineName, const QString& reason)
{
    // The game cannot go on: no clock runs on, and the status bar no longer
    // says the engine is thinking.
    if (m_clock)
        m_clock->stop();
    m_hasEngineFailed = true;
    m_status->setText(GameWording::getEngineFailure(reason));
    QMessageBox::warning(this, engineName, reason);
}

void GameWidget::createGameMenu()
{
    QMenu* menu = new QMenu(tr("&Game"), this);
    QAction* newAction = menu->addAction(tr("&New Game"));
    newAction->setShortcuts(QKeySequence::New);
    connect(newAction, &QAction::triggered, this, &GameWidget::newGame);
    QAction* positionAction = menu->addAction(tr("New Game From Pos&ition…"));
    connect(positionAction, &QAction::triggered, this, &GameWidget::newGameFromPosition);
    QAction* enginesAction = menu->addAction(tr("&Engines…"));
    connect(enginesAction, &QAction::triggered, this, &GameWidget::editEngines);
    menu->addSeparator();
    QAction* loadAction = menu->addAction(tr("&Load"));
    loadAction->setShortcuts(QKeySequence::Open);
    connect(loadAction, &QAction::triggered, this, &GameWidget::loadGame);
    m_saveAction = menu->addAction(tr("&Save"));
    m_saveAction->setShortcuts(QKeySequence::Save);
    connect(m_saveAction, &QAction::triggered, this, &GameWidget::saveGame);
    menu->addSeparator();
    m_takeBackAction = menu->addAction(tr("&Take Back"));
    m_takeBackAction->setShortcuts(QKeySequence::Undo);
    connect(m_takeBackAction, &QAction::triggered, this, &GameWidget::takeBack);
    m_suggestion = new SuggestMoveAction(this);
    menu->addAction(m_suggestion->getAction());
    // Says why Suggest a Move is disabled when no engine is installed.
    menu->setToolTipsVisible(true);
    menu->addSeparator();
    m_copyPgnAction = menu->addAction(tr("Copy &PGN"));
    connect(m_copyPgnAction, &QAction::triggered, this, &GameWidget::copyPgn);
    m_copyFenAction = menu->addAction(tr("Copy &FEN"));
    connect(m_copyFenAction, &QAction::triggered, this, &GameWidget::copyFen);
    enableGameActions(false);
    menu->addSeparator();
    QAction* quitAction = menu->addAction(tr("&Quit"));
    // Some platforms bind no key to Quit; Ctrl+Q is the one people know.
    const QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    quitAction->setShortcuts(quitKeys.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)} : quitKeys);
    connect(quitAction, &QAction::triggered, this, &QWidget::close);
    menuBar()->addMenu(menu);
}

void GameWidget::createStatusBar()
{
    // A label rather than a status message, which the menus' hints would wipe out.
    m_status = new QLabel(GameWording::getWelcome(), this);
    m_status->setObjectName(QStringLiteral("gameStatus"));
    statusBar()->addWidget(m_status, 1);
    connect(m_suggestion, &SuggestMoveAction::statusChanged, m_status, &QLabel::setText);
}

void GameWidget::setClockSource(GameClock::Source source)
{
    m_clockSource = std::move(source);
}

GameWidget::Assembly GameWidget::createGame(GameType type, const QList<int>& players,
                                            const QList<EngineChoice>& engines, const TimeControl& control,
                                            const std::optional<FenPosition>& start)
{
    if (GameFactory::getPlayerCount(type) != players.size()) {
        std::cout << "Not enough controlers for this game" << std::endl;
        assert(false);
    }
    Assembly assembly;
    assembly.game = std::make_unique<ChessGame>();
    assembly.players = players;
    assembly.engines = engines;
    if (!control.isNone())
        assembly.clock = std::make_unique<GameClock>(control, m_clockSource);
    createControlers(assembly);
    // The view renders the game from the start, a loaded game's replay
    // included, so that the record has every move.
    assembly.display = std::make_unique<Qt2DDisplay>();
    assembly.display->setBoard(&assembly.game->m_board);
    assembly.record = new MoveListModel(assembly.display.get());
    connect(assembly.display.get(), &Qt2DDisplay::moveAccepted, assembly.record, &MoveListModel::addMove);
    assembly.game->addRenderer(assembly.display.get());
    if (start) {
        assembly.game->setStartPosition(*start);
        assembly.record->setStartPosition(*start);
    }
    return assembly;
}

void GameWidget::createControlers(Assembly& assembly)
{
    for (int side = 0; side < assembly.players.size(); ++side) {
        const int kind = assembly.players[side];
        if (kind == EnginePlayer) {
            const EngineChoice choice = assembly.engines.value(side, EngineCatalog::gnuChess());
            auto* engine = new QtGNUChessControler(choice.name, choice.getBridgeArguments());
            // The engine may fail on the game thread; the person hears of it here.
            connect(
                engine, &QtGNUChessControler::engineFailed, this,
                [this, name = choice.name](const QString& reason) { showEngineFailure(name, reason); },
                Qt::QueuedConnection);
            engine->startEngine();
            if (GameClock* clock = assembly.clock.get())
                engine->playOnClock(clock->getControl(), [clock](int side) { return clock->getRemaining(side); });
            assembly.game->addControler(engine);
        } else if (kind == PersonPlayer) {
            auto* person = new QtControler();
            assembly.game->addControler(person);
            assembly.people.append(person);
        }
    }
}

bool GameWidget::replay(const GameFileReader& file, const Sides& sides, Assembly& loaded)
{
    loaded = createGame(GameFactory::chess, sides.players, sides.engines, TimeControl(), file.getStartPosition());
    QString error;
    if (file.replayInto(*loaded.game, error))
        return true;
    QMessageBox::warning(this, tr("Load game"), error);
    return false;
}

std::optional<GameWidget::Sides> GameWidget::askLoadedGameSides()
{
    const Sides people{{PersonPlayer, PersonPlayer}, {}};
    // Without an engine there is no choice to offer.
    const EngineCatalog catalog;
    if (catalog.getEngines().isEmpty())
        return people;
    NewGameDialog dialog(catalog, this);
    dialog.setWindowTitle(tr("Load game"));
    dialog.setPlayers(people.players);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return Sides{dialog.getPlayers(), dialog.getEngines()};
}

void GameWidget::continueGame(Assembly assembly)
{
    clearGame();
    showGame(std::move(assembly));
    enableGameActions(true);
    // A game saved after its end is shown, not played on.
    if (!announceOutcome())
        startLauncher();
}

void GameWidget::stopLauncher()
{
    if (!m_launcher)
        return;
    // Every player returns from a waiting getMove(), so the loop ends and
    // the thread with it; nothing of the game runs after wait().
    m_game->stop();
    m_launcher->wait();
    delete m_launcher;
    m_launcher = nullptr;
}

void GameWidget::showGame(Assembly assembly)
{
    m_display = assembly.display.release();
    m_record = assembly.record;
    setCentralWidget(m_display);
    m_display->setOrientation(m_viewMenu->getOrientation());
    for (QtControler* person : assembly.people) {
        m_display->setPlayable(person->getColor(), true);
        connect(m_display, &Qt2DDisplay::movePlayed, person, &QtControler::moveReceiver);
        connect(m_display, &Qt2DDisplay::waitingMovesCancelled, person, &QtControler::cancelMoves);
    }
    connect(m_display, &Qt2DDisplay::stateChanged, this, &GameWidget::showState);
    connect(m_display, &Qt2DDisplay::stateChanged, this, &GameWidget::updateTakeBack);
    connect(m_display, &Qt2DDisplay::moveRefused, this, [this](const CMove&, const QString& reason) {
        if (!m_display->isReviewing())
            m_status->setText(GameWording::getRefusal(reason));
    });
    m_moveList->follow(m_record, m_display);
    m_moveList->show();
    m_clock = std::move(assembly.clock);
    showClock(m_clock.get());
    m_game = assembly.game.release();
    m_players = assembly.players;
    m_engines = assembly.engines;
    QStringList engineNames;
    for (const EngineChoice& engine : assembly.engines)
        engineNames.append(engine.name);
    m_wording = GameWording(assembly.players, engineNames);
    m_suggestion->follow(m_display, m_record, assembly.players, assembly.engines);
    m_fileName = assembly.fileName;
    m_tags = assembly.tags;
    showTitle();
    showState(m_display->getState());
}

void GameWidget::showClock(GameClock* pClock)
{
    m_clockView->follow(pClock);
    m_clockDock->setVisible(pClock != nullptr);
    if (!pClock)
        return;
    connect(m_display, &Qt2DDisplay::moveAccepted, pClock, [pClock](const CMove& move) {
        pClock->recordMove(move.m_color);
    });
    connect(m_display, &Qt2DDisplay::stateChanged, pClock, [pClock](const GameState& state) {
        if (state.isOver())
            pClock->stop();
    });
    // The game has the last word: a move it took first plays on.
    connect(pClock, &GameClock::flagFell, this, [this](int side) {
        if (m_game)
            m_game->endOnTime(side);
    });
}

void GameWidget::showTimeEnd(const GameState& state)
{
    if (state.m_end != GameEnd::Time || !m_display)
        return;
    const int moveCount = m_record->getMoveCount();
    const CMove lastMove = moveCount > 0 ? m_record->getMove(moveCount - 1).m_move : CMove();
    m_display->setPosition(m_display->getPosition(), state, lastMove);
}

void GameWidget::enableGameActions(bool isEnabled)
{
    for (QAction* action : {m_saveAction, m_copyPgnAction, m_copyFenAction})
        action->setEnabled(isEnabled);
    m_takeBackAction->setEnabled(isEnabled && canTakeBack());
}

void GameWidget::updateTakeBack()
{
    m_takeBackAction->setEnabled(canTakeBack());
}

TakeBack GameWidget::getTakeBack() const
{
    return TakeBack({m_players.value(White) == PersonPlayer, m_players.value(Black) == PersonPlayer});
}

void GameWidget::showTitle()
{
    setWindowTitle(m_wording.getTitle(m_fileName));
}

void GameWidget::showReview(const QString& description)
{
    if (!description.isEmpty())
        m_status->setText(description);
    else if (m_display)
        showState(m_display->getState());
}

void GameWidget::startLauncher()
{
    m_launcher = new GameLauncher(m_game);
    // Received by the launcher, so that the news of a game torn down before
    // it arrived goes with the launcher.
    connect(m_launcher, &GameLauncher::gameEnded, m_launcher, [this](const GameState& state) {
        showTimeEnd(state);
        announce(state);
    });
    m_launcher->start(QThread::InheritPriority);
}

void GameWidget::announce(const GameState& state)
{
    QMessageBox box(QMessageBox::Information, tr("Game over"), GameWording::getOutcome(state), QMessageBox::Ok, this);
    box.exec();
}

bool GameWidget::announceOutcome()
{
    const GameState state = m_game->getState();
    if (state.isOver())
        announce(state);
    return state.isOver();
}

PgnGame GameWidget::getRecord() const
{
    PgnGame record;
    record.m_tags = m_tags;
    if (m_tags.getPairs().empty()) {
        record.m_tags.set("Event", "Casual game");
        record.m_tags.set("Site", "Sixtyfour");
        record.m_tags.set("Date", QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")).toStdString());
        record.m_tags.set("Round", "-");
        record.m_tags.set("White", m_wording.getPlayerName(White).toStdString());
        record.m_tags.set("Black", m_wording.getPlayerName(Black).toStdString());
    }
    record.m_start = m_record->getStartPosition();
    record.m_moves = m_record->getMoves();
    record.m_result = resultOf(m_display->getState());
    return record;
}

void GameWidget::makeSavedGamesFolder()
{
    QDir::current().mkpath(QLatin1String(savedGamesFolder));
}

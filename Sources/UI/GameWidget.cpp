#include "GameWidget.h"

#include "Controlers/QtControler.h"
#include "Controlers/QtGNUChessControler.h"
#include "Game/GameLauncher.h"
#include "NewGameDialog.h"
#include "OrientationMenu.h"
#include "Renderers/Qt2DDisplay.h"
#include "SaveFileChooser.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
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
const char* const savedGameExtension = ".chess";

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
    m_saveAction->setEnabled(false);
    if (m_launcher) {
        // Every player returns from a waiting getMove(), so the loop ends
        // and the thread with it; nothing of the game runs after wait().
        m_game->stop();
        m_launcher->wait();
        delete m_launcher;
    }
    delete m_display;
    delete m_game;
    m_launcher = nullptr;
    m_game = nullptr;
    m_display = nullptr;
}

void GameWidget::newGame()
{
    NewGameDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    clearGame();
    showGame(createGame(dialog.getGameType(), dialog.getPlayers()));
    startLauncher();
    resize(800, 600);
    m_saveAction->setEnabled(true);
}

void GameWidget::loadGame()
{
    makeSavedGamesFolder();
    const QString path = QFileDialog::getOpenFileName(this, tr("Load game"), QStringLiteral("./savedGames"),
                                                      QStringLiteral("*.chess"));
    if (path.isEmpty())
        return;
    Assembly loaded = createGame(GameFactory::chess, {PersonPlayer, PersonPlayer});
    loaded.fileName = QFileInfo(path).fileName();
    if (loaded.game->load(toFileName(path))) {
        QMessageBox::warning(this, tr("Load game"), QString::fromStdString(loaded.game->getLastError()));
        return;
    }
    clearGame();
    showGame(std::move(loaded));
    m_saveAction->setEnabled(true);
    // A game saved after its end is shown, not played on.
    if (!announceOutcome())
        startLauncher();
}

void GameWidget::saveGame()
{
    if (!m_game)
        return;
    makeSavedGamesFolder();
    const QString proposed = QLatin1String(savedGamesFolder) + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                             + QLatin1String(savedGameExtension);
    const QString path = SaveFileChooser::choose(this, proposed);
    if (path.isEmpty())
        return;
    if (!m_game->save(toFileName(path))) {
        QMessageBox::warning(this, tr("Save game"), QString::fromStdString(m_game->getLastError()));
        return;
    }
    m_fileName = QFileInfo(path).fileName();
    showTitle();
}

void GameWidget::closeEvent(QCloseEvent* pEvent)
{
    clearGame();
    QMainWindow::closeEvent(pEvent);
}

void GameWidget::showState(const GameState& state)
{
    m_status->setText(m_wording.getStatus(state));
}

void GameWidget::showEngineFailure(const QString& reason)
{
    QMessageBox::warning(this, QStringLiteral("GNUChess"), reason);
}

void GameWidget::createGameMenu()
{
    QMenu* menu = new QMenu(tr("&Game"), this);
    QAction* newAction = menu->addAction(tr("&New Game"));
    newAction->setShortcuts(QKeySequence::New);
    connect(newAction, &QAction::triggered, this, &GameWidget::newGame);
    menu->addSeparator();
    QAction* loadAction = menu->addAction(tr("&Load"));
    loadAction->setShortcuts(QKeySequence::Open);
    connect(loadAction, &QAction::triggered, this, &GameWidget::loadGame);
    m_saveAction = menu->addAction(tr("&Save"));
    m_saveAction->setShortcuts(QKeySequence::Save);
    m_saveAction->setEnabled(false);
    connect(m_saveAction, &QAction::triggered, this, &GameWidget::saveGame);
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
}

GameWidget::Assembly GameWidget::createGame(GameType type, const QList<int>& players)
{
    if (GameFactory::getPlayerCount(type) != players.size()) {
        std::cout << "Not enough controlers for this game" << std::endl;
        assert(false);
    }
    Assembly assembly{std::make_unique<ChessGame>(), players, {}, {}};
    createControlers(assembly);
    return assembly;
}

void GameWidget::createControlers(Assembly& assembly)
{
    for (int kind : assembly.players) {
        if (kind == EnginePlayer) {
            auto* engine = new QtGNUChessControler();
            // The engine may fail on the game thread; the person hears of it here.
            connect(engine, &QtGNUChessControler::engineFailed, this, &GameWidget::showEngineFailure,
                    Qt::QueuedConnection);
            engine->startEngine();
            assembly.game->addControler(engine);
        } else if (kind == PersonPlayer) {
            auto* person = new QtControler();
            assembly.game->addControler(person);
            assembly.people.append(person);
        }
    }
}

void GameWidget::showGame(Assembly assembly)
{
    ChessGame* game = assembly.game.release();
    m_display = new Qt2DDisplay(this);
    setCentralWidget(m_display);
    m_display->setOrientation(m_viewMenu->getOrientation());
    m_display->setBoard(&game->m_board);
    if (!assembly.fileName.isEmpty())
        m_display->setPosition(game->m_board, game->getState(), game->getLastMove());
    for (QtControler* person : assembly.people) {
        m_display->setPlayable(person->getColor(), true);
        connect(m_display, &Qt2DDisplay::movePlayed, person, &QtControler::moveReceiver);
        connect(m_display, &Qt2DDisplay::waitingMovesCancelled, person, &QtControler::cancelMoves);
    }
    connect(m_display, &Qt2DDisplay::stateChanged, this, &GameWidget::showState);
    connect(m_display, &Qt2DDisplay::moveRefused, this,
            [this](const CMove&, const QString& reason) { m_status->setText(GameWording::getRefusal(reason)); });
    game->addRenderer(m_display);
    m_game = game;
    m_wording = GameWording(assembly.players);
    m_fileName = assembly.fileName;
    showTitle();
    showState(m_display->getState());
}

void GameWidget::showTitle()
{
    setWindowTitle(m_wording.getTitle(m_fileName));
}

void GameWidget::startLauncher()
{
    m_launcher = new GameLauncher(m_game);
    // Received by the launcher, so that the end of a game torn down before
    // the news arrived is never announced over the next one.
    connect(m_launcher, &GameLauncher::gameEnded, m_launcher, [this](const GameState& state) { announce(state); });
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

void GameWidget::makeSavedGamesFolder()
{
    QDir::current().mkpath(QLatin1String(savedGamesFolder));
}

std::string GameWidget::toFileName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

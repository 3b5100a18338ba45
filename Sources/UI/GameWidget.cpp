#include "GameWidget.h"

#include "Controlers/QtControler.h"
#include "Controlers/QtGNUChessControler.h"
#include "Game/GameLauncher.h"
#include "NewGameDialog.h"
#include "Renderers/Qt2DDisplay.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include <cassert>
#include <iostream>

namespace {

const char* const savedGamesFolder = "./savedGames/";
const char* const savedGameExtension = ".chess";

}

GameWidget::GameWidget(QWidget* pParent) : QMainWindow(pParent)
{
    createMenu();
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
    const std::string fileName = toFileName(path);
    Assembly loaded = createGame(GameFactory::chess, {PersonPlayer, PersonPlayer});
    if (loaded.game->load(fileName)) {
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
    QString path = QFileDialog::getSaveFileName(this, tr("Save game"), proposed, QStringLiteral("*.chess"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(savedGameExtension)))
        path += QLatin1String(savedGameExtension);
    if (!m_game->save(toFileName(path)))
        QMessageBox::warning(this, tr("Save game"), QString::fromStdString(m_game->getLastError()));
}

void GameWidget::closeEvent(QCloseEvent* pEvent)
{
    clearGame();
    QMainWindow::closeEvent(pEvent);
}

void GameWidget::draw()
{
    showMessage(QStringLiteral("Draw !"));
}

void GameWidget::victory(int color)
{
    showMessage(color == White ? QStringLiteral("White wins the game") : QStringLiteral("Black wins the game"));
}

void GameWidget::showEngineFailure(const QString& reason)
{
    QMessageBox::warning(this, QStringLiteral("GNUChess"), reason);
}

void GameWidget::createMenu()
{
    QMenu* menu = new QMenu(tr("&Game"), this);
    QAction* newAction = menu->addAction(tr("&New Game"));
    connect(newAction, &QAction::triggered, this, &GameWidget::newGame);
    menu->addSeparator();
    QAction* loadAction = menu->addAction(tr("&Load"));
    connect(loadAction, &QAction::triggered, this, &GameWidget::loadGame);
    m_saveAction = menu->addAction(tr("&Save"));
    m_saveAction->setEnabled(false);
    connect(m_saveAction, &QAction::triggered, this, &GameWidget::saveGame);
    menu->addSeparator();
    QAction* quitAction = menu->addAction(tr("&Quit"));
    connect(quitAction, &QAction::triggered, this, &QWidget::close);
    menuBar()->addMenu(menu);
}

GameWidget::Assembly GameWidget::createGame(GameType type, const QList<int>& players)
{
    if (GameFactory::getPlayerCount(type) != players.size()) {
        std::cout << "Not enough controlers for this game" << std::endl;
        assert(false);
    }
    Assembly assembly{std::make_unique<ChessGame>(), {}};
    createControlers(assembly, players);
    return assembly;
}

void GameWidget::createControlers(Assembly& assembly, const QList<int>& players)
{
    for (int kind : players) {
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
    m_display->setMutex(&game->getMutex());
    m_display->setBoard(&game->m_board);
    m_display->setRules(&game->m_rules);
    m_display->setSideToMove(game->getSideToMove());
    for (QtControler* person : assembly.people) {
        m_display->setPlayable(person->getColor(), true);
        connect(m_display, &Qt2DDisplay::movePlayed, person, &QtControler::moveReceiver);
    }
    game->addRenderer(m_display);
    m_game = game;
}

void GameWidget::startLauncher()
{
    m_launcher = new GameLauncher(m_game);
    connect(m_launcher, &GameLauncher::gameDraw, this, &GameWidget::draw);
    connect(m_launcher, &GameLauncher::gameVictory, this, &GameWidget::victory);
    m_launcher->start(QThread::InheritPriority);
}

bool GameWidget::announceOutcome()
{
    if (m_game->isDraw())
        draw();
    if (m_game->hasWinner())
        victory(m_game->getWinner());
    return m_game->isDraw() || m_game->hasWinner();
}

void GameWidget::showMessage(const QString& text)
{
    QMessageBox box;
    box.setText(text);
    box.exec();
}

void GameWidget::makeSavedGamesFolder()
{
    QDir::current().mkpath(QLatin1String(savedGamesFolder));
}

std::string GameWidget::toFileName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

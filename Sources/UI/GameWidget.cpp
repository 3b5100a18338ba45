/*
 * Assembles the main window and takes one game session at a time through it. Each way to a game
 * (dialog, file, kept game, rematch) first asks what becomes of a game in progress, then ends in
 * play(), which clears the old session, connects the new one, shows it and starts it.
 * showSession() hands the session's view, record and clock to the menus, docks and sounds;
 * clearGame() takes them back before the session is deleted. Questions put through ask() return at
 * once, so their answers check again that a session exists.
 */
#include "GameWidget.h"

#include "AnalysisViews.h"
#include "ClockView.h"
#include "Coach.h"
#include "EnginesDialog.h"
#include "FullScreenAction.h"
#include "Game/FenWriter.h"
#include "GameMenu.h"
#include "GameSession.h"
#include "GameSounds.h"
#include "GameWording.h"
#include "HelpMenu.h"
#include "KeptGame.h"
#include "MaterialView.h"
#include "MoveListDock.h"
#include "MoveListModel.h"
#include "NewGameDialog.h"
#include "OrientationMenu.h"
#include "RecentGames.h"
#include "Renderers/Qt2DDisplay.h"
#include "SettingsMenu.h"
#include "StartPage.h"
#include "SuggestMoveAction.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

GameWidget::GameWidget(QWidget* pParent) : QMainWindow(pParent), m_files(this)
{
    setWindowIcon(QIcon(QStringLiteral(":/icons/sixtyfour.svg")));
    m_suggestion = new SuggestMoveAction(this);
    m_gameMenu = new GameMenu(m_suggestion, this);
    connect(m_gameMenu, &GameMenu::newGameRequested, this, &GameWidget::newGame);
    connect(m_gameMenu, &GameMenu::newGameFromPositionRequested, this, &GameWidget::newGameFromPosition);
    connect(m_gameMenu, &GameMenu::enginesRequested, this, &GameWidget::editEngines);
    connect(m_gameMenu, &GameMenu::loadRequested, this, &GameWidget::loadGame);
    connect(m_gameMenu, &GameMenu::resumeRequested, this, &GameWidget::resumeGame);
    connect(m_gameMenu, &GameMenu::recentGameRequested, this, &GameWidget::loadRecentGame);
    connect(m_gameMenu, &GameMenu::saveRequested, this, &GameWidget::saveGame);
    connect(m_gameMenu, &GameMenu::takeBackRequested, this, &GameWidget::takeBack);
    connect(m_gameMenu, &GameMenu::resignRequested, this, &GameWidget::resign);
    connect(m_gameMenu, &GameMenu::drawOfferRequested, this, &GameWidget::offerDraw);
    connect(m_gameMenu, &GameMenu::pauseRequested, this, [this](bool isPaused) {
        if (m_session)
            m_session->setPaused(isPaused);
    });
    connect(m_gameMenu, &GameMenu::rematchRequested, this, &GameWidget::rematch);
    connect(m_gameMenu, &GameMenu::copyPgnRequested, this, &GameWidget::copyPgn);
    connect(m_gameMenu, &GameMenu::copyFenRequested, this, &GameWidget::copyFen);
    connect(m_gameMenu, &GameMenu::quitRequested, this, &QWidget::close);
    menuBar()->addMenu(m_gameMenu);
    m_viewMenu = new OrientationMenu(this);
    connect(m_viewMenu, &OrientationMenu::orientationChanged, this, [this] {
        if (m_session) {
            // The menu works out the orientation from the session's players; the analysis then
            // takes what the view reports, so the two agree.
            m_session->getView()->setOrientation(m_viewMenu->getOrientation(m_session->getSetup().players));
            m_analysis->setOrientation(m_session->getView()->getOrientation());
        }
    });
    menuBar()->addMenu(m_viewMenu);
    m_settingsMenu = new SettingsMenu(this);
    connect(m_settingsMenu, &SettingsMenu::preferencesRequested, this, [this] {
        // Nobody loses on time while choosing.
        const GameClock::Pause clockPause(m_session ? m_session->getClock() : nullptr);
        m_settingsMenu->editPreferences();
    });
    connect(m_settingsMenu, &SettingsMenu::preferencesChanged, this, &GameWidget::applyPreferences);
    menuBar()->addMenu(m_settingsMenu);
    m_sounds = new GameSounds(this);
    // The order matters from here: createDocks() connects the move list to m_suggestion,
    // AnalysisViews takes the move list made there, and the connections after createStatusBar()
    // need m_status. Swapped, they would be handed null pointers.
    createDocks();
    m_analysis = new AnalysisViews(this, m_viewMenu, m_gameMenu, m_suggestion->getAction(), m_moveList);
    m_viewMenu->addSeparator();
    m_viewMenu->addAction(new FullScreenAction(this));
    menuBar()->addMenu(new HelpMenu(this));
    createStatusBar();
    connect(m_analysis, &AnalysisViews::statusChanged, m_status, &QLabel::setText);
    connect(m_analysis, &AnalysisViews::takeBackRequested, this, &GameWidget::takeBack);
    m_startPage = std::make_unique<StartPage>();
    connect(m_startPage.get(), &StartPage::newGameRequested, this, &GameWidget::newGame);
    connect(m_startPage.get(), &StartPage::loadRequested, this, &GameWidget::loadGame);
    connect(m_startPage.get(), &StartPage::resumeRequested, this, &GameWidget::resumeGame);
    connect(m_startPage.get(), &StartPage::recentGameRequested, this, &GameWidget::loadRecentGame);
    showStartPage();
    showTitle();
    applyPreferences();
    resize(800, 600);
}

GameWidget::~GameWidget()
{
    // The child widgets are deleted later, by the base class, so the menus and docks are still
    // there to let go of the session.
    clearGame();
}

// Each part that follows the game is given null first, so none still follows the session when the
// last line deletes it. It also runs without a session: before the first game it takes out the
// start page instead. What fills the empty centre is left to the caller.
void GameWidget::clearGame()
{
    m_gameMenu->showActions(nullptr);
    m_suggestion->follow(nullptr, nullptr, {}, {});
    m_moveList->follow(nullptr, nullptr);
    m_material->follow(nullptr, nullptr, nullptr);
    m_materialDock->hide();
    m_sounds->follow(nullptr);
    m_analysis->follow(nullptr, nullptr, {});
    m_clockView->follow(nullptr);
    m_clockDock->hide();
    // The view is the session's to delete, after its game has stopped.
    takeCentralWidget();
    m_session.reset();
}

void GameWidget::setClockSource(GameClock::Source source)
{
    // Copied here and moved into m_files after; the other way round, m_clockSource would get what
    // the move left behind.
    m_clockSource = source;
    m_files.setClockSource(std::move(source));
}

void GameWidget::newGame()
{
    if (!mayDiscardGame())
        return;
    NewGameDialog dialog(this);
    startNewGame(dialog);
}

void GameWidget::newGameFromPosition()
{
    if (!mayDiscardGame())
        return;
    NewGameDialog dialog(this);
    dialog.askStartPosition();
    startNewGame(dialog);
}

void GameWidget::loadGame()
{
    // Nobody loses on time while choosing a file.
    const GameClock::Pause clockPause(m_session ? m_session->getClock() : nullptr);
    // Save or Discard does not end the game yet: it goes when play() takes the loaded one. If
    // load() returns null, the current game stays on the board.
    if (!mayDiscardGame())
        return;
    std::unique_ptr<GameSession> loaded = m_files.load();
    showKeptGames();
    if (loaded)
        play(std::move(loaded));
}

void GameWidget::loadRecentGame(const QString& path)
{
    // Checked before the question about the current game, so a missing file costs the person no
    // answer. The status bar names the file without its folder: for /games/a.pgn it says a.pgn.
    if (!QFileInfo::exists(path)) {
        RecentGames::remove(path);
        showKeptGames();
        m_status->setText(tr("%1 is gone: it is no longer among the recent games").arg(QFileInfo(path).fileName()));
        return;
    }
    const GameClock::Pause clockPause(m_session ? m_session->getClock() : nullptr);
    if (!mayDiscardGame())
        return;
    std::unique_ptr<GameSession> loaded = m_files.load(path);
    showKeptGames();
    if (loaded)
        play(std::move(loaded));
}

void GameWidget::resumeGame()
{
    // With no kept game the question is not asked at all. A failed resume does not reach play(),
    // which would clear the current game and remove the kept one.
    if (!KeptGame::exists() || !mayDiscardGame())
        return;
    QString error;
    if (std::unique_ptr<GameSession> resumed = KeptGame::resume(m_clockSource, error))
        play(std::move(resumed));
    else
        QMessageBox::warning(this, tr("Resume"), error);
}

void GameWidget::saveGame()
{
    if (m_session)
        m_files.save(*m_session);
    showKeptGames();
}

void GameWidget::takeBack()
{
    if (m_session)
        m_session->takeBack();
}

void GameWidget::resign()
{
    if (!m_session || !m_session->canResign())
        return;
    const QString side = GameWording::getColorName(m_session->getActingSide());
    // The box stays open while the program runs on, so the game may be cleared before the answer
    // comes; that is why m_session is tested again inside.
    ask(tr("Resign"), tr("Resign the game for %1?").arg(side), [this] {
        if (m_session)
            m_session->resign();
    });
}

void GameWidget::offerDraw()
{
    if (m_session)
        m_session->offerDraw();
}

void GameWidget::rematch()
{
    if (!m_session || !mayDiscardGame())
        return;
    // A copy, taken before clearGame() deletes the session it comes from. play() clears once more
    // and then finds no game to stop.
    const GameSetup rematch = m_session->getRematch();
    clearGame();
    play(std::make_unique<GameSession>(rematch, m_clockSource));
}

void GameWidget::copyPgn()
{
    if (m_session)
        QGuiApplication::clipboard()->setText(QString::fromStdString(writePgn(m_session->getPgn())));
}

void GameWidget::copyFen()
{
    if (m_session) {
        // The move list says which move is shown, so while an earlier move is reviewed, the copied
        // position is that one and not the latest.
        const FenPosition shown = m_session->getRecord()->getPosition(m_moveList->getShownMove());
        QGuiApplication::clipboard()->setText(QString::fromStdString(writeFen(shown)));
    }
}

void GameWidget::editEngines()
{
    EnginesDialog dialog(this);
    dialog.exec();
}

void GameWidget::closeEvent(QCloseEvent* pEvent)
{
    // GoesOn refuses the close. Saved is returned after saving *m_session, so the session exists
    // when it is kept below. A discarded or finished game is not kept. A failure to keep is
    // reported but does not stop the close, since the game is already in a file.
    const GameFate fate = askGameFate();
    if (fate == GameFate::GoesOn) {
        pEvent->ignore();
        return;
    }
    QString error;
    if (fate == GameFate::Saved && !KeptGame::keep(*m_session, error))
        QMessageBox::warning(this, tr("Resume"), tr("The game cannot be resumed at the next start: %1").arg(error));
    clearGame();
    QMainWindow::closeEvent(pEvent);
}

// No session and a finished game both count as NothingToLose and bring up no question. GoesOn
// comes from Cancel, from dismissing the box and from a save that returned false, so a person who
// chose Save does not lose a game that was not written.
GameWidget::GameFate GameWidget::askGameFate()
{
    if (!m_session || !m_session->isInProgress())
        return GameFate::NothingToLose;
    // Nobody loses on time while answering.
    const GameClock::Pause clockPause(m_session->getClock());
    QMessageBox box(QMessageBox::Question, tr("Game in progress"), tr("Discard the game in progress?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save: {
        const bool isSaved = m_files.save(*m_session);
        showKeptGames();
        return isSaved ? GameFate::Saved : GameFate::GoesOn;
    }
    case QMessageBox::Discard:
        return GameFate::Discarded;
    default:
        return GameFate::GoesOn;
    }
}

bool GameWidget::mayDiscardGame()
{
    return askGameFate() != GameFate::GoesOn;
}

void GameWidget::showStartPage()
{
    showKeptGames();
    // The window becomes the page's parent, but m_startPage still owns it. clearGame() takes it
    // out before a board goes in, because setCentralWidget() would delete the widget it replaces.
    setCentralWidget(m_startPage.get());
}

void GameWidget::showKeptGames()
{
    m_gameMenu->showKeptGames();
    m_startPage->setResumable(KeptGame::exists());
    m_startPage->setRecentGames(RecentGames::get());
}

void GameWidget::createDocks()
{
    m_clockView = new ClockView(this);
    m_clockDock = new QDockWidget(tr("Clock"), this);
    m_clockDock->setObjectName(QStringLiteral("clockDock"));
    // Movable alone: with no close button the dock cannot be dismissed by hand, and its visibility
    // stays with showSession() and clearGame().
    m_clockDock->setFeatures(QDockWidget::DockWidgetMovable);
    m_clockDock->setWidget(m_clockView);
    addDockWidget(Qt::RightDockWidgetArea, m_clockDock);
    m_clockDock->hide();
    m_material = new MaterialView(this);
    m_materialDock = new QDockWidget(tr("Captured"), this);
    m_materialDock->setObjectName(QStringLiteral("materialDock"));
    m_materialDock->setFeatures(QDockWidget::DockWidgetMovable);
    m_materialDock->setWidget(m_material);
    addDockWidget(Qt::RightDockWidgetArea, m_materialDock);
    m_materialDock->hide();
    m_moveList = new MoveListDock(this);
    addDockWidget(Qt::RightDockWidgetArea, m_moveList);
    // Without a board beside it the list would fill the window.
    m_moveList->hide();
    connect(m_moveList, &MoveListDock::reviewChanged, this, &GameWidget::showReview);
    connect(m_moveList, &MoveListDock::reviewChanged, m_suggestion, &SuggestMoveAction::refresh);
}

void GameWidget::createStatusBar()
{
    // A label rather than a status message, which the menus' hints would wipe out.
    m_status = new QLabel(GameWording::getWelcome(), this);
    m_status->setObjectName(QStringLiteral("gameStatus"));
    statusBar()->addWidget(m_status, 1);
    connect(m_suggestion, &SuggestMoveAction::statusChanged, m_status, &QLabel::setText);
}

void GameWidget::startNewGame(NewGameDialog& dialog)
{
    // Nobody loses on time while choosing the next game, which may be cancelled.
    const GameClock::Pause clockPause(m_session ? m_session->getClock() : nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Set after acceptance, so a cancelled dialog changes neither the coach nor the game.
    m_analysis->getCoach()->getAction()->setChecked(dialog.isCoachChosen());
    GameSetup setup;
    setup.type = dialog.getGameType();
    setup.players = dialog.getPlayers();
    setup.engines = dialog.getEngines();
    setup.control = dialog.getTimeControl();
    setup.start = dialog.getStartPosition();
    // The choices are read from the dialog by now. Clearing here, and not just in play(), deletes
    // the old session before the new one is built.
    clearGame();
    play(std::make_unique<GameSession>(setup, m_clockSource));
    resize(800, 600);
}

// Takes ownership of the session. A resumed game is already in memory when it arrives, so its kept
// copy can be removed here like any other.
void GameWidget::play(std::unique_ptr<GameSession> pSession)
{
    clearGame();
    // A game started over the kept one replaces it.
    KeptGame::remove();
    showKeptGames();
    m_session = std::move(pSession);
    GameSession* session = m_session.get();
    connect(session, &GameSession::statusChanged, this, &GameWidget::showStatus);
    connect(session, &GameSession::titleChanged, this, &GameWidget::showTitle);
    connect(session, &GameSession::actionsChanged, this, [this] { m_gameMenu->showActions(m_session.get()); });
    connect(session, &GameSession::drawOffered, this, &GameWidget::askDrawAnswer);
    connect(session, &GameSession::ended, this, &GameWidget::announce);
    connect(session, &GameSession::engineFailed, this, &GameWidget::showEngineFailure);
    connect(session, &GameSession::viewReplaced, this, [this] {
        // Taken out first, because setCentralWidget() deletes the widget it replaces and the view
        // belongs to the session. showSession() then points the followers at the new view.
        takeCentralWidget();
        showSession();
    });
    showSession();
    // Comes last, with the signals connected and the board in place, so that nothing start()
    // announces is missed.
    m_session->start();
}

// Runs when a game begins and again when the session replaces its view, so each step here must
// bear repeating. Preferences come first, so the new board already has its style when it is shown.
void GameWidget::showSession()
{
    applyPreferences();
    Qt2DDisplay* view = m_session->getView();
    setCentralWidget(view);
    view->setOrientation(m_viewMenu->getOrientation(m_session->getSetup().players));
    // Shown before the list follows the game, whose last move must stay in sight.
    m_materialDock->show();
    m_moveList->follow(m_session->getRecord(), view);
    m_moveList->show();
    m_material->follow(m_session->getRecord(), view, m_moveList);
    m_sounds->follow(m_session.get());
    m_analysis->follow(m_session->getRecord(), view, m_session->getSetup().players);
    m_clockView->follow(m_session->getClock());
    // getClock() may be null; the clock view then follows nothing and its dock stays hidden.
    m_clockDock->setVisible(m_session->getClock() != nullptr);
    const GameSetup& setup = m_session->getSetup();
    m_suggestion->follow(view, m_session->getRecord(), setup.players, setup.engines);
    m_gameMenu->showActions(m_session.get());
    showTitle();
    m_status->setText(m_session->getStatus());
}

void GameWidget::showStatus(const QString& text)
{
    m_status->setText(text);
}

void GameWidget::showReview(const QString& description)
{
    // An empty description brings back the session's own status. With no session either, the bar
    // keeps the text it has.
    if (!description.isEmpty())
        m_status->setText(description);
    else if (m_session)
        m_status->setText(m_session->getStatus());
}

void GameWidget::announce(const GameState& state)
{
    auto* box = new QMessageBox(QMessageBox::Information, tr("Game over"), GameWording::getOutcome(state),
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void GameWidget::showEngineFailure(const QString& engineName, const QString& reason)
{
    auto* box = new QMessageBox(QMessageBox::Warning, engineName, reason, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// Sides are numbered 0 and 1, so 1 - offeringSide is the other one: an offer from 0 is put to 1.
// Any answer but Yes declines the draw.
void GameWidget::askDrawAnswer(int offeringSide)
{
    const QString text = tr("%1 offers a draw. Does %2 accept?")
                             .arg(GameWording::getColorName(offeringSide), GameWording::getColorName(1 - offeringSide));
    ask(
        tr("Offer a Draw"), text,
        [this] {
            if (m_session)
                m_session->acceptDraw();
        },
        [this] {
            if (m_session)
                m_session->declineDraw();
        });
}

// Both callbacks are moved into the connection, as this call returns before the answer comes. No
// is the default button, so a stray Enter does not confirm. An empty onNo is skipped, as for a
// resignation that is not confirmed; onYes is called untested, so it must be set.
void GameWidget::ask(const QString& title, const QString& text, std::function<void()> onYes,
                     std::function<void()> onNo)
{
    auto* box = new QMessageBox(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setDefaultButton(QMessageBox::No);
    connect(box, &QMessageBox::finished, this, [onYes = std::move(onYes), onNo = std::move(onNo)](int answer) {
        if (answer == QMessageBox::Yes)
            onYes();
        else if (onNo)
            onNo();
    });
    box->open();
}

void GameWidget::showTitle()
{
    setWindowTitle(m_session ? m_session->getTitle() : GameWording().getTitle());
}

void GameWidget::applyPreferences()
{
    const Preferences& preferences = m_settingsMenu->getPreferences();
    // Before the session test, because the sound switch applies with or without a game. The rest
    // is set on the current view and record, so a replaced view needs this call again.
    m_sounds->setEnabled(preferences.hasSounds);
    if (!m_session)
        return;
    m_session->getView()->setStyle(preferences.board);
    m_session->getView()->setShowsLegalMoves(preferences.showsLegalMoves);
    m_session->getRecord()->setNotation(preferences.notation);
}

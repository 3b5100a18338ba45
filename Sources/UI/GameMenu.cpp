/*
 * Builds the menu once and turns each choice into a signal, so nothing here acts on a game itself.
 * The entries are then switched on and off by two independent refreshes: one reads a session
 * handed in by the caller, the other reads the kept game and the recent paths again whenever the
 * menu is about to open. No session pointer is stored, so the entries stay as last set until the
 * caller passes the session again.
 */
#include "GameMenu.h"

#include "GameSession.h"
#include "KeptGame.h"
#include "RecentGames.h"
#include "SuggestMoveAction.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QSignalBlocker>

GameMenu::GameMenu(SuggestMoveAction* pSuggestion, QWidget* pParent) : QMenu(tr("&Game"), pParent)
{
    addEntry(tr("&New Game"), &GameMenu::newGameRequested)->setShortcuts(QKeySequence::New);
    addEntry(tr("New Game From Pos&ition…"), &GameMenu::newGameFromPositionRequested);
    addEntry(tr("&Engines…"), &GameMenu::enginesRequested);
    addSeparator();
    addEntry(tr("&Load"), &GameMenu::loadRequested)->setShortcuts(QKeySequence::Open);
    m_resumeAction = addEntry(tr("Res&ume"), &GameMenu::resumeRequested);
    m_recentMenu = addMenu(tr("Re&cent"));
    m_recentMenu->setObjectName(QStringLiteral("recentMenu"));
    // Files come and go while the program runs.
    connect(this, &QMenu::aboutToShow, this, &GameMenu::showKeptGames);
    // Dereferences the Resume action and the Recent submenu, so both must be created above this
    // call.
    showKeptGames();
    m_saveAction = addEntry(tr("&Save"), &GameMenu::saveRequested);
    m_saveAction->setShortcuts(QKeySequence::Save);
    addSeparator();
    m_takeBackAction = addEntry(tr("&Take Back"), &GameMenu::takeBackRequested);
    m_takeBackAction->setShortcuts(QKeySequence::Undo);
    addAction(pSuggestion->getAction());
    // Says why Suggest a Move is disabled when no engine is installed.
    setToolTipsVisible(true);
    m_resignAction = addEntry(tr("&Resign"), &GameMenu::resignRequested);
    m_drawAction = addEntry(tr("Offer a &Draw"), &GameMenu::drawOfferRequested);
    m_pauseAction = addAction(tr("&Pause"));
    m_pauseAction->setCheckable(true);
    m_pauseAction->setShortcut(QKeySequence(Qt::Key_P));
    // Unlike triggered, toggled also fires when code changes the check mark, which is why
    // showActions() blocks signals around setChecked().
    connect(m_pauseAction, &QAction::toggled, this, &GameMenu::pauseRequested);
    m_rematchAction = addEntry(tr("Re&match"), &GameMenu::rematchRequested);
    addSeparator();
    m_copyPgnAction = addEntry(tr("Copy &PGN"), &GameMenu::copyPgnRequested);
    m_copyFenAction = addEntry(tr("Copy &FEN"), &GameMenu::copyFenRequested);
    // Needs every game action created above; with no game it disables them all and unchecks Pause.
    showActions(nullptr);
    addSeparator();
    QAction* quitAction = addEntry(tr("&Quit"), &GameMenu::quitRequested);
    // Some platforms bind no key to Quit; Ctrl+Q is the one people know.
    const QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    quitAction->setShortcuts(quitKeys.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)} : quitKeys);
}

void GameMenu::showActions(const GameSession* pSession)
{
    const bool hasGame = pSession != nullptr;
    for (QAction* action : {m_saveAction, m_rematchAction, m_copyPgnAction, m_copyFenAction})
        action->setEnabled(hasGame);
    // The test of hasGame comes first in each condition, so a null session is never dereferenced.
    m_takeBackAction->setEnabled(hasGame && pSession->canTakeBack());
    m_resignAction->setEnabled(hasGame && pSession->canResign());
    m_drawAction->setEnabled(hasGame && pSession->canOfferDraw());
    // A paused session answers false to canPause(), so isPaused() keeps the entry enabled for
    // resuming.
    m_pauseAction->setEnabled(hasGame && (pSession->canPause() || pSession->isPaused()));
    // Shows the game's pause without asking for it again.
    const QSignalBlocker blocker(m_pauseAction);
    m_pauseAction->setChecked(hasGame && pSession->isPaused());
}

void GameMenu::showKeptGames()
{
    m_resumeAction->setEnabled(KeptGame::exists());
    m_recentMenu->clear();
    for (const QString& path : RecentGames::get()) {
        QAction* action = m_recentMenu->addAction(QFileInfo(path).fileName());
        action->setToolTip(path);
        // The path is captured by value, since the loop variable is gone by the time the entry is
        // chosen.
        connect(action, &QAction::triggered, this, [this, path] { emit recentGameRequested(path); });
    }
    m_recentMenu->menuAction()->setEnabled(!m_recentMenu->isEmpty());
}

QAction* GameMenu::addEntry(const QString& text, void (GameMenu::*pRequest)())
{
    QAction* action = addAction(text);
    connect(action, &QAction::triggered, this, pRequest);
    return action;
}

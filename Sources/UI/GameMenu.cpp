#include "GameMenu.h"

#include "SuggestMoveAction.h"

#include <QAction>
#include <QKeySequence>

GameMenu::GameMenu(SuggestMoveAction* pSuggestion, QWidget* pParent) : QMenu(tr("&Game"), pParent)
{
    addEntry(tr("&New Game"), &GameMenu::newGameRequested)->setShortcuts(QKeySequence::New);
    addEntry(tr("New Game From Pos&ition…"), &GameMenu::newGameFromPositionRequested);
    addEntry(tr("&Engines…"), &GameMenu::enginesRequested);
    addSeparator();
    addEntry(tr("&Load"), &GameMenu::loadRequested)->setShortcuts(QKeySequence::Open);
    m_saveAction = addEntry(tr("&Save"), &GameMenu::saveRequested);
    m_saveAction->setShortcuts(QKeySequence::Save);
    addSeparator();
    m_takeBackAction = addEntry(tr("&Take Back"), &GameMenu::takeBackRequested);
    m_takeBackAction->setShortcuts(QKeySequence::Undo);
    addAction(pSuggestion->getAction());
    // Says why Suggest a Move is disabled when no engine is installed.
    setToolTipsVisible(true);
    addSeparator();
    m_copyPgnAction = addEntry(tr("Copy &PGN"), &GameMenu::copyPgnRequested);
    m_copyFenAction = addEntry(tr("Copy &FEN"), &GameMenu::copyFenRequested);
    enableGameActions(false);
    addSeparator();
    QAction* quitAction = addEntry(tr("&Quit"), &GameMenu::quitRequested);
    // Some platforms bind no key to Quit; Ctrl+Q is the one people know.
    const QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    quitAction->setShortcuts(quitKeys.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)} : quitKeys);
}

void GameMenu::enableGameActions(bool hasGame)
{
    m_hasGame = hasGame;
    for (QAction* action : {m_saveAction, m_copyPgnAction, m_copyFenAction})
        action->setEnabled(hasGame);
    if (!hasGame)
        m_takeBackAction->setEnabled(false);
}

void GameMenu::enableTakeBack(bool canTakeBack)
{
    m_takeBackAction->setEnabled(m_hasGame && canTakeBack);
}

QAction* GameMenu::addEntry(const QString& text, void (GameMenu::*pRequest)())
{
    QAction* action = addAction(text);
    connect(action, &QAction::triggered, this, pRequest);
    return action;
}

#pragma once

#include <QMenu>

class QAction;
class SuggestMoveAction;

// The "&Game" menu: new games, engines, Load and Save, Take Back, a
// suggestion, copying the game, and Quit. The entries that need a game are
// disabled until there is one; each entry is told by a signal of its own.
class GameMenu : public QMenu
{
    Q_OBJECT

public:
    GameMenu(SuggestMoveAction* pSuggestion, QWidget* pParent);

    // Whether there is a game to save, copy and take moves back in.
    void enableGameActions(bool hasGame);
    void enableTakeBack(bool canTakeBack);

signals:
    void newGameRequested();
    void newGameFromPositionRequested();
    void enginesRequested();
    void loadRequested();
    void saveRequested();
    void takeBackRequested();
    void copyPgnRequested();
    void copyFenRequested();
    void quitRequested();

private:
    QAction* addEntry(const QString& text, void (GameMenu::*pRequest)());

    QAction* m_saveAction;
    QAction* m_takeBackAction;
    QAction* m_copyPgnAction;
    QAction* m_copyFenAction;
    bool m_hasGame = false;
};

#pragma once

#include <QMenu>

class GameSession;
class QAction;
class SuggestMoveAction;

// The "&Game" menu: new games, engines, Load, Resume, the recent games and
// Save, the actions of the
// game in progress (Take Back, Resign, Offer a Draw, Pause, Rematch), a
// suggestion, copying the game, and Quit. Each entry is told by a signal of
// its own; those that need a game are offered as the game allows.
class GameMenu : public QMenu
{
    Q_OBJECT

public:
    GameMenu(SuggestMoveAction* pSuggestion, QWidget* pParent);

    // Offers what the game allows where it stands; none for no game.
    void showActions(const GameSession* pSession);
    // Offers Resume when a game was kept, and the recent games as they are now.
    void showKeptGames();

signals:
    void newGameRequested();
    void newGameFromPositionRequested();
    void enginesRequested();
    void loadRequested();
    void resumeRequested();
    void recentGameRequested(const QString& path);
    void saveRequested();
    void takeBackRequested();
    void resignRequested();
    void drawOfferRequested();
    void pauseRequested(bool isPaused);
    void rematchRequested();
    void copyPgnRequested();
    void copyFenRequested();
    void quitRequested();

private:
    QAction* addEntry(const QString& text, void (GameMenu::*pRequest)());

    QAction* m_resumeAction;
    QMenu* m_recentMenu;
    QAction* m_saveAction;
    QAction* m_takeBackAction;
    QAction* m_resignAction;
    QAction* m_drawAction;
    QAction* m_pauseAction;
    QAction* m_rematchAction;
    QAction* m_copyPgnAction;
    QAction* m_copyFenAction;
};

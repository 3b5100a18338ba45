#pragma once

#include "Game/GameState.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// The words the window uses for a game: its title, whose move it is, how it
// ended and why a move was refused. The same words serve the status bar and
// the box that announces the end, so the two never disagree.
class GameWording
{
    Q_DECLARE_TR_FUNCTIONS(GameWording)

public:
    // One PlayerKind per side, White's first; none before any game. The
    // engines' names go by side too; an engine without one is GNU Chess.
    explicit GameWording(const QList<int>& players = {}, const QStringList& engineNames = {});

    // "Ann Smith vs GNU Chess", then " — " and the file's name when there is one;
    // "Sixtyfour" before any game.
    QString getTitle(const QString& fileName = QString()) const;
    // Whose move it is and whether that side is in check, or the result.
    QString getStatus(const GameState& state) const;

    // The result and why, e.g. "Draw by stalemate"; empty while the game goes on.
    static QString getOutcome(const GameState& state);
    static QString getRefusal(const QString& reason);
    // How to start, for a window with no game yet.
    static QString getWelcome();
    // Why the game cannot go on, and how to start another.
    static QString getEngineFailure(const QString& reason);
    // The person's name or the engine's, e.g. "GNU Chess".
    QString getPlayerName(int color) const;

    // "White" or "Black".
    static QString getColorName(int color);

private:
    bool isEngine(int color) const;

    QList<int> m_players;
    QStringList m_engineNames;
    // As the system named the person when the game began.
    QString m_personName;
};

/*
 * Builds the translated sentences about a game. The title and status need an object, which holds
 * the kinds of the players, the engines' names and the person's name; the outcome depends on the
 * state alone and is static. getStatus() passes a finished game on to getOutcome(), so a result is
 * worded in one place.
 */
#include "GameWording.h"

#include "CoreWording.h"
#include "Game/Boards/ChessBoard.h"
#include "GameFactory.h"
#include "PersonName.h"

#include <QKeySequence>
#include <QStringList>

GameWording::GameWording(const QList<int>& players, const QStringList& engineNames)
    : m_players(players), m_engineNames(engineNames), m_personName(PersonName::get())
{
}

QString GameWording::getTitle(const QString& fileName) const
{
    if (m_players.isEmpty())
        return QStringLiteral("Sixtyfour");
    QStringList names;
    for (int color = 0; color < m_players.size(); ++color)
        names.append(getPlayerName(color));
    const QString players = names.join(tr(" vs "));
    return fileName.isEmpty() ? players : players + QStringLiteral(" — ") + fileName;
}

QString GameWording::getStatus(const GameState& state) const
{
    if (state.isOver())
        return getOutcome(state);
    const int side = state.m_sideToMove;
    const QString turn = isEngine(side) ? tr("%1 (%2) is thinking").arg(getPlayerName(side), getColorName(side))
                                        : tr("%1 to move").arg(getColorName(side));
    // With Black played by an engine named Stockfish and in check, this gives "Check: Stockfish
    // (Black) is thinking". A person's turn is told by colour alone, as in "Black to move".
    return state.m_isCheck ? tr("Check: %1").arg(turn) : turn;
}

QString GameWording::getOutcome(const GameState& state)
{
    switch (state.m_end) {
    // A game still going on leaves the switch and gets the empty string at the end.
    case GameEnd::None:
        break;
    case GameEnd::Checkmate:
        return tr("%1 wins by checkmate").arg(getColorName(state.m_winner));
    case GameEnd::Stalemate:
        return tr("Draw by stalemate");
    case GameEnd::FiftyMoves:
        return tr("Draw by the fifty-move rule");
    case GameEnd::Repetition:
        return tr("Draw by repetition");
    case GameEnd::Time:
        // The side to move is the one whose time ran out.
        if (state.isDraw())
            return tr("Draw: %1's time ran out and %2 has only the king")
                .arg(getColorName(state.m_sideToMove), getColorName(1 - state.m_sideToMove));
        return tr("%1 wins on time").arg(getColorName(state.m_winner));
    case GameEnd::InsufficientMaterial:
        return tr("Draw by insufficient material");
    case GameEnd::Resignation:
        // Sides are numbered 0 and 1, so the side that resigned is 1 - m_winner.
        return tr("%1 resigns: %2 wins").arg(getColorName(1 - state.m_winner), getColorName(state.m_winner));
    case GameEnd::Agreement:
        return tr("Draw by agreement");
    }
    return QString();
}

QString GameWording::getRefusal(const QString& reason)
{
    return tr("Refused: %1").arg(CoreWording::translate(reason));
}

QString GameWording::getWelcome()
{
    return tr("Game → New Game (%1) starts a game")
        .arg(QKeySequence(QKeySequence::New).toString(QKeySequence::NativeText));
}

QString GameWording::getEngineFailure(const QString& reason)
{
    return tr("%1 Game → New Game (%2) starts another game.")
        .arg(CoreWording::translate(reason), QKeySequence(QKeySequence::New).toString(QKeySequence::NativeText));
}

QString GameWording::getPlayerName(int color) const
{
    if (!isEngine(color))
        return m_personName;
    // value() gives an empty string past the end of the list, so a missing name falls back to GNU
    // Chess as an empty one does.
    const QString name = m_engineNames.value(color);
    return name.isEmpty() ? tr("GNU Chess") : name;
}

bool GameWording::isEngine(int color) const
{
    // A side missing from the list counts as a person, so an object built without players has no
    // engine.
    return m_players.value(color, PersonPlayer) == EnginePlayer;
}

QString GameWording::getColorName(int color)
{
    return color == White ? tr("White") : tr("Black");
}

/*
 * Ties one menu action to the game that the window shows. follow() chooses an engine and makes a
 * suggester for the game, suggest() sends it the moves and the side to move, and the answer comes
 * back later by a signal to show(), or as a failure to the status bar. forget() is the one way to
 * drop both an awaited answer and the mark on the board, and refresh() enables the action whenever
 * the state of the board changes.
 */
#include "SuggestMoveAction.h"

#include "Controlers/QtEngineProcessFactory.h"
#include "Controlers/QtGNUChessControler.h"
#include "Controlers/QtMoveSuggester.h"
#include "Game/MoveText.h"
#include "Game/San.h"
#include "GameFactory.h"
#include "MoveListModel.h"
#include "Renderers/Qt2DDisplay.h"

#include <QAction>
#include <QKeySequence>
#include <QStandardPaths>

SuggestMoveAction::SuggestMoveAction(QObject* pParent)
    : QObject(pParent), m_action(new QAction(tr("Suggest a &Move"), this))
{
    m_action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    m_action->setEnabled(false);
    connect(m_action, &QAction::triggered, this, &SuggestMoveAction::suggest);
}

// Defined here, where QtMoveSuggester is a complete type, as the unique_ptr needs to delete it.
SuggestMoveAction::~SuggestMoveAction() = default;

void SuggestMoveAction::follow(Qt2DDisplay* pView, MoveListModel* pRecord, const QList<int>& players,
                               const QList<EngineChoice>& engines)
{
    // Must come first, while m_view and m_suggester are still those of the game before: later, the
    // old board would keep its mark.
    forget();
    m_suggester.reset();
    // Without this, following the same view twice would connect its signals twice.
    if (m_view)
        disconnect(m_view, nullptr, this, nullptr);
    m_view = pView;
    m_record = pRecord;
    m_players = players;
    m_engine = chooseEngine(players, engines, getInstalled());
    if (m_view && m_engine) {
        // The engine is not started directly but through the program at enginePath, which gets
        // "-x" and then the arguments for the chosen engine.
        auto factory = std::make_unique<QtEngineProcessFactory>(
            QString::fromLatin1(QtGNUChessControler::enginePath),
            QStringList{QStringLiteral("-x")} + m_engine->getBridgeArguments(), m_engine->name);
        m_suggester = std::make_unique<QtMoveSuggester>(std::move(factory), m_engine->name);
        connect(m_suggester.get(), &QtMoveSuggester::suggested, this, &SuggestMoveAction::show);
        connect(m_suggester.get(), &QtMoveSuggester::failed, this,
                [this](const QString& reason) { emit statusChanged(tr("No suggestion: %1").arg(reason)); });
        connect(m_view, &Qt2DDisplay::moveAccepted, this, &SuggestMoveAction::forget);
        connect(m_view, &Qt2DDisplay::stateChanged, this, &SuggestMoveAction::refresh);
    }
    const QString noEngine = tr("No chess engine is installed: install GNU Chess or Stockfish for suggestions.");
    m_action->setToolTip(m_engine ? QString() : noEngine);
    refresh();
}

std::optional<EngineChoice> SuggestMoveAction::chooseEngine(const QList<int>& players,
                                                            const QList<EngineChoice>& engines,
                                                            const QList<EngineChoice>& installed)
{
    // The first engine side wins. With a person as side 0 and an engine as side 1, engines[1] is
    // taken; a list too short for that side gives GNU Chess. The level is raised on a copy, so the
    // opponent in the game keeps its own.
    for (int side = 0; side < players.size(); ++side) {
        if (players[side] == EnginePlayer) {
            EngineChoice own = engines.value(side, EngineCatalog::gnuChess());
            own.level = EngineChoice::strongestLevel;
            return own;
        }
    }
    if (installed.isEmpty())
        return std::nullopt;
    EngineChoice first = installed.first();
    first.level = EngineChoice::strongestLevel;
    return first;
}

QList<EngineChoice> SuggestMoveAction::getInstalled()
{
    QList<EngineChoice> engines = EngineCatalog().getEngines();
    // The bridge looks for GNU Chess as the catalog does not: a path of the
    // person's choosing, the PATH, then where Debian puts it.
    const bool hasGnuChess = !qEnvironmentVariableIsEmpty("SIXTYFOUR_GNUCHESS")
                          || !QStandardPaths::findExecutable(QStringLiteral("gnuchess")).isEmpty()
                          || !QStandardPaths::findExecutable(QStringLiteral("gnuchess"), {QStringLiteral("/usr/games")})
                                  .isEmpty();
    // An entry with an empty program at the head of the catalog stands for GNU Chess here, and
    // goes when none of the three places has it.
    if (!hasGnuChess && !engines.isEmpty() && engines.first().program.isEmpty())
        engines.removeFirst();
    return engines;
}

void SuggestMoveAction::suggest()
{
    // Checked again although the action is disabled when this fails, because the slot is public
    // and can be called without it.
    if (!canSuggest())
        return;
    // Drops the earlier question and its mark, so a second request does not leave two answers to
    // come.
    forget();
    m_suggester->suggest(m_record->getMoves(), m_view->getState().m_sideToMove, m_record->getStartPosition());
    emit statusChanged(tr("%1 is looking for a move…").arg(m_engine->name));
}

void SuggestMoveAction::refresh()
{
    if (m_view && m_view->isReviewing())
        forget();
    m_action->setEnabled(canSuggest());
}

bool SuggestMoveAction::canSuggest() const
{
    if (!m_view || !m_record || !m_suggester || m_view->isReviewing())
        return false;
    const GameState& state = m_view->getState();
    // A side missing from m_players counts as an engine's, so an empty list never enables the
    // action.
    return !state.isOver() && m_players.value(state.m_sideToMove, EnginePlayer) == PersonPlayer;
}

void SuggestMoveAction::show(const CMove& move)
{
    // An empty text means that the move does not fit the position on the board; it is then
    // reported in words and nothing is marked.
    const std::string san = writeSan(m_view->getPosition(), move);
    if (san.empty()) {
        emit statusChanged(tr("No suggestion: %1 suggested %2, a move the rules refuse.")
                               .arg(m_engine->name, QString::fromStdString(writeMove(move))));
        return;
    }
    m_view->markSuggestion(move);
    m_view->showArrows(Qt2DArrows::Suggestion, {move});
    emit statusChanged(tr("Suggested: %1").arg(QString::fromStdString(san)));
}

void SuggestMoveAction::forget()
{
    if (m_suggester)
        m_suggester->cancel();
    if (m_view) {
        // A default move and an empty list of arrows stand for no suggestion.
        m_view->markSuggestion(CMove());
        m_view->showArrows(Qt2DArrows::Suggestion, {});
    }
}

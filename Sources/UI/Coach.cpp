/*
 * Checks the person's moves one at a time and words what it finds. A change of the record leads to
 * checkLastMove, which hands the positions before and after the move to a QtGameAnalyser; its
 * answer comes later to judge, which fills the note and keeps the two moves that showArrows draws.
 * m_toldPly links these steps: it names the move under check or told of, and −1 means none.
 * Whatever ends a check goes through stop, which drops the analyser and all that was told.
 */
#include "Coach.h"

#include "CoachWording.h"
#include "Controlers/QtEngineProcessFactory.h"
#include "Controlers/QtGameAnalyser.h"
#include "Game/GameAnnotations.h"
#include "GameFactory.h"
#include "GameSettings.h"
#include "MoveListDock.h"
#include "MoveListModel.h"
#include "PositionAnalysis.h"
#include "Renderers/Qt2DDisplay.h"

#include <QAction>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

namespace
{
const char* const coachKey = "coach";
}

Coach::Coach(QMainWindow* pWindow, MoveListDock* pMoveList)
    : QObject(pWindow), m_window(pWindow), m_moveList(pMoveList), m_action(new QAction(tr("&Coach"), this)),
      m_noteDock(new QDockWidget(pWindow)), m_note(new QLabel(m_noteDock)),
      m_show(new QPushButton(tr("Show"), m_noteDock))
{
    m_action->setCheckable(true);
    // Set before toggled is connected, so that restoring the choice neither writes the setting
    // again nor calls stop.
    m_action->setChecked(isChosen());
    m_action->setEnabled(false);
    m_action->setToolTip(tr("In a game against an engine, tells of your mistakes and blunders"));
    connect(m_action, &QAction::toggled, this, [this](bool isOn) {
        GameSettings().setValue(QLatin1String(coachKey), isOn);
        if (!isOn)
            stop();
    });
    buildNote();
    connect(m_moveList, &MoveListDock::reviewChanged, this, &Coach::followShownMove);
}

Coach::~Coach() = default;

bool Coach::isChosen()
{
    return GameSettings().value(QLatin1String(coachKey), false).toBool();
}

bool Coach::isOffered(const QList<int>& players)
{
    // Both counts must be one: two persons, two engines or an empty list are refused, while the
    // order of the two does not matter.
    return players.size() == 2 && players.count(PersonPlayer) == 1 && players.count(EnginePlayer) == 1;
}

void Coach::setEngine(const EngineChoice& engine)
{
    // An analyser is built for one engine. Dropping it makes the next check build another with the
    // engine set here.
    stop();
    m_engine = engine;
}

void Coach::follow(MoveListModel* pRecord, Qt2DDisplay* pView, const QList<int>& players)
{
    stop();
    if (m_record)
        disconnect(m_record, nullptr, this, nullptr);
    m_record = pRecord;
    m_view = pView;
    m_players = players;
    // Moves already in the record count as checked: with 4 moves this is 3, and the first move
    // looked at is ply 4. An empty record gives −1, so ply 0 is checked.
    m_checkedPly = pRecord ? pRecord->getMoveCount() - 1 : -1;
    m_action->setEnabled(pRecord && isOffered(players));
    if (pRecord) {
        // Queued: the record learns of a move in several signals.
        connect(pRecord, &MoveListModel::rowsInserted, this, &Coach::checkLastMove, Qt::QueuedConnection);
        connect(pRecord, &MoveListModel::dataChanged, this, &Coach::checkLastMove, Qt::QueuedConnection);
    }
}

void Coach::buildNote()
{
    m_noteDock->setObjectName(QStringLiteral("coachNote"));
    m_noteDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_noteDock->setTitleBarWidget(new QWidget(m_noteDock));
    auto* content = new QWidget(m_noteDock);
    content->setStyleSheet(QStringLiteral("background: #fff4d6;"));
    auto* layout = new QHBoxLayout(content);
    m_note->setObjectName(QStringLiteral("coachText"));
    m_note->setWordWrap(true);
    auto* takeBack = new QPushButton(tr("Take Back"), content);
    takeBack->setObjectName(QStringLiteral("coachTakeBack"));
    m_show->setParent(content);
    m_show->setObjectName(QStringLiteral("coachShow"));
    m_show->setToolTip(tr("The better move and the engine's threat, as arrows on the board"));
    layout->addWidget(m_note, 1);
    layout->addWidget(takeBack);
    layout->addWidget(m_show);
    m_noteDock->setWidget(content);
    m_window->addDockWidget(Qt::TopDockWidgetArea, m_noteDock);
    m_noteDock->hide();
    connect(takeBack, &QPushButton::clicked, this, [this] {
        // Stopped first, so that no check or note is left over when the listener changes the
        // record.
        stop();
        emit takeBackRequested();
    });
    connect(m_show, &QPushButton::clicked, this, &Coach::showArrows);
}

void Coach::checkLastMove()
{
    // Done even with the coach off or the move not the person's, since arrows drawn earlier must
    // go once the board has moved on.
    followShownMove();
    if (!m_record || !m_action->isChecked() || !m_action->isEnabled())
        return;
    const int ply = m_record->getMoveCount() - 1;
    // One move causes several signals; the first call raises m_checkedPly and the rest end here.
    if (ply <= m_checkedPly)
        return;
    // Raised before the mover is known, so the engine's replies are passed over just once too.
    m_checkedPly = ply;
    const MoveListModel::Entry& entry = m_record->getMove(ply);
    if (entry.m_state.isOver()) {
        stop();
        return;
    }
    const int mover = entry.m_move.m_color;
    // The colour serves as index into m_players, so it is checked against the list's bounds first.
    if (mover < 0 || mover >= m_players.size() || m_players[mover] != PersonPlayer)
        return;
    // What was told of the person's last move is past.
    m_noteDock->hide();
    clearArrows();
    m_toldPly = ply;
    if (!m_engine) {
        const QList<EngineChoice> engines = PositionAnalysis::getEngines();
        if (engines.isEmpty())
            return;
        m_engine = engines.first();
    }
    // Kept from move to move, so the engine process need not be set up anew for each check; only
    // stop lets go of it.
    if (!m_analyser) {
        const auto [program, arguments] = PositionAnalysis::uciCommandOf(*m_engine);
        m_analyser = std::make_unique<QtGameAnalyser>(
            std::make_unique<QtEngineProcessFactory>(program, arguments, m_engine->name,
                                                     QtEngineProcessFactory::ErrorOutput::Dropped),
            m_engine->name);
        connect(m_analyser.get(), &QtGameAnalyser::finished, this, &Coach::judge);
        // A coach that cannot check says nothing: the game goes on as before.
        connect(m_analyser.get(), &QtGameAnalyser::failed, this, &Coach::stop);
    }
    // The order matters to judge: index 0 is the position before the move, index 1 the one after
    // it. For ply 4 these are positions 3 and 4; for the first move the earlier index is −1.
    m_analyser->analyse({m_record->getPosition(ply - 1), m_record->getPosition(ply)}, checkMilliseconds);
}

void Coach::judge(const std::vector<WhiteScore>& scores, const std::vector<std::string>& bestMoves)
{
    // The engine's reply may have come meanwhile: the move judged is the person's.
    const int ply = m_toldPly;
    // The answer comes later, when the record may be gone or shorter than it was.
    if (!m_record || scores.size() != 2 || bestMoves.size() != 2 || ply < 0 || ply >= m_record->getMoveCount())
        return;
    const int mover = m_record->getMove(ply).m_move.m_color;
    CoachWording::Check check;
    check.m_judgement = judgeMove(scores[0], scores[1], mover);
    if (check.m_judgement != MoveJudgement::Mistake && check.m_judgement != MoveJudgement::Blunder)
        return;
    check.m_move = m_record->describe(ply);
    check.m_before = m_record->getPosition(ply - 1).m_board;
    check.m_better = legalEngineMove(bestMoves[0], check.m_before, mover);
    check.m_scoreBefore = scores[0];
    check.m_after = m_record->getPosition(ply).m_board;
    // After the move the other side is to play, so the second best move is tried for the
    // opponent's colour.
    check.m_threat = legalEngineMove(bestMoves[1], check.m_after, mover == White ? Black : White);
    check.m_scoreAfter = scores[1];
    // Kept beyond this call, because Show may be pressed long after.
    m_better = check.m_better;
    m_threat = check.m_threat;
    const QString text = CoachWording::describe(check);
    m_note->setText(text);
    // Either move may be missing when the engine's text gives no legal move; with neither there is
    // nothing to draw.
    m_show->setEnabled(m_better || m_threat);
    m_noteDock->show();
    emit statusChanged(text);
}

void Coach::showArrows()
{
    if (!m_view || !m_record || m_toldPly < 0 || m_toldPly >= m_record->getMoveCount())
        return;
    // The threat is a reply to the move told: the board shows it as it stood then.
    m_moveList->showPly(m_toldPly);
    m_view->showArrows(Qt2DArrows::CoachMove, m_better ? QList<CMove>{*m_better} : QList<CMove>());
    m_view->showArrows(Qt2DArrows::Threat, m_threat ? QList<CMove>{*m_threat} : QList<CMove>());
}

void Coach::clearArrows()
{
    if (!m_view)
        return;
    m_view->showArrows(Qt2DArrows::CoachMove, {});
    m_view->showArrows(Qt2DArrows::Threat, {});
}

void Coach::followShownMove()
{
    // After stop m_toldPly is −1, which no move in the record has.
    if (m_moveList->getShownMove() != m_toldPly)
        clearArrows();
}

void Coach::stop()
{
    // Deleted later: this may be told from inside the analyser.
    if (m_analyser) {
        m_analyser->cancel();
        // Disconnected so that nothing it still emits reaches judge or stop again.
        disconnect(m_analyser.get(), nullptr, this, nullptr);
        // Releasing leaves m_analyser empty at once, which tells checkLastMove to build a new one,
        // while the object itself lives until control is back in the event loop.
        m_analyser.release()->deleteLater();
    }
    m_noteDock->hide();
    clearArrows();
    m_toldPly = -1;
    m_better.reset();
    m_threat.reset();
}

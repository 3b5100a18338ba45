#include "Coach.h"

#include "Controlers/QtEngineProcessFactory.h"
#include "Controlers/QtGameAnalyser.h"
#include "Game/GameAnnotations.h"
#include "Game/San.h"
#include "GameFactory.h"
#include "GameSettings.h"
#include "MoveListModel.h"
#include "PositionAnalysis.h"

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

Coach::Coach(QMainWindow* pWindow)
    : QObject(pWindow), m_window(pWindow), m_action(new QAction(tr("&Coach"), this)),
      m_noteDock(new QDockWidget(pWindow)), m_note(new QLabel(m_noteDock))
{
    m_action->setCheckable(true);
    m_action->setChecked(GameSettings().value(QLatin1String(coachKey), false).toBool());
    connect(m_action, &QAction::toggled, this, [this](bool isOn) {
        GameSettings().setValue(QLatin1String(coachKey), isOn);
        if (!isOn)
            stop();
    });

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
    auto* close = new QPushButton(tr("Close"), content);
    layout->addWidget(m_note, 1);
    layout->addWidget(takeBack);
    layout->addWidget(close);
    m_noteDock->setWidget(content);
    pWindow->addDockWidget(Qt::TopDockWidgetArea, m_noteDock);
    m_noteDock->hide();
    connect(takeBack, &QPushButton::clicked, this, [this] {
        m_noteDock->hide();
        emit takeBackRequested();
    });
    connect(close, &QPushButton::clicked, m_noteDock, &QWidget::hide);
}

Coach::~Coach() = default;

void Coach::setEngine(const EngineChoice& engine)
{
    stop();
    m_engine = engine;
}

void Coach::follow(MoveListModel* pRecord, const QList<int>& players)
{
    stop();
    if (m_record)
        disconnect(m_record, nullptr, this, nullptr);
    m_record = pRecord;
    m_players = players;
    m_seenPly = pRecord ? pRecord->getMoveCount() - 1 : -1;
    if (pRecord) {
        // Queued: the record learns of a move in several signals.
        connect(pRecord, &MoveListModel::rowsInserted, this, &Coach::checkLastMove, Qt::QueuedConnection);
        connect(pRecord, &MoveListModel::dataChanged, this, &Coach::checkLastMove, Qt::QueuedConnection);
    }
}

void Coach::checkLastMove()
{
    if (!m_record || !m_action->isChecked())
        return;
    const int ply = m_record->getMoveCount() - 1;
    if (ply <= m_seenPly)
        return;
    m_seenPly = ply;
    const MoveListModel::Entry& entry = m_record->getMove(ply);
    if (entry.m_state.isOver()) {
        stop();
        return;
    }
    const int mover = entry.m_move.m_color;
    if (mover < 0 || mover >= m_players.size() || m_players[mover] != PersonPlayer)
        return;
    if (!m_engine) {
        const QList<EngineChoice> engines = PositionAnalysis::getEngines();
        if (engines.isEmpty())
            return;
        m_engine = engines.first();
    }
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
    m_judgedPly = ply;
    m_analyser->analyse({m_record->getPosition(ply - 1), m_record->getPosition(ply)}, checkMilliseconds);
}

void Coach::judge(const std::vector<WhiteScore>& scores, const std::vector<std::string>& bestMoves)
{
    const int ply = m_judgedPly;
    if (!m_record || scores.size() != 2 || ply < 0 || ply >= m_record->getMoveCount())
        return;
    const MoveListModel::Entry& entry = m_record->getMove(ply);
    if (judgeMove(scores[0], scores[1], entry.m_move.m_color) != MoveJudgement::Blunder)
        return;
    const ChessBoard before = m_record->getPosition(ply - 1).m_board;
    const std::optional<CMove> better = legalEngineMove(bestMoves[0], before, entry.m_move.m_color);
    const QString change = QStringLiteral("%1 → %2").arg(QString::fromStdString(writeScore(scores[0])),
                                                         QString::fromStdString(writeScore(scores[1])));
    const QString text = better ? tr("%1?? is a blunder: %2 was better, %3")
                                      .arg(m_record->describe(ply),
                                           QString::fromStdString(writeSan(before, *better)), change)
                                : tr("%1?? is a blunder, %2").arg(m_record->describe(ply), change);
    m_note->setText(text);
    m_noteDock->show();
    emit statusChanged(text);
}

void Coach::stop()
{
    // Deleted later: this may be told from inside the analyser.
    if (m_analyser) {
        m_analyser->cancel();
        disconnect(m_analyser.get(), nullptr, this, nullptr);
        m_analyser.release()->deleteLater();
    }
    m_noteDock->hide();
}

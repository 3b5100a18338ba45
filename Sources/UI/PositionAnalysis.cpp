/*
 * Keeps one engine analysing the position on the board while a viewer is shown. Changes in the
 * record, the review, the viewers or the engine all end in refresh(), which compares the FEN of
 * the shown position with the one last handed to the analyser and does nothing when they match.
 * The analyser is built on first need and reused from position to position; restart() drops it
 * when another engine is set.
 */
#include "PositionAnalysis.h"

#include "Controlers/QtEngineProcessFactory.h"
#include "Game/FenWriter.h"
#include "MoveListDock.h"
#include "MoveListModel.h"
#include "SuggestMoveAction.h"

#include <QStandardPaths>

#include <algorithm>

PositionAnalysis::PositionAnalysis(QObject* pParent) : QObject(pParent)
{
    // With an interval of zero, starting the timer several times before control returns to the
    // event loop still gives a single refresh().
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(0);
    connect(&m_refreshTimer, &QTimer::timeout, this, &PositionAnalysis::refresh);
}

PositionAnalysis::~PositionAnalysis() = default;

std::pair<QString, QStringList> PositionAnalysis::uciCommandOf(const EngineChoice& engine)
{
    // An entry without a program of its own is taken for GNU Chess.
    if (!engine.program.isEmpty())
        return {engine.program, {}};
    // The environment variable wins, then the PATH, then /usr/games, which a person's PATH may
    // lack.
    QString gnuChess = qEnvironmentVariable("SIXTYFOUR_GNUCHESS");
    if (gnuChess.isEmpty())
        gnuChess = QStandardPaths::findExecutable(QStringLiteral("gnuchess"));
    if (gnuChess.isEmpty())
        gnuChess = QStandardPaths::findExecutable(QStringLiteral("gnuchess"), {QStringLiteral("/usr/games")});
    // When nothing is found the bare name is returned, so the caller still has a program to try.
    return {gnuChess.isEmpty() ? QStringLiteral("gnuchess") : gnuChess, {QStringLiteral("-u")}};
}

QList<EngineChoice> PositionAnalysis::getEngines()
{
    QList<EngineChoice> engines = SuggestMoveAction::getInstalled();
    // The partition is stable, so the engines behind Stockfish keep the order getInstalled() gave
    // them.
    std::stable_partition(engines.begin(), engines.end(),
                          [](const EngineChoice& engine) { return engine.entry == QLatin1String("Stockfish"); });
    return engines;
}

void PositionAnalysis::setEngine(const EngineChoice& engine)
{
    m_engine = engine;
    restart();
}

void PositionAnalysis::follow(MoveListModel* pRecord, MoveListDock* pMoveList)
{
    // The old record may outlive this call, and its signals must not schedule refreshes for the
    // new game; the QPointer is null if it is already gone.
    if (m_record)
        disconnect(m_record, nullptr, this, nullptr);
    if (m_moveList)
        disconnect(m_moveList, nullptr, this, nullptr);
    m_record = pRecord;
    m_moveList = pMoveList;
    if (pRecord) {
        const auto schedule = [this] { m_refreshTimer.start(); };
        connect(pRecord, &MoveListModel::rowsInserted, this, schedule);
        connect(pRecord, &MoveListModel::rowsRemoved, this, schedule);
        connect(pRecord, &MoveListModel::dataChanged, this, schedule);
        connect(pRecord, &MoveListModel::modelReset, this, schedule);
    }
    if (pMoveList)
        connect(pMoveList, &MoveListDock::reviewChanged, this, [this] { m_refreshTimer.start(); });
    refresh();
}

void PositionAnalysis::setViewerShown(const QObject* pViewer, bool isShown)
{
    // The viewers form a set, so one that reports itself shown twice still needs to be hidden only
    // once.
    if (isShown)
        m_shownViewers.insert(pViewer);
    else
        m_shownViewers.remove(pViewer);
    refresh();
}

void PositionAnalysis::refresh()
{
    const bool isWanted = !m_shownViewers.isEmpty() && m_record && m_engine;
    if (!isWanted) {
        if (m_analyser)
            m_analyser->stop();
        // Forgetting the FEN lets the same position be analysed again once a viewer returns;
        // otherwise the comparison below would return early.
        m_analysedFen.clear();
        return;
    }
    // Moves are numbered from zero, so without a move list the last one is shown: 3 after four
    // moves, and -1 before the first.
    const int shownMove = m_moveList ? m_moveList->getShownMove() : m_record->getMoveCount() - 1;
    const FenPosition position = m_record->getPosition(shownMove);
    const QByteArray fen = QByteArray::fromStdString(writeFen(position));
    // An engine that failed on this position would fail again: the next position tries another.
    if (fen == m_analysedFen)
        return;
    // Both members are set before the signal, so that a slot calling getPosition() sees the new
    // position.
    m_position = position;
    m_analysedFen = fen;
    emit positionChanged();
    if (!m_analyser) {
        const auto [program, arguments] = uciCommandOf(*m_engine);
        auto factory = std::make_unique<QtEngineProcessFactory>(program, arguments, m_engine->name,
                                                                QtEngineProcessFactory::ErrorOutput::Dropped);
        m_analyser = std::make_unique<QtUciAnalyser>(std::move(factory), m_engine->name, lineCount);
        connect(m_analyser.get(), &QtUciAnalyser::updated, this, &PositionAnalysis::analysed);
        connect(m_analyser.get(), &QtUciAnalyser::failed, this, &PositionAnalysis::failed);
    }
    m_analyser->analyse(fen);
}

void PositionAnalysis::restart()
{
    // The analyser is bound to the engine it was built with. It goes first, and the FEN with it,
    // so that refresh() builds another even though the position is the same.
    m_analyser.reset();
    m_analysedFen.clear();
    refresh();
}

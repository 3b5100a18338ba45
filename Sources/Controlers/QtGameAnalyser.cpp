/*
 * Takes a list of positions through one UCI engine, one at a time, and gathers a score from
 * White's side and a best move for each. analyse() drops the run before and asks for the first
 * position; each answer reaches positionAnalysed(), which stores it and calls analyseNext(), until
 * the list is used up and finished() carries both lists out. A watchdog is restarted with each
 * request, and its timeout and the engine's own failure both end the run through fail().
 */
#include "QtGameAnalyser.h"

#include "Game/FenWriter.h"

#include <utility>

QtGameAnalyser::QtGameAnalyser(std::unique_ptr<QtEngineDeviceFactory> pFactory, QString engineName,
                               QObject* pParent)
    : QObject(pParent), m_engineName(engineName), m_analyser(std::move(pFactory), std::move(engineName))
{
    m_watchdog.setSingleShot(true);
    connect(&m_watchdog, &QTimer::timeout, this, [this] {
        fail(tr("%1 gave no answer within %2 s.").arg(m_engineName).arg(m_watchdog.interval() / 1000.0));
    });
    connect(&m_analyser, &QtUciAnalyser::finished, this, &QtGameAnalyser::positionAnalysed);
    connect(&m_analyser, &QtUciAnalyser::failed, this, &QtGameAnalyser::fail);
}

QtGameAnalyser::~QtGameAnalyser() = default;

void QtGameAnalyser::analyse(std::vector<FenPosition> positions, int millisecondsEach)
{
    cancel();
    m_positions = std::move(positions);
    m_milliseconds = millisecondsEach;
    // With the default 300 ms a position, the watchdog allows 300 + 5000 = 5300 ms, told to the
    // person as 5.3 s.
    m_watchdog.setInterval(millisecondsEach + graceMilliseconds);
    analyseNext();
}

void QtGameAnalyser::cancel()
{
    m_analyser.stop();
    m_watchdog.stop();
    m_next = 0;
    m_scores.clear();
    m_bestMoves.clear();
}

void QtGameAnalyser::analyseNext()
{
    // An empty list gets here at once, with m_next and the size both 0, and finished() is told
    // with two empty lists.
    if (m_next == m_positions.size()) {
        // The results are taken out before cancel() clears them, and the run is closed before the
        // signal, so a slot may start another analysis.
        const std::vector<WhiteScore> scores = std::exchange(m_scores, {});
        const std::vector<std::string> bestMoves = std::exchange(m_bestMoves, {});
        cancel();
        emit finished(scores, bestMoves);
        return;
    }
    m_analyser.analyse(QByteArray::fromStdString(writeFen(m_positions[m_next])), m_milliseconds);
    ++m_next;
    m_watchdog.start();
}

void QtGameAnalyser::positionAnalysed(const UciAnalysis& analysis)
{
    if (!isAnalysing())
        return;
    m_watchdog.stop();
    // analyseNext() has already moved m_next on, so the position just answered is the one before
    // it.
    const FenPosition& position = m_positions[m_next - 1];
    if (analysis.lines.empty()) {
        // An engine that found nothing to say: the position is taken to stand as the one before.
        m_scores.push_back(m_scores.empty() ? WhiteScore() : m_scores.back());
        m_bestMoves.emplace_back();
    } else {
        const EngineEvaluation& best = analysis.lines.front();
        m_scores.push_back(whiteScoreOf(best, position.m_sideToMove));
        m_bestMoves.push_back(best.pv.empty() ? std::string() : best.pv.front());
    }
    emit progressed(static_cast<int>(m_next), static_cast<int>(m_positions.size()));
    analyseNext();
}

void QtGameAnalyser::fail(const QString& reason)
{
    if (!isAnalysing())
        return;
    cancel();
    emit failed(reason);
}

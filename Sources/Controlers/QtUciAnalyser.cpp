/*
 * Keeps one UCI engine searching the latest position it was given and turns its output lines into
 * a UciAnalysis. Both analyse() calls go through start(), which opens the connection if needed and
 * either sends the search or holds it until hear() has seen "uciok". After that hear() passes
 * "info" lines to readInfo(), which updates the analysis and limits how often report() runs, and
 * "bestmove" lines to searchEnded(). m_searches ties these together: it counts searches still
 * owing a "bestmove", so that output from an abandoned one can be told apart.
 */
#include "QtUciAnalyser.h"

#include "Game/Boards/ChessBoard.h"

#include <cstdlib>
#include <utility>

WhiteScore whiteScoreOf(const EngineEvaluation& evaluation, int sideToMove)
{
    if (evaluation.score == EngineEvaluation::Score::Centipawns)
        return {WhiteScore::Kind::Centipawns, sideToMove == White ? evaluation.value : -evaluation.value};
    // "mate 0" and "mate -N": the side to move is mated.
    const bool isMoverMating = evaluation.value > 0;
    // White mates when the mover mates and is White, or is mated and is Black: "mate -3" with
    // Black to move gives WhiteMates with 3.
    const bool isWhiteMating = isMoverMating == (sideToMove == White);
    return {isWhiteMating ? WhiteScore::Kind::WhiteMates : WhiteScore::Kind::BlackMates, std::abs(evaluation.value)};
}

QtUciAnalyser::QtUciAnalyser(std::unique_ptr<QtEngineDeviceFactory> pFactory, QString engineName, int lineCount,
                             QObject* pParent)
    : QObject(pParent), m_lineCount(lineCount), m_connection(std::move(pFactory), std::move(engineName))
{
    m_reportTimer.setSingleShot(true);
    m_reportTimer.setInterval(reportMilliseconds);
    connect(&m_reportTimer, &QTimer::timeout, this, [this] {
        if (m_hasNews)
            report();
    });
    connect(&m_connection, &QtEngineConnection::lineRead, this, &QtUciAnalyser::hear);
    connect(&m_connection, &QtEngineConnection::failed, this, [this](const QtEngineConnection::Failure& failure) {
        stop();
        emit failed(failure.reason);
    });
}

QtUciAnalyser::~QtUciAnalyser() = default;

void QtUciAnalyser::analyse(const QByteArray& fen)
{
    start(fen, "go infinite");
}

void QtUciAnalyser::analyse(const QByteArray& fen, int milliseconds)
{
    start(fen, "go movetime " + QByteArray::number(milliseconds));
    // Set after start(), which clears the flag for both kinds of search.
    m_isTimed = true;
}

// m_analysis is left as it is, so getAnalysis() still gives the last findings until the next
// start().
void QtUciAnalyser::stop()
{
    m_connection.retire();
    m_reportTimer.stop();
    m_isReady = false;
    m_waiting.clear();
    m_searches = 0;
    m_isTimed = false;
    m_hasNews = false;
}

void QtUciAnalyser::start(const QByteArray& fen, const QByteArray& go)
{
    m_analysis = UciAnalysis();
    m_hasNews = false;
    m_isTimed = false;
    m_reportTimer.stop();
    const QByteArrayList search{"position fen " + fen, go};
    if (!m_connection.isOpen()) {
        m_connection.open();
        m_connection.send({"uci"});
    }
    if (!m_isReady) {
        // Only the last position asked for before the engine is ready is searched.
        m_waiting = search;
        // Set to 1, not counted up: a second request before "uciok" replaces the first in
        // m_waiting, so a single search will be sent.
        m_searches = 1;
        return;
    }
    // The stopped search still owes its "bestmove". The count goes from 1 to 2 here, and that
    // answer brings it back to 1, from where "info" lines belong to the new search.
    if (m_searches > 0)
        m_connection.send({"stop"});
    m_connection.send(search);
    ++m_searches;
}

void QtUciAnalyser::hear(const QByteArray& line)
{
    if (!m_isReady) {
        if (line.trimmed() != "uciok")
            return;
        m_isReady = true;
        // Sent ahead of the waiting search so that it already applies to it.
        if (m_lineCount > 1)
            m_connection.send({"setoption name MultiPV value " + QByteArray::number(m_lineCount)});
        m_connection.send(std::exchange(m_waiting, {}));
        return;
    }
    const std::string text = line.toStdString();
    if (line.startsWith("info"))
        readInfo(text);
    else if (parseBestMove(text))
        searchEnded();
}

void QtUciAnalyser::readInfo(const std::string& line)
{
    // What the engine says of a search already given up.
    if (m_searches != 1)
        return;
    if (const std::optional<EngineEvaluation> evaluation = parseEngineEvaluation(line)) {
        std::vector<EngineEvaluation>& lines = m_analysis.lines;
        // multipv counts from 1. With one line known, multipv 2 has index 1 and is appended, while
        // multipv 3 has index 2 and is dropped.
        const int index = evaluation->multipv - 1;
        // Engines give a depth's lines best first: a line with a gap before it is not one asked for.
        if (index < 0 || index >= m_lineCount || index > static_cast<int>(lines.size()))
            return;
        if (index == static_cast<int>(lines.size()))
            lines.push_back(*evaluation);
        // A bound comes from a search repeated with a wider window: the exact
        // score it would replace says more.
        else if (evaluation->bound == EngineEvaluation::Bound::Exact)
            lines[index] = *evaluation;
        m_hasNews = true;
    }
    if (const std::optional<EngineProgress> progress = parseEngineProgress(line)) {
        EngineProgress& known = m_analysis.progress;
        // A negative figure leaves the known one standing, so a line that gives only some of the
        // figures does not wipe out the others.
        if (progress->nodes >= 0)
            known.nodes = progress->nodes;
        if (progress->nodesPerSecond >= 0)
            known.nodesPerSecond = progress->nodesPerSecond;
        if (progress->milliseconds >= 0)
            known.milliseconds = progress->milliseconds;
        m_hasNews = true;
    }
    // The first news is told at once; what comes while the timer runs is held and told together
    // when it fires.
    if (m_hasNews && !m_reportTimer.isActive())
        report();
}

void QtUciAnalyser::searchEnded()
{
    if (m_searches == 0)
        return;
    --m_searches;
    // An answer to an abandoned search, or to one without a time limit, ends here without
    // finished().
    if (m_searches > 0 || !m_isTimed)
        return;
    // The state is settled before the signal, so a slot may start the next analysis without having
    // its flags overwritten. The pending report is dropped because finished() carries the same
    // findings.
    m_isTimed = false;
    m_reportTimer.stop();
    m_hasNews = false;
    emit finished(m_analysis);
}

void QtUciAnalyser::report()
{
    m_hasNews = false;
    // Started before the signal, so that a slot calling stop() leaves the timer stopped.
    m_reportTimer.start();
    emit updated(m_analysis);
}

/*
 * Carries a chess game to an external engine and brings its moves back across two threads. Calls
 * from the game become closures that post() queues; handleGameEvents() runs them on the thread
 * this object lives in, where m_dialogue turns them into lines and m_connection sends them. Lines
 * from the engine go the other way through receive() and hear() into m_answer, which getMove()
 * waits for under m_mutex. startEngine() has to come before playOnClock() and setColor(), which
 * assert it, and a stop or a failure wakes the same wait.
 */
#include "QtGNUChessControler.h"

#include "Controlers/QtEngineLog.h"
#include "Controlers/QtEngineProcessFactory.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QThread>

#include <cassert>
#include <chrono>
#include <utility>

namespace
{
const QString gnuChessName = QStringLiteral("GNU Chess");
}

QtGNUChessControler::QtGNUChessControler() : QtGNUChessControler(gnuChessName, QStringList())
{
}

QtGNUChessControler::QtGNUChessControler(const QString& engineName, const QStringList& bridgeArguments)
    : QtGNUChessControler(std::make_unique<QtEngineProcessFactory>(QString::fromLatin1(enginePath),
                                                                   QStringList{QStringLiteral("-x")} + bridgeArguments,
                                                                   engineName),
                          engineName)
{
}

QtGNUChessControler::QtGNUChessControler(std::unique_ptr<QtEngineDeviceFactory> pFactory, const QString& engineName)
    : m_engineName(engineName), m_connection(std::move(pFactory), engineName), m_dialogue(engineName)
{
    connect(&m_connection, &QtEngineConnection::lineRead, this, &QtGNUChessControler::receive);
    connect(&m_connection, &QtEngineConnection::failed, this,
            [this](const QtEngineConnection::Failure& failure) { fail(failure.reason); });
}

// The connection retires the engine.
QtGNUChessControler::~QtGNUChessControler() = default;

bool QtGNUChessControler::isEngineAvailable()
{
    return QFileInfo::exists(QString::fromLatin1(enginePath));
}

void QtGNUChessControler::startEngine()
{
    m_connection.open();
    m_isStarted = true;
}

void QtGNUChessControler::playOnClock(const TimeControl& control, ClockReader readClock)
{
    assert(m_isStarted);
    // Stored at once rather than queued, so this must be called on the thread that runs the queue:
    // sendTurn() reads m_readClock there without a lock.
    m_readClock = std::move(readClock);
    post([this, control] { send(QtEngineDialogue::clockStarted(control)); });
}

void QtGNUChessControler::setColor(int color)
{
    assert(m_isStarted);
    Controler<ChessBoard>::setColor(color);
    post([this, color] { m_dialogue.setColor(color); });
}

void QtGNUChessControler::notify(const GameMove& move)
{
    post([this, move] {
        const QByteArrayList lines = m_dialogue.moveApplied(move);
        // The engine's own move coming back starts no turn. The other side's move does, so its
        // lines go through sendTurn() and get the clock times in front.
        if (move.m_color == m_color)
            send(lines);
        else
            sendTurn(lines);
    });
}

void QtGNUChessControler::notifyReplayed(const GameMove& move)
{
    post([this, move] { send(m_dialogue.moveReplayed(move)); });
}

void QtGNUChessControler::notifyStartPosition(const std::string& fen)
{
    post([this, fen] { send(m_dialogue.startPosition(QByteArray::fromStdString(fen))); });
}

// Must not run on the thread that owns this object: the wait below would block the event loop that
// has to handle the request posted here.
QtGNUChessControler::GameMove QtGNUChessControler::getMove()
{
    post([this] {
        const QtEngineDialogue::Ask ask = m_dialogue.askedToMove();
        sendTurn(ask.lines);
        hear(ask.answer);
    });
    std::unique_lock<std::mutex> lock(m_mutex);
    // A move that comes during a pause waits for the game to go on.
    const auto isAnswered = [this] { return isStopped() || m_hasFailed || (m_answer && !m_isPaused); };
    const auto limit = std::chrono::milliseconds(m_answerLimit);
    auto deadline = std::chrono::steady_clock::now() + limit;
    bool isReportedSlow = false;
    qCDebug(engineLog) << "Starting to wait";
    while (!isAnswered()) {
        if (m_isPaused || isReportedSlow) {
            // No time counts against the engine while the game is paused.
            m_changed.wait(lock);
            // Resuming grants the full limit again, not the remainder: with 30000 ms, a pause
            // after 20 s still leaves 30 s once the game goes on.
            deadline = std::chrono::steady_clock::now() + limit;
        } else if (m_changed.wait_until(lock, deadline) == std::cv_status::timeout && !isAnswered() && !m_isPaused) {
            // report() may emit straight into a slot on this thread. The mutex is not recursive,
            // so a slot that calls stop() or setPaused() would deadlock if it were still held.
            lock.unlock();
            report(tr("%1 has not answered for %2 s.").arg(m_engineName).arg(m_answerLimit / 1000.0));
            lock.lock();
            isReportedSlow = true;
        }
    }
    if (m_answer && !isStopped()) {
        const QtEngineDialogue::Answer answer = *m_answer;
        // Emptied so that the next getMove() waits for a fresh answer instead of returning this
        // move twice.
        m_answer.reset();
        if (answer.kind == QtEngineDialogue::Answer::Kind::Move)
            return answer.move;
        m_hasFailed = true;
        lock.unlock();
        report(answer.reason);
        lock.lock();
    }
    // After a failure no move will come.
    m_changed.wait(lock, [this] { return isStopped(); });
    return GameMove();
}

void QtGNUChessControler::setPaused(bool isPaused)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_isPaused = isPaused;
    }
    m_changed.notify_all();
}

void QtGNUChessControler::stop()
{
    {
        // The flag changes under the mutex so that getMove() cannot test it, find it unset and
        // then miss the notification before it sleeps.
        std::lock_guard<std::mutex> lock(m_mutex);
        Controler<ChessBoard>::stop();
    }
    m_changed.notify_all();
}

void QtGNUChessControler::setAnswerLimit(int milliseconds)
{
    m_answerLimit = milliseconds;
}

qint64 QtGNUChessControler::bufferedBytes() const
{
    return m_connection.bufferedBytes();
}

std::optional<EngineEvaluation> QtGNUChessControler::getLastEvaluation() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastEvaluation;
}

void QtGNUChessControler::handleGameEvents()
{
    std::deque<std::function<void()>> events;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Taken out in one swap so that the events run without the mutex, which hear() locks
        // again. If three events were posted before the first call, that call runs all three and
        // the other two find the queue empty.
        events.swap(m_gameEvents);
    }
    for (const std::function<void()>& event : events)
        event();
}

void QtGNUChessControler::post(std::function<void()> event)
{
    // The queue is ours rather than the event loop's so that its lock is one
    // that thread checkers see.
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_gameEvents.push_back(std::move(event));
    }
    // Named rather than given as a pointer: the call object Qt then makes
    // and hands between the threads is made inside Qt, whose own locks
    // order it, and not in code of ours built for a thread checker that
    // cannot see those locks.
    QMetaObject::invokeMethod(this, "handleGameEvents", Qt::QueuedConnection);
}

void QtGNUChessControler::send(const QByteArrayList& lines)
{
    m_connection.send(lines);
}

void QtGNUChessControler::sendTurn(const QByteArrayList& lines)
{
    // No lines means no clock lines either. The engine's own time comes first, then the
    // opponent's; colours are 0 and 1, so for m_color 1 the second reading is of side 0.
    if (m_readClock && !lines.isEmpty())
        send(QtEngineDialogue::clockBeforeTurn(m_readClock(m_color), m_readClock(1 - m_color)));
    send(lines);
}

void QtGNUChessControler::receive(const QByteArray& line)
{
    hear(m_dialogue.read(line));
}

void QtGNUChessControler::hear(const QtEngineDialogue::Answer& answer)
{
    using Kind = QtEngineDialogue::Answer::Kind;
    switch (answer.kind) {
    case Kind::Nothing:
        return;
    // "No move" is only news when the game asks: after a mate the loser's
    // engine says so unasked.
    case Kind::Move:
    case Kind::NoMove: {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_answer = answer;
        }
        m_changed.notify_all();
        return;
    }
    case Kind::EngineError:
        fail(answer.reason);
        return;
    case Kind::Evaluation: {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lastEvaluation = answer.evaluation;
        return;
    }
    }
}

void QtGNUChessControler::fail(const QString& reason)
{
    report(reason);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // With no answer stored, getMove() leaves its loop on this flag and then sleeps until
        // stop().
        m_hasFailed = true;
    }
    m_changed.notify_all();
    m_connection.retire();
}

void QtGNUChessControler::report(const QString& reason)
{
    // A stopped game is being torn down: nobody waits for this engine.
    if (isStopped() || m_hasReported.exchange(true))
        return;
    qCWarning(engineLog) << "Engine failed:" << reason;
    if (QThread::currentThread() == thread())
        QMetaObject::invokeMethod(this, [this, reason] { emit engineFailed(reason); }, Qt::QueuedConnection);
    else
        emit engineFailed(reason);
}


#include "QtGNUChessControler.h"

#include "Controlers/QtEngineProcessFactory.h"

#include <QDebug>
#include <QFileInfo>
#include <QMetaObject>
#include <QThread>

#include <cassert>
#include <chrono>
#include <utility>

namespace
{
const QString gnuChessName = QStringLiteral("GNU Chess");

QString tooLongReason(const QString& engineName)
{
    return engineName + QString(" wrote a line longer than %1 bytes.").arg(QtGNUChessControler::maxLineBytes);
}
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
    : m_factory(std::move(pFactory)), m_engineName(engineName), m_dialogue(engineName)
{
}

QtGNUChessControler::~QtGNUChessControler()
{
    retireEngine();
}

bool QtGNUChessControler::isEngineAvailable()
{
    return QFileInfo::exists(QString::fromLatin1(enginePath));
}

void QtGNUChessControler::startEngine()
{
    // Queued, so that the engine's last lines are read before its end is told.
    connect(m_factory.get(), &QtEngineDeviceFactory::ended, this, &QtGNUChessControler::engineEnded,
            Qt::QueuedConnection);
    m_device = m_factory->open();
    connect(m_device.get(), &QIODevice::readyRead, this, &QtGNUChessControler::readLines);
    m_isStarted = true;
}

void QtGNUChessControler::playOnClock(const TimeControl& control, ClockReader readClock)
{
    assert(m_isStarted);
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

QtGNUChessControler::GameMove QtGNUChessControler::getMove()
{
    post([this] {
        const QtEngineDialogue::Ask ask = m_dialogue.askedToMove();
        sendTurn(ask.lines);
        hear(ask.answer);
    });
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto isAnswered = [this] { return isStopped() || m_answer || m_hasFailed; };
    qDebug() << "Strating to wait";
    if (!m_changed.wait_for(lock, std::chrono::milliseconds(m_answerLimit), isAnswered)) {
        lock.unlock();
        report(m_engineName + QString(" has not answered for %1 s.").arg(m_answerLimit / 1000.0));
        lock.lock();
        qDebug() << "Strating to wait";
        m_changed.wait(lock, isAnswered);
    }
    if (m_answer && !isStopped()) {
        const QtEngineDialogue::Answer answer = *m_answer;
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

void QtGNUChessControler::stop()
{
    {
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
    return m_device ? m_device->bytesAvailable() : 0;
}

void QtGNUChessControler::readLines()
{
    qDebug() << "ReadReady";
    while (m_device && m_device->canReadLine()) {
        // Room for one byte too many, whether the limit counts the line end or not.
        const QByteArray line = m_device->readLine(maxLineBytes + 2);
        if (!line.endsWith('\n') || line.size() > maxLineBytes + 1) {
            fail(tooLongReason(m_engineName));
            return;
        }
        receive(line.chopped(1));
    }
    if (m_device && m_device->bytesAvailable() > maxLineBytes)
        fail(tooLongReason(m_engineName));
}

void QtGNUChessControler::engineEnded(const QString& reason)
{
    readLines();
    // Its last line may have no line end.
    if (m_device && m_device->bytesAvailable() > 0)
        receive(m_device->readAll());
    fail(reason);
}

void QtGNUChessControler::handleGameEvents()
{
    std::deque<std::function<void()>> events;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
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
    QMetaObject::invokeMethod(this, &QtGNUChessControler::handleGameEvents, Qt::QueuedConnection);
}

void QtGNUChessControler::send(const QByteArrayList& lines)
{
    for (const QByteArray& text : lines) {
        const QByteArray line = text + '\n';
        qDebug() << "Send to GNUChess : " << line;
        if (m_device && m_device->isWritable())
            m_device->write(line);
        qDebug() << "Sent";
    }
}

void QtGNUChessControler::sendTurn(const QByteArrayList& lines)
{
    if (m_readClock && !lines.isEmpty())
        send(QtEngineDialogue::clockBeforeTurn(m_readClock(m_color), m_readClock(1 - m_color)));
    send(lines);
}

void QtGNUChessControler::receive(const QByteArray& line)
{
    qDebug() << "Read : '" << line << "'";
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
    }
}

void QtGNUChessControler::fail(const QString& reason)
{
    report(reason);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hasFailed = true;
    }
    m_changed.notify_all();
    retireEngine();
}

void QtGNUChessControler::report(const QString& reason)
{
    // A stopped game is being torn down: nobody waits for this engine.
    if (isStopped() || m_hasReported.exchange(true))
        return;
    qDebug() << "Engine failed : " << reason;
    if (QThread::currentThread() == thread())
        QMetaObject::invokeMethod(this, [this, reason] { emit engineFailed(reason); }, Qt::QueuedConnection);
    else
        emit engineFailed(reason);
}

void QtGNUChessControler::retireEngine()
{
    if (!m_device)
        return;
    send(m_dialogue.quit());
    disconnect(m_device.get(), nullptr, this, nullptr);
    m_factory->retire(std::move(m_device));
}

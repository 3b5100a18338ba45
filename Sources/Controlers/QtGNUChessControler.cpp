#include "QtGNUChessControler.h"

#include "Game/MoveText.h"

#include <QDebug>
#include <QFileInfo>
#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <cassert>
#include <chrono>

namespace
{
const QString engineName = QStringLiteral("GNU Chess");
const QByteArray engineErrorTag = "Error (engine):";
const QByteArray noMoveTag = "Error (no move):";
constexpr int passMilliseconds = 3000;
constexpr int startMilliseconds = 30000;
constexpr int writeMilliseconds = 30000;
constexpr int quitMilliseconds = 1000;

// The move text after "My move is:" (GNU Chess itself writes a blank
// before the colon), or false when the line carries no move.
bool findMoveText(const QByteArray& line, QByteArray& moveText)
{
    static const QByteArray marker = "My move is";
    const qsizetype at = line.indexOf(marker);
    if (at < 0)
        return false;
    qsizetype colon = at + marker.size();
    while (colon < line.size() && line[colon] == ' ')
        ++colon;
    if (colon >= line.size() || line[colon] != ':')
        return false;
    moveText = line.mid(colon + 1);
    return true;
}

QString stoppedReason(const QByteArray& errorLine, int exitCode, QProcess::ExitStatus status)
{
    if (!errorLine.isEmpty())
        return engineName + " has stopped: " + QString::fromLocal8Bit(errorLine.mid(engineErrorTag.size())).trimmed();
    if (status == QProcess::CrashExit)
        return engineName + " has stopped: it crashed.";
    return engineName + QString(" has stopped (exit code %1).").arg(exitCode);
}
}

QtGNUChessControler::QtGNUChessControler()
{
    qRegisterMetaType<QProcess::ProcessError>("ProcessError");
}

QtGNUChessControler::~QtGNUChessControler()
{
    m_isQuitting = true;
    if (m_process.state() != QProcess::NotRunning) {
        writeLine("quit\n");
        if (!m_process.waitForFinished(quitMilliseconds)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    // The process object outlives the hand-over members; it must not call
    // back into them while it is destroyed.
    disconnect(&m_process, nullptr, this, nullptr);
}

bool QtGNUChessControler::isEngineAvailable()
{
    return QFileInfo::exists(QString::fromLatin1(enginePath));
}

void QtGNUChessControler::startEngine()
{
    connect(&m_process, &QProcess::errorOccurred, this, &QtGNUChessControler::errorOccured);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &QtGNUChessControler::readOutput);
    connect(&m_process, &QProcess::finished, this, &QtGNUChessControler::processFinished);
    connect(&m_process, &QProcess::stateChanged, this, [this](QProcess::ProcessState state) { m_state = state; });
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(QString::fromLatin1(enginePath), {QStringLiteral("-x")}, QIODevice::ReadWrite);
    m_process.waitForStarted(startMilliseconds);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_isRunning = m_process.state() != QProcess::NotRunning;
    }
    if (m_process.state() == QProcess::NotRunning)
        report(engineName + " could not be started from " + enginePath + ": " + m_process.errorString());
    m_isStarted = true;
}

void QtGNUChessControler::setColor(int color)
{
    assert(m_isStarted);
    Controler<ChessBoard>::setColor(color);
    if (color == 0) {
        sendCommand("white");
        sendCommand("go");
    }
}

void QtGNUChessControler::notify(const GameMove& move)
{
    if (move.m_color == m_color) {
        m_isMoveOffered = false;
        return;
    }
    sendCommand(toText(move));
}

QtGNUChessControler::GameMove QtGNUChessControler::getMove()
{
    if (m_isMoveOffered) {
        report(engineName + " played " + QString::fromLatin1(toText(m_offeredMove)) +
               ", a move the rules refuse; it will not offer another.");
        return giveUp();
    }
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastAnswer = Clock::now();
    while (!isStopped()) {
        qDebug() << "Strating to wait";
        const qint64 silence = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastAnswer).count();
        const qint64 untilLimit = m_answerLimit - silence;
        QByteArray line;
        const bool hasLine = takeLine(line, untilLimit > 0 ? std::min<qint64>(untilLimit, passMilliseconds) : passMilliseconds);
        qDebug() << "State : " << m_state.load();
        if (!hasLine) {
            if (isStopped())
                break;
            if (!isEngineRunning()) {
                report(engineName + " has stopped.");
                return giveUp();
            }
            if (Clock::now() - lastAnswer >= std::chrono::milliseconds(m_answerLimit))
                report(engineName + QString(" has not answered for %1 s.").arg(m_answerLimit / 1000.0));
            continue;
        }
        qDebug() << "Read : '" << line << "'";
        lastAnswer = Clock::now();
        QString failure;
        const GameMove move = readMove(line, failure);
        if (!failure.isEmpty()) {
            report(failure);
            return giveUp();
        }
        if (move.m_isValid) {
            m_isMoveOffered = true;
            m_offeredMove = move;
            return move;
        }
    }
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

void QtGNUChessControler::errorOccured(QProcess::ProcessError error)
{
    qDebug() << "Error occured : " << static_cast<int>(error);
    qDebug() << m_process.errorString();
    if (error == QProcess::FailedToStart)
        report(engineName + " could not be started from " + enginePath + ": " + m_process.errorString());
}

void QtGNUChessControler::readOutput()
{
    const QByteArray data = m_process.readAllStandardOutput();
    if (data.isEmpty())
        return;
    qDebug() << "ReadReady";
    qDebug() << "Read (data) : " << data;
    m_unfinishedLine += data;
    for (qsizetype end = m_unfinishedLine.indexOf('\n'); end >= 0; end = m_unfinishedLine.indexOf('\n')) {
        handOver(m_unfinishedLine.left(end));
        m_unfinishedLine.remove(0, end + 1);
    }
}

void QtGNUChessControler::processFinished(int exitCode, QProcess::ExitStatus status)
{
    readOutput();
    if (!m_unfinishedLine.isEmpty()) {
        handOver(m_unfinishedLine);
        m_unfinishedLine.clear();
    }
    // Reported before the game thread learns of it, which would only know
    // that the engine has stopped, not why.
    if (!m_isQuitting)
        report(stoppedReason(m_engineError, exitCode, status));
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_isRunning = false;
    }
    m_changed.notify_all();
}

void QtGNUChessControler::sendCommand(const QByteArray& text)
{
    const QByteArray line = text + '\n';
    if (QThread::currentThread() == thread()) {
        writeOutbox();
        writeLine(line);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_outbox.push_back(line);
    }
    QMetaObject::invokeMethod(this, "writeOutbox", Qt::QueuedConnection);
}

void QtGNUChessControler::writeOutbox()
{
    std::deque<QByteArray> lines;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        lines.swap(m_outbox);
    }
    for (const QByteArray& line : lines)
        writeLine(line);
}

void QtGNUChessControler::writeLine(const QByteArray& line)
{
    qDebug() << "Send to GNUChess : " << line;
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.write(line);
    m_process.waitForBytesWritten(writeMilliseconds);
    qDebug() << "Sent";
}

void QtGNUChessControler::handOver(const QByteArray& line)
{
    QByteArray text = line;
    text.removeIf([](char c) { return c == '\0'; });
    while (text.endsWith('\r'))
        text.chop(1);
    if (text.startsWith(engineErrorTag))
        m_engineError = text;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(text);
    }
    m_changed.notify_all();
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

bool QtGNUChessControler::takeLine(QByteArray& line, qint64 milliseconds)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait_for(lock, std::chrono::milliseconds(milliseconds),
                       [this] { return isStopped() || !m_lines.empty() || !m_isRunning; });
    if (isStopped() || m_lines.empty())
        return false;
    line = m_lines.front();
    m_lines.pop_front();
    return true;
}

QtGNUChessControler::GameMove QtGNUChessControler::readMove(const QByteArray& line, QString& failure) const
{
    if (line.startsWith(noMoveTag)) {
        failure = engineName + " has no move to play: " + QString::fromLocal8Bit(line.mid(noMoveTag.size())).trimmed();
        return GameMove();
    }
    if (line.startsWith(engineErrorTag)) {
        failure = stoppedReason(line, 1, QProcess::NormalExit);
        return GameMove();
    }
    QByteArray moveText;
    if (!findMoveText(line, moveText))
        return GameMove();
    const GameMove move = parseMove(moveText.toStdString(), m_color);
    if (!move.m_isValid)
        failure = engineName + " sent a move that cannot be read: '" + QString::fromLocal8Bit(moveText.trimmed()) + "'.";
    return move;
}

QtGNUChessControler::GameMove QtGNUChessControler::giveUp()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return isStopped(); });
    return GameMove();
}

bool QtGNUChessControler::isEngineRunning()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_isRunning;
}

QByteArray QtGNUChessControler::toText(const GameMove& move)
{
    return QByteArray::fromStdString(writeMove(move));
}

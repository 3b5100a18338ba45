/*
 * Carries text lines to and from one engine device at a time, and turns whatever goes wrong into
 * one failure signal. Signals of the device and the factory enter through readLines(),
 * engineEnded() and engineNotStarted(); lines leave by tell(), failures by fail(). A listener may
 * call open() or retire() from inside either signal, so code that goes on after tell() first
 * compares its saved session number with m_session.
 */
#include "QtEngineConnection.h"

#include "Controlers/QtEngineLog.h"

#include <QMetaObject>

#include <utility>

QtEngineConnection::QtEngineConnection(std::unique_ptr<QtEngineDeviceFactory> pFactory, QString engineName,
                                       QObject* pParent)
    : QObject(pParent), m_factory(std::move(pFactory)), m_engineName(std::move(engineName))
{
}

QtEngineConnection::~QtEngineConnection()
{
    retire();
}

void QtEngineConnection::open()
{
    // This also drops the factory connections made by the opening before, so neither signal
    // reaches its slot twice.
    retire();
    const quint64 session = ++m_session;
    // Direct: a factory serves one engine after another, and an end told
    // later could fall on the next one.
    connect(m_factory.get(), &QtEngineDeviceFactory::ended, this, &QtEngineConnection::engineEnded);
    connect(m_factory.get(), &QtEngineDeviceFactory::notStarted, this, &QtEngineConnection::engineNotStarted);
    m_isOpening = true;
    m_device = m_factory->open();
    m_isOpening = false;
    connect(m_device.get(), &QIODevice::readyRead, this, &QtEngineConnection::readLines);
    if (m_failureWhileOpening) {
        const Failure failure = *std::exchange(m_failureWhileOpening, std::nullopt);
        // Queued, so the caller has returned from open() before it hears failed(). If the engine
        // was retired or replaced by then, isSession() drops the failure.
        QMetaObject::invokeMethod(
            this,
            [this, session, failure] {
                if (isSession(session))
                    fail(failure);
            },
            Qt::QueuedConnection);
    }
}

void QtEngineConnection::send(const QByteArrayList& lines)
{
    for (const QByteArray& text : lines) {
        const QByteArray line = text + '\n';
        qCDebug(engineLog) << "Send to GNUChess : " << line;
        // Without a writable device the line is logged and dropped.
        if (m_device && m_device->isWritable())
            m_device->write(line);
        qCDebug(engineLog) << "Sent";
    }
}

void QtEngineConnection::retire()
{
    if (!m_device)
        return;
    send({"quit"});
    // Disconnected before the hand-over, so the end that "quit" brings about is not told as a
    // failure. The move leaves m_device null, which makes a second retire() do nothing.
    disconnect(m_device.get(), nullptr, this, nullptr);
    disconnect(m_factory.get(), nullptr, this, nullptr);
    m_factory->retire(std::move(m_device));
}

qint64 QtEngineConnection::bufferedBytes() const
{
    return m_device ? m_device->bytesAvailable() : 0;
}

void QtEngineConnection::readLines()
{
    qCDebug(engineLog) << "ReadReady";
    const Failure tooLong{Failure::Kind::LineTooLong,
                          tr("%1 wrote a line longer than %2 bytes.").arg(m_engineName).arg(maxLineBytes),
                          {}};
    const quint64 session = m_session;
    // Checked again before each line: whoever heard the last one may have retired the device, and
    // m_device would be null.
    while (isSession(session) && m_device->canReadLine()) {
        // Room for one byte too many, whether the limit counts the line end or not.
        const QByteArray line = m_device->readLine(maxLineBytes + 2);
        // With the limit at 4096, 4096 bytes and LF make 4097 and pass; one byte more makes 4098
        // and fails. A CR counts as a byte of the line.
        if (!line.endsWith('\n') || line.size() > maxLineBytes + 1) {
            fail(tooLong);
            return;
        }
        tell(line.chopped(line.endsWith("\r\n") ? 2 : 1));
    }
    // An unfinished line already past the limit fails now, without waiting for its end.
    if (isSession(session) && m_device->bytesAvailable() > maxLineBytes)
        fail(tooLong);
}

void QtEngineConnection::engineEnded(const QString& reason)
{
    if (m_isOpening) {
        m_failureWhileOpening = Failure{Failure::Kind::Ended, reason, {}};
        return;
    }
    // Output still buffered is told before the end. If a listener retires the engine meanwhile, or
    // readLines() fails it, the session check keeps a second failure from being told.
    const quint64 session = m_session;
    readLines();
    // Its last line may have no line end.
    if (isSession(session) && m_device->bytesAvailable() > 0)
        tell(m_device->readAll());
    if (isSession(session))
        fail({Failure::Kind::Ended, reason, {}});
}

void QtEngineConnection::engineNotStarted(const QString& reason, const QString& error)
{
    const Failure failure{Failure::Kind::NotStarted, reason, error};
    if (m_isOpening)
        m_failureWhileOpening = failure;
    else if (m_device)
        fail(failure);
}

void QtEngineConnection::tell(const QByteArray& line)
{
    qCDebug(engineLog) << "Read:" << line;
    emit lineRead(line);
}

void QtEngineConnection::fail(const Failure& failure)
{
    // Retired first, so a listener can call open() from its slot.
    retire();
    emit failed(failure);
}

#pragma once

#include "Controlers/QtEngineDeviceFactory.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QIODevice>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// One engine at a time behind a device from a factory, spoken to in lines.
// Its output is read in lines of at most maxLineBytes, each told as it is
// read; the first failure of an engine (it could not start, it ended, it
// wrote a longer line) retires it and is told once, after its last line.
// Nothing here waits. Belongs to one thread, with its device.
class QtEngineConnection : public QObject
{
    Q_OBJECT

public:
    // No line of a dialogue with an engine comes near this: an engine that writes one is broken.
    static constexpr qint64 maxLineBytes = 4096;

    struct Failure
    {
        enum class Kind { NotStarted, Ended, LineTooLong };

        Kind kind = Kind::Ended;
        // In the person's words.
        QString reason;
        // Why an engine could not start, in the system's words, when the factory tells it.
        QString error;
    };

    // engineName: the engine's, in what the person is told.
    QtEngineConnection(std::unique_ptr<QtEngineDeviceFactory> pFactory, QString engineName,
                       QObject* pParent = nullptr);
    // Retires the engine, if there is one.
    ~QtEngineConnection() override;

    // Starts an engine, retiring the one before if any. Returns at once: a
    // failure to start is told later.
    void open();
    bool isOpen() const { return m_device != nullptr; }
    // Lines without their line end; what is sent before the engine is ready waits for it.
    void send(const QByteArrayList& lines);
    // Sends "quit" and hands the engine back to the factory, which ends it
    // without anyone waiting; nothing more is heard of it.
    void retire();

    // The engine's output waiting to be read, never more than an unfinished line.
    qint64 bufferedBytes() const;

signals:
    // A line of the engine's, without its line end (LF or CR LF).
    void lineRead(const QByteArray& line);
    // The engine is already retired.
    void failed(const QtEngineConnection::Failure& failure);

private:
    void readLines();
    void engineEnded(const QString& reason);
    void engineNotStarted(const QString& reason, const QString& error);
    // Each opening starts a new session: a line or failure of an engine
    // retired meanwhile, even by whoever heard the line before, is not told.
    bool isSession(quint64 session) const { return m_device && m_session == session; }
    void tell(const QByteArray& line);
    void fail(const Failure& failure);

    std::unique_ptr<QtEngineDeviceFactory> m_factory;
    const QString m_engineName;
    std::unique_ptr<QIODevice> m_device;
    quint64 m_session = 0;
    // A factory may tell that the engine could not start before open()
    // returns: it is told once the caller has had the device.
    bool m_isOpening = false;
    std::optional<Failure> m_failureWhileOpening;
};

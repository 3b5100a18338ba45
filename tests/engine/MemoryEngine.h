#pragma once

#include "Controlers/QtEngineDeviceFactory.h"

#include <QByteArray>
#include <QIODevice>
#include <QStringList>

#include <memory>

// What the engine's end of a memory device received, and whether the player
// gave the device back; kept by the test beyond the controler's life.
struct MemoryEngineLog
{
    QByteArray received;
    int retired = 0;
};

// The lines as an engine in memory receives them, each with its line end.
inline QByteArray linesOf(const QStringList& lines)
{
    return lines.isEmpty() ? QByteArray() : (lines.join('\n') + '\n').toLatin1();
}

// An engine in memory: the test writes what it says, the player's lines
// land in the log. No process, no thread, nothing arrives unless said.
class MemoryEngine : public QIODevice
{
public:
    explicit MemoryEngine(MemoryEngineLog& log);

    // Arrives at once, as one piece.
    void say(const QByteArray& bytes);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    bool canReadLine() const override;

protected:
    qint64 readData(char* pData, qint64 maxSize) override;
    qint64 writeData(const char* pData, qint64 size) override;

private:
    MemoryEngineLog& m_log;
    QByteArray m_said;
};

// Makes one MemoryEngine and keeps it when it is given back.
class MemoryEngineFactory : public QtEngineDeviceFactory
{
public:
    explicit MemoryEngineFactory(MemoryEngineLog& log) : m_log(log) {}

    std::unique_ptr<QIODevice> open() override;
    void retire(std::unique_ptr<QIODevice> pDevice) override;

    // Once opened; still there once retired, no longer heard.
    MemoryEngine& engine() const { return *m_pEngine; }
    // As a process that could not start or has ended.
    void end(const QString& reason) { emit ended(reason); }

private:
    MemoryEngineLog& m_log;
    MemoryEngine* m_pEngine = nullptr;
    std::unique_ptr<QIODevice> m_retired;
};

/*
 * An engine without a process: say() stores bytes and signals them, and the reader takes them out
 * through readData(), while its own writes go straight to the log. The factory hands out the
 * device but keeps a plain pointer to it, so a test can still speak through it after it is
 * retired.
 */
#include "MemoryEngine.h"

#include <algorithm>
#include <cstring>

MemoryEngine::MemoryEngine(MemoryEngineLog& log) : m_log(log)
{
    // Unbuffered, so unread bytes stay in m_said and are not moved ahead into QIODevice's own
    // buffer.
    open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void MemoryEngine::say(const QByteArray& bytes)
{
    m_said += bytes;
    emit readyRead();
}

qint64 MemoryEngine::bytesAvailable() const
{
    return m_said.size() + QIODevice::bytesAvailable();
}

bool MemoryEngine::canReadLine() const
{
    return m_said.contains('\n') || QIODevice::canReadLine();
}

qint64 MemoryEngine::readData(char* pData, qint64 maxSize)
{
    const qint64 count = std::min<qint64>(maxSize, m_said.size());
    std::memcpy(pData, m_said.constData(), static_cast<size_t>(count));
    m_said.remove(0, count);
    return count;
}

qint64 MemoryEngine::writeData(const char* pData, qint64 size)
{
    m_log.received.append(pData, size);
    return size;
}

std::unique_ptr<QIODevice> MemoryEngineFactory::open()
{
    auto engine = std::make_unique<MemoryEngine>(m_log);
    m_pEngine = engine.get();
    return engine;
}

void MemoryEngineFactory::retire(std::unique_ptr<QIODevice> pDevice)
{
    ++m_log.retired;
    // Taking ownership here keeps m_pEngine valid after the player has let go.
    m_retired = std::move(pDevice);
}

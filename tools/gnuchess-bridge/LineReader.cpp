/*
 * Gathers raw bytes from a descriptor in one buffer and cuts finished lines off its front. After
 * each fill() the owner calls takeLine() until it returns nothing, since one chunk can hold
 * several lines or none. An overlong line is dropped in fill() while unfinished or in takeLine()
 * once finished, and both feed the same counter.
 */
#include "LineReader.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

LineReader::LineReader(int fd) : m_fd(fd) {}

void LineReader::reset(int fd)
{
    m_fd = fd;
    m_buffer.clear();
    m_atEnd = false;
    m_isDroppingLine = false;
    m_overlongLines = 0;
}

bool LineReader::fill()
{
    if (m_atEnd || m_fd < 0) {
        m_atEnd = true;
        return false;
    }
    char chunk[kChunkBytes];
    ssize_t count;
    // A signal can interrupt read() before data arrives; that is not the end of the input.
    do {
        count = ::read(m_fd, chunk, sizeof chunk);
    } while (count < 0 && errno == EINTR);
    if (count <= 0) {
        // A read error on a pipe means the other side is gone: same as the end.
        m_atEnd = true;
        return false;
    }
    std::size_t kept = 0;
    if (m_isDroppingLine) {
        const char* end = static_cast<const char*>(std::memchr(chunk, '\n', static_cast<std::size_t>(count)));
        if (!end)
            return true;
        m_isDroppingLine = false;
        // With the line's end at index 9, kept is 10: the next line starts there.
        kept = static_cast<std::size_t>(end - chunk) + 1;
    }
    m_buffer.append(chunk + kept, static_cast<std::size_t>(count) - kept);
    dropOverlongTail();
    return true;
}

std::optional<std::string> LineReader::takeLine()
{
    while (true) {
        const std::size_t end = m_buffer.find('\n');
        std::string line;
        if (end != std::string::npos) {
            line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
        } else if (m_atEnd && !m_buffer.empty()) {
            line.swap(m_buffer);
        } else {
            return std::nullopt;
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Ended within the chunk that made it too long, so never caught unfinished.
        if (line.size() > kMaxLineBytes) {
            ++m_overlongLines;
            continue;
        }
        return line;
    }
}

bool LineReader::takeOverlongLine()
{
    if (m_overlongLines == 0)
        return false;
    --m_overlongLines;
    return true;
}

void LineReader::dropOverlongTail()
{
    const std::size_t lastEnd = m_buffer.rfind('\n');
    // For "ab\ncd" the tail starts at 3, so finished lines neither count towards the limit nor get
    // erased.
    const std::size_t tailStart = lastEnd == std::string::npos ? 0 : lastEnd + 1;
    if (m_buffer.size() - tailStart <= kMaxLineBytes)
        return;
    m_buffer.erase(tailStart);
    m_isDroppingLine = true;
    ++m_overlongLines;
}

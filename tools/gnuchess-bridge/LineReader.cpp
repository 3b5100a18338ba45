#include "LineReader.h"

#include <cerrno>
#include <unistd.h>

LineReader::LineReader(int fd) : m_fd(fd) {}

void LineReader::reset(int fd)
{
    m_fd = fd;
    m_buffer.clear();
    m_atEnd = false;
}

bool LineReader::fill()
{
    if (m_atEnd || m_fd < 0) {
        m_atEnd = true;
        return false;
    }
    char chunk[4096];
    ssize_t count;
    do {
        count = ::read(m_fd, chunk, sizeof chunk);
    } while (count < 0 && errno == EINTR);
    if (count <= 0) {
        // A read error on a pipe means the other side is gone: same as the end.
        m_atEnd = true;
        return false;
    }
    m_buffer.append(chunk, static_cast<std::size_t>(count));
    return true;
}

std::optional<std::string> LineReader::takeLine()
{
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
    return line;
}

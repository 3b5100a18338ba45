#pragma once

#include <optional>
#include <string>

// Splits what arrives on a file descriptor into lines. It never blocks on its
// own: the owner polls the descriptor and calls fill() when it is readable, so
// one poll() can watch several readers at once.
class LineReader
{
public:
    explicit LineReader(int fd = -1);

    int fd() const { return m_fd; }
    void reset(int fd);

    // Reads once from the descriptor. Returns false when it reached the end.
    bool fill();
    bool atEnd() const { return m_atEnd; }

    // The next complete line without its "\n" or "\r\n"; at the end of input
    // an unterminated last line counts as complete.
    std::optional<std::string> takeLine();

private:
    int m_fd;
    std::string m_buffer;
    bool m_atEnd = false;
};

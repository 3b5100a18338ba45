#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Splits what arrives on a file descriptor into lines. It never blocks on its
// own: the owner polls the descriptor and calls fill() when it is readable, so
// one poll() can watch several readers at once.
//
// A line longer than kMaxLineBytes is no line of this dialogue: it is dropped
// as it arrives, so that a writer that never ends its line cannot grow our
// memory, and counted for takeOverlongLine().
class LineReader
{
public:
    static constexpr std::size_t kMaxLineBytes = 4096;
    // The most one fill() takes in.
    static constexpr std::size_t kChunkBytes = 4096;

    explicit LineReader(int fd = -1);

    int fd() const { return m_fd; }
    void reset(int fd);

    // Reads once from the descriptor. Returns false when it reached the end.
    bool fill();
    bool atEnd() const { return m_atEnd; }

    // The next complete line without its "\n" or "\r\n"; at the end of input
    // an unterminated last line counts as complete.
    std::optional<std::string> takeLine();
    // True once for each line dropped for its length.
    bool takeOverlongLine();

    // What is held: lines not taken yet and the unfinished one.
    std::size_t bufferedBytes() const { return m_buffer.size(); }

private:
    void dropOverlongTail();

    int m_fd;
    std::string m_buffer;
    bool m_atEnd = false;
    // The unfinished line was too long: what arrives up to its end is dropped.
    bool m_isDroppingLine = false;
    int m_overlongLines = 0;
};

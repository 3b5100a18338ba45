#include "HistorySaver.h"

#include "MoveText.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The side that moves first and its opponent.
constexpr int firstSide = 0;
constexpr int secondSide = 1;

std::string describeFile(const std::string& path, const std::string& reason)
{
    return path + ": " + reason;
}

std::string systemReason(int error)
{
    return std::generic_category().message(error);
}

// Closes the descriptor it holds on every way out.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    // Closing can be the first report of a failed write, so it is checked.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// The whole file, or an error when it cannot be read or is larger than a
// saved game can be. Never reads more than one byte past the limit.
bool readBounded(const std::string& path, std::string& content, std::string& error)
{
    // Non-blocking, so that a pipe without writer cannot hold the open.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file.isOpen()) {
        error = describeFile(path, "cannot be opened (" + systemReason(errno) + ")");
        return false;
    }
    struct stat status;
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        error = describeFile(path, "is not a saved game file");
        return false;
    }
    const std::string tooLarge = "is larger than " + std::to_string(HistorySaver::maxFileSize)
                               + " bytes, which no saved game is";
    if (static_cast<unsigned long long>(status.st_size) > HistorySaver::maxFileSize) {
        error = describeFile(path, tooLarge);
        return false;
    }
    content.assign(HistorySaver::maxFileSize + 1, '\0');
    std::size_t size = 0;
    while (size < content.size()) {
        const ssize_t count = ::read(file.get(), &content[size], content.size() - size);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            error = describeFile(path, "cannot be read (" + systemReason(errno) + ")");
            return false;
        }
        if (count == 0)
            break;
        size += static_cast<std::size_t>(count);
    }
    if (size > HistorySaver::maxFileSize) {
        error = describeFile(path, tooLarge);
        return false;
    }
    content.resize(size);
    return true;
}

// Splits a text into words at any white space, as the stream operator of
// the standard library does, counting the lines. Stops at a word too long
// to be a move, so that no such word is ever copied.
class WordReader
{
public:
    explicit WordReader(const std::string& text) : m_text(text) {}

    // False at the end of the text or at a word that is too long.
    bool next(std::string& word, unsigned& line)
    {
        while (m_at < m_text.size() && isSpace(m_text[m_at])) {
            if (m_text[m_at] == '\n')
                ++m_line;
            ++m_at;
        }
        const std::size_t start = m_at;
        while (m_at < m_text.size() && !isSpace(m_text[m_at]))
            ++m_at;
        if (m_at - start > HistorySaver::maxWordSize) {
            m_isTooLong = true;
            return false;
        }
        word.assign(m_text, start, m_at - start);
        line = m_line;
        return !word.empty();
    }

    bool isTooLong() const { return m_isTooLong; }
    unsigned getLine() const { return m_line; }

private:
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

    const std::string& m_text;
    std::size_t m_at = 0;
    unsigned m_line = 1;
    bool m_isTooLong = false;
};

bool writeAll(int fd, const std::string& data)
{
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t count = ::write(fd, data.data() + written, data.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += static_cast<std::size_t>(count);
    }
    return true;
}

std::string toText(const History& history)
{
    std::ostringstream text;
    for (unsigned i = 0; i < history.size(); ++i)
        text << history.get(i).first << " - " << history.get(i).second << '\n';
    if (history.hasWaitingMove())
        text << history.getWaitingMove();
    return text.str();
}

// A new hidden file beside the target: renaming within one folder is
// atomic, and the name cannot clash with a saved game or another save. It
// keeps only the start of the target's name, so that a target named up to
// the file system's limit has a temporary within it too.
int createTemporary(const std::filesystem::path& target, std::string& temporaryPath)
{
    constexpr std::size_t keptBytes = 64;
    static std::atomic<unsigned> counter{0};
    const std::string start = target.filename().string().substr(0, keptBytes);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = "." + start + ".saving-" + std::to_string(::getpid()) + "-"
                               + std::to_string(counter++);
        temporaryPath = (target.parent_path() / name).string();
        const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Makes the rename itself survive a crash of the machine. Some file systems
// cannot sync a folder; the file is in place all the same, so that is no error.
void syncFolder(const std::filesystem::path& target)
{
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.isOpen())
        ::fsync(directory.get());
}
}

bool HistorySaver::save(const std::string& path, const History& history, std::string& error) const
{
    return saveText(path, toText(history), error);
}

bool HistorySaver::saveText(const std::string& path, const std::string& text, std::string& error)
{
    const std::filesystem::path target(path);
    std::string temporaryPath;
    FileDescriptor file(createTemporary(target, temporaryPath));
    if (!file.isOpen()) {
        error = describeFile(path, "cannot be saved (" + systemReason(errno) + ")");
        return false;
    }
    // A file being replaced keeps who may read it.
    struct stat status;
    if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        ::fchmod(file.get(), status.st_mode & 07777);

    const bool isWritten = writeAll(file.get(), text) && ::fsync(file.get()) == 0 && file.close()
                        && ::rename(temporaryPath.c_str(), path.c_str()) == 0;
    if (!isWritten) {
        const int reason = errno;
        ::unlink(temporaryPath.c_str());
        error = describeFile(path, "cannot be saved (" + systemReason(reason) + ")");
        return false;
    }
    syncFolder(target);
    return true;
}

std::vector<SavedMove> HistorySaver::load(const std::string& path, std::string& error) const
{
    std::string content;
    if (!readBounded(path, content, error))
        return {};
    WordReader reader(content);
    std::vector<SavedMove> moves;
    SavedMove white;
    while (reader.next(white.m_word, white.m_line)) {
        // The middle word only separates the moves; any word will do.
        std::string separator;
        unsigned separatorLine = 0;
        SavedMove black;
        const bool hasSeparator = reader.next(separator, separatorLine);
        const bool hasReply = hasSeparator && reader.next(black.m_word, black.m_line);
        if (reader.isTooLong())
            break;
        white.m_move = parseMove(white.m_word, firstSide);
        if (hasReply)
            black.m_move = parseMove(black.m_word, secondSide);
        const SavedMove* pBad = nullptr;
        std::string reason = " is not a move";
        if (!white.m_move.m_isValid) {
            pBad = &white;
        } else if (hasSeparator && !hasReply) {
            pBad = &white;
            reason = " has no reply from Black";
        } else if (hasReply && !black.m_move.m_isValid) {
            pBad = &black;
        }
        if (pBad) {
            std::cout << "Invalid move in history" << std::endl;
            error = describeLine(path, pBad->m_line, quote(pBad->m_word) + reason);
            return {};
        }
        moves.push_back(white);
        if (!hasReply)
            break;
        moves.push_back(black);
    }
    if (reader.isTooLong()) {
        error = describeLine(path, reader.getLine(),
                             "a word longer than " + std::to_string(maxWordSize) + " characters is not a move");
        return {};
    }
    return moves;
}

std::string HistorySaver::describeLine(const std::string& path, unsigned line, const std::string& reason)
{
    return path + ", line " + std::to_string(line) + ": " + reason;
}

std::string HistorySaver::quote(const std::string& word)
{
    std::string quoted = "'";
    for (unsigned char c : word) {
        if (c >= 0x20 && c < 0x7f) {
            quoted += static_cast<char>(c);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            quoted += escaped;
        }
    }
    return quoted + "'";
}

#include "BridgeProcess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

std::vector<std::string> environmentWith(const BridgeProcess::Environment& changes)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string current(*entry);
        if (changes.count(current.substr(0, current.find('='))) == 0)
            result.push_back(current);
    }
    for (const auto& [name, value] : changes) {
        if (value)
            result.push_back(name + "=" + *value);
    }
    return result;
}

int exitCodeOf(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

BridgeProcess::BridgeProcess(const Environment& changes)
{
    // Writing to a bridge that has exited must fail the test, not kill it.
    std::signal(SIGPIPE, SIG_IGN);
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);

    std::vector<std::string> environment = environmentWith(changes);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = GNUCHESS_BRIDGE_PATH;
    std::string option = "-x";
    char* argv[] = {program.data(), option.data(), nullptr};

    int toBridge[2], fromBridge[2];
    if (::pipe2(toBridge, O_CLOEXEC) != 0 || ::pipe2(fromBridge, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    m_pid = ::fork();
    if (m_pid == 0) {
        ::dup2(toBridge[0], STDIN_FILENO);
        ::dup2(fromBridge[1], STDOUT_FILENO);
        ::signal(SIGPIPE, SIG_DFL);
        ::execve(argv[0], argv, envp.data());
        ::_exit(127);
    }
    ::close(toBridge[0]);
    ::close(fromBridge[1]);
    m_input = toBridge[1];
    m_output = fromBridge[0];
}

BridgeProcess::~BridgeProcess()
{
    if (!m_exitCode && m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        waitForExit(5s);
    }
    if (m_input >= 0)
        ::close(m_input);
    if (m_output >= 0)
        ::close(m_output);
}

void BridgeProcess::send(const std::string& line)
{
    const std::string text = line + "\n";
    ASSERT_EQ(::write(m_input, text.data(), text.size()), static_cast<ssize_t>(text.size()))
        << "the bridge no longer reads its input; sending \"" << line << "\"";
}

void BridgeProcess::closeInput()
{
    if (m_input >= 0)
        ::close(m_input);
    m_input = -1;
}

std::optional<std::string> BridgeProcess::readLine(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        const std::size_t end = m_buffer.find('\n');
        if (end != std::string::npos) {
            std::string line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd watched{m_output, POLLIN, 0};
        if (::poll(&watched, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char chunk[1024];
        const ssize_t count = ::read(m_output, chunk, sizeof chunk);
        if (count <= 0)
            return std::nullopt;
        m_buffer.append(chunk, static_cast<std::size_t>(count));
    }
}

std::string BridgeProcess::readMove(std::chrono::milliseconds timeout)
{
    const std::string prefix = "My move is: ";
    const std::optional<std::string> line = readLine(timeout);
    if (!line) {
        ADD_FAILURE() << "no line from the bridge within " << timeout.count() << " ms";
        return {};
    }
    if (line->compare(0, prefix.size(), prefix) != 0) {
        ADD_FAILURE() << "expected a move, got: " << *line;
        return {};
    }
    return line->substr(prefix.size());
}

std::optional<int> BridgeProcess::waitForExit(std::chrono::milliseconds timeout)
{
    if (m_exitCode)
        return m_exitCode;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_exitCode = exitCodeOf(status);
            return m_exitCode;
        }
        std::this_thread::sleep_for(2ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

void BridgeProcess::kill(int signal)
{
    ::kill(m_pid, signal);
}

std::vector<pid_t> childrenOf(pid_t parentPid)
{
    std::vector<pid_t> result;
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return result;
    while (dirent* entry = ::readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        if (pid <= 0)
            continue;
        std::ifstream statFile("/proc/" + std::string(entry->d_name) + "/stat");
        std::string stat;
        std::getline(statFile, stat);
        // "pid (name) state ppid ...": the name may hold blanks and parentheses.
        const std::size_t nameEnd = stat.rfind(')');
        if (nameEnd == std::string::npos || nameEnd + 4 >= stat.size())
            continue;
        const pid_t parent = static_cast<pid_t>(std::atoi(stat.c_str() + nameEnd + 4));
        if (parent == parentPid)
            result.push_back(pid);
    }
    ::closedir(proc);
    return result;
}

std::vector<pid_t> BridgeProcess::children() const
{
    return childrenOf(m_pid);
}

bool processExists(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

bool waitForAdoptedChild(pid_t pid, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        int status = 0;
        const pid_t reaped = ::waitpid(pid, &status, WNOHANG);
        if (reaped == pid || (reaped < 0 && errno == ECHILD && !processExists(pid)))
            return true;
        std::this_thread::sleep_for(5ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

bool noChildLeft()
{
    const std::vector<pid_t> left = childrenOf(::getpid());
    // A failed check must not leave a running engine to the next test, or
    // hold ctest's output pipe open.
    for (const pid_t pid : left) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    return left.empty();
}

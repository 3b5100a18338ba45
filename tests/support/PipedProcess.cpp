/*
 * Runs a program with its standard input and output tied to pipes, and tracks processes through
 * waitpid and /proc. The constructor forks the child; send writes lines to it, and readLine cuts
 * what comes back into lines through a buffer kept between calls. waitForExit reaps the child and
 * stores its exit code, which tells the destructor whether there is still something to kill. The
 * free functions look after processes the child leaves behind.
 */
#include "PipedProcess.h"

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

std::vector<std::string> environmentWith(const PipedProcess::Environment& changes)
{
    std::vector<std::string> result;
    // A variable named in the changes is left out here and added below only if it has a value, so
    // no name appears twice.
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
    // A child killed by SIGKILL, signal 9, gives 137, as a shell would report it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

PipedProcess::PipedProcess(const std::vector<std::string>& command, const Environment& changes)
{
    // Writing to a child that has exited must fail the test, not kill it.
    std::signal(SIGPIPE, SIG_IGN);
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);

    // Built before the fork, so that the child has only system calls left to make. The pointer
    // arrays point into these strings, which must stay unchanged until execve; each array ends
    // with a null pointer.
    std::vector<std::string> environment = environmentWith(changes);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<std::string> arguments = command;
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Close-on-exec keeps these four descriptors out of the new program; the copies dup2 makes do
    // not carry the flag. Otherwise the child would hold the writing end of its own input and
    // never see it end after closeInput.
    int toChild[2], fromChild[2];
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    m_pid = ::fork();
    // An ignored signal stays ignored across execve, so the child puts SIGPIPE back to its default
    // first. If the program cannot be started, the child exits with 127, which waitForExit then
    // reports.
    if (m_pid == 0) {
        ::dup2(toChild[0], STDIN_FILENO);
        ::dup2(fromChild[1], STDOUT_FILENO);
        ::signal(SIGPIPE, SIG_DFL);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    m_input = toChild[1];
    m_output = fromChild[0];
}

PipedProcess::~PipedProcess()
{
    // Once the child is reaped its id may belong to another process, so a stored exit code rules
    // out the kill. A pid of -1 would signal every process we may signal.
    if (!m_exitCode && m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        waitForExit(5s);
    }
    if (m_input >= 0)
        ::close(m_input);
    if (m_output >= 0)
        ::close(m_output);
}

bool PipedProcess::send(const std::string& line)
{
    const std::string text = line + "\n";
    return ::write(m_input, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

void PipedProcess::closeInput()
{
    if (m_input >= 0)
        ::close(m_input);
    m_input = -1;
}

std::optional<std::string> PipedProcess::readLine(std::chrono::milliseconds timeout)
{
    // Fixed once, so output that trickles in without a newline cannot stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        // One read may bring several lines; those already buffered are returned without touching
        // the pipe.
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
        // At the end of output, text without a final newline stays in the buffer and is not
        // returned.
        if (count <= 0)
            return std::nullopt;
        m_buffer.append(chunk, static_cast<std::size_t>(count));
    }
}

std::optional<int> PipedProcess::waitForExit(std::chrono::milliseconds timeout)
{
    // A child can be reaped only once, so later calls answer from the stored code.
    if (m_exitCode)
        return m_exitCode;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The check comes before the clock, so even a zero timeout looks once.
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

void PipedProcess::kill(int signal)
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
        // Names in /proc that are not numbers, such as "self", become 0 and are skipped.
        const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        if (pid <= 0)
            continue;
        std::ifstream statFile("/proc/" + std::string(entry->d_name) + "/stat");
        std::string stat;
        std::getline(statFile, stat);
        // "pid (name) state ppid ...": the name may hold blanks and parentheses.
        const std::size_t nameEnd = stat.rfind(')');
        // The parent's id starts four characters after the last parenthesis: in "12 (a) S 7" that
        // is at 5, and the 7 is at 9.
        if (nameEnd == std::string::npos || nameEnd + 4 >= stat.size())
            continue;
        const pid_t parent = static_cast<pid_t>(std::atoi(stat.c_str() + nameEnd + 4));
        if (parent == parentPid)
            result.push_back(pid);
    }
    ::closedir(proc);
    return result;
}

std::vector<pid_t> PipedProcess::children() const
{
    return childrenOf(m_pid);
}

bool processExists(pid_t pid)
{
    // Signal 0 only tests for the process; an error other than ESRCH, such as EPERM, means that it
    // is there.
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

bool waitForAdoptedChild(pid_t pid, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        int status = 0;
        const pid_t reaped = ::waitpid(pid, &status, WNOHANG);
        // ECHILD means the process is not our child: it may not have been adopted yet, so the wait
        // goes on unless it is gone altogether.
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

#include "ChildProcess.h"

#include "EngineFailure.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

std::string nameOf(const std::string& setting)
{
    return setting.substr(0, setting.find('='));
}

std::vector<std::string> mergedEnvironment(const std::vector<std::string>& settings)
{
    std::vector<std::string> result;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string current(*entry);
        bool replaced = false;
        for (const std::string& setting : settings)
            replaced = replaced || nameOf(setting) == nameOf(current);
        if (!replaced)
            result.push_back(current);
    }
    result.insert(result.end(), settings.begin(), settings.end());
    return result;
}

std::vector<char*> pointersTo(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

void closeIfOpen(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Only async-signal-safe calls from here on: the child of a fork may not
// allocate. Reports the reason for failing to the parent through statusPipe.
[[noreturn]] void becomeChild(pid_t parent, int inputPipe, int outputPipe, int statusPipe,
                              int openLimit, char** argv, char** envp)
{
    // The engine must not outlive us, even if we are killed with SIGKILL.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) // we died before prctl() took effect
        ::_exit(127);
    // A process group of its own: when the program that started us ends and
    // leaves our group without a parent in the session, the kernel hangs up
    // the group's stopped processes, and a child paused between lines is one.
    // Signals for our group (a terminal's Ctrl-C) end us, and we end it.
    ::setpgid(0, 0);

    // The status pipe moves to descriptor 3 (still closing on exec) so that
    // everything above it can go: descriptors our own parent let us inherit
    // must not be held open by the engine.
    if (::dup2(inputPipe, STDIN_FILENO) < 0 || ::dup2(outputPipe, STDOUT_FILENO) < 0
        || (statusPipe != 3 && ::dup2(statusPipe, 3) < 0)) {
        const int error = errno;
        (void)!::write(statusPipe, &error, sizeof error);
        ::_exit(127);
    }
    statusPipe = 3;
    ::fcntl(statusPipe, F_SETFD, FD_CLOEXEC);
    if (::close_range(4, ~0U, 0) != 0) {
        for (int fd = 4; fd < openLimit; ++fd)
            ::close(fd);
    }

    // We ignore SIGPIPE, and an ignored signal stays ignored across exec();
    // the engine should get the usual behaviour.
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    ::sigaction(SIGPIPE, &defaultAction, nullptr);

    // GNU Chess 6 crashes as it quits; no core file must land in the game's folder.
    struct rlimit noCore {};
    ::setrlimit(RLIMIT_CORE, &noCore);

    ::execve(argv[0], argv, envp);
    const int error = errno;
    (void)!::write(statusPipe, &error, sizeof error);
    ::_exit(127);
}

} // namespace

ChildProcess::~ChildProcess()
{
    finish(std::chrono::milliseconds(0));
}

void ChildProcess::start(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environmentSettings)
{
    // Everything the child needs is built before fork(): afterwards it may not allocate.
    std::vector<std::string> argumentStrings{program};
    argumentStrings.insert(argumentStrings.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environmentStrings = mergedEnvironment(environmentSettings);
    std::vector<char*> argv = pointersTo(argumentStrings);
    std::vector<char*> envp = pointersTo(environmentStrings);

    // All three pipes close on exec(), so the child keeps only the ends dup2()
    // puts on its stdin and stdout, and a successful exec() closes the status
    // pipe: reading end of file there means the program runs.
    int toChild[2], fromChild[2], status[2];
    if (::pipe2(toChild, O_CLOEXEC) != 0)
        throw EngineFailure(std::string("cannot create a pipe: ") + std::strerror(errno));
    if (::pipe2(fromChild, O_CLOEXEC) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        throw EngineFailure(std::string("cannot create a pipe: ") + std::strerror(errno));
    }
    if (::pipe2(status, O_CLOEXEC) != 0) {
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
            ::close(fd);
        throw EngineFailure(std::string("cannot create a pipe: ") + std::strerror(errno));
    }

    const int openLimit = static_cast<int>(::sysconf(_SC_OPEN_MAX));
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0)
        becomeChild(parent, toChild[0], fromChild[1], status[1], openLimit, argv.data(), envp.data());

    const int forkError = errno;
    ::close(toChild[0]);
    ::close(fromChild[1]);
    ::close(status[1]);
    if (pid < 0) {
        ::close(toChild[1]);
        ::close(fromChild[0]);
        ::close(status[0]);
        throw EngineFailure(std::string("cannot start a process: ") + std::strerror(forkError));
    }

    int execError = 0;
    ssize_t count;
    do {
        count = ::read(status[0], &execError, sizeof execError);
    } while (count < 0 && errno == EINTR);
    ::close(status[0]);

    m_pid = pid;
    m_howItEnded.clear();
    m_input = toChild[1];
    m_output.reset(fromChild[0]);
    if (count > 0) {
        finish(std::chrono::milliseconds(0));
        throw EngineFailure("cannot start " + program + ": " + std::strerror(execError));
    }
}

bool ChildProcess::writeLine(const std::string& line)
{
    if (m_input < 0)
        return false;
    resume();
    const std::string text = line + "\n";
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(m_input, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false; // EPIPE: SIGPIPE is ignored, so a dead child shows up here
        written += static_cast<std::size_t>(count);
    }
    return true;
}

void ChildProcess::pause()
{
    if (m_pid > 0 && !m_isPaused && ::kill(m_pid, SIGSTOP) == 0)
        m_isPaused = true;
}

void ChildProcess::resume()
{
    if (m_isPaused && ::kill(m_pid, SIGCONT) == 0)
        m_isPaused = false;
}

void ChildProcess::finish(std::chrono::milliseconds grace)
{
    if (m_pid <= 0) {
        closeDescriptors();
        return;
    }
    // Paused, it could not read the end of its input and exit by itself.
    resume();
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + grace;
    closeIfOpen(m_input);

    // A child that quits closes its output; until then keep draining it so a
    // child blocked on a full pipe can get to its exit.
    while (!m_output.atEnd()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            break;
        pollfd watched{m_output.fd(), POLLIN, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
        if (ready > 0) {
            m_output.fill();
            while (m_output.takeLine()) {
            }
        } else if (ready < 0 && errno != EINTR) {
            break;
        }
    }

    // Closing its output comes just before a process ends; allow it that moment.
    int status = 0;
    pid_t reaped = ::waitpid(m_pid, &status, WNOHANG);
    while (reaped == 0 && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        reaped = ::waitpid(m_pid, &status, WNOHANG);
    }
    if (reaped == 0) {
        ::kill(m_pid, SIGKILL);
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    m_howItEnded = describeStatus(status);
    m_pid = -1;
    m_isPaused = false;
    closeDescriptors();
}

std::string ChildProcess::reap(std::chrono::milliseconds grace)
{
    finish(grace);
    return m_howItEnded;
}

std::string ChildProcess::describeStatus(int status)
{
    if (WIFEXITED(status))
        return "exit code " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        const char* name = ::strsignal(signal);
        return "killed by signal " + std::to_string(signal) + (name ? std::string(": ") + name : "");
    }
    return "status " + std::to_string(status);
}

void ChildProcess::closeDescriptors()
{
    closeIfOpen(m_input);
    int output = m_output.fd();
    closeIfOpen(output);
    m_output.reset(-1);
}

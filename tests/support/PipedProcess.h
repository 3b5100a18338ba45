#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

using namespace std::chrono_literals;

// A program under test, run as our engine player runs its engine: a child
// with pipes on its standard input and output. The test process becomes a
// "subreaper", so a process the child leaves behind becomes our child and
// can be seen, not silently adopted by init. Killed when destroyed.
class PipedProcess
{
public:
    // Variables to set (a value) or remove (no value) in the child's environment.
    using Environment = std::map<std::string, std::optional<std::string>>;

    // command: the program's path, then its arguments.
    explicit PipedProcess(const std::vector<std::string>& command, const Environment& changes = {});
    ~PipedProcess();
    PipedProcess(const PipedProcess&) = delete;
    PipedProcess& operator=(const PipedProcess&) = delete;

    // False when the child no longer reads its input.
    bool send(const std::string& line);
    void closeInput();

    // The next line the child writes, or nothing if none comes in time or
    // its output has ended.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout = 5s);

    // The exit code (128 + signal number when killed), or nothing while it
    // still runs after `timeout`.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    void kill(int signal);

    pid_t pid() const { return m_pid; }
    // Processes whose parent is the child, found through /proc.
    std::vector<pid_t> children() const;

private:
    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    std::string m_buffer;
    std::optional<int> m_exitCode;
};

// True while a process with this id exists, zombies included: a zombie left
// by a child that did not wait for its own children counts as left behind.
bool processExists(pid_t pid);

// Waits up to `timeout` for a process that is our child (by adoption) to
// end, and reaps it. True if it ended.
bool waitForAdoptedChild(pid_t pid, std::chrono::milliseconds timeout);

// Processes whose parent is `parent`, found through /proc.
std::vector<pid_t> childrenOf(pid_t parent);

// True when this test process has no child at all, so no child and nothing a
// child left behind (adopted through the subreaper) remains. Whatever is
// found is killed and reaped, so that one failure does not spill into the
// next test.
bool noChildLeft();

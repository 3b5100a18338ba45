#pragma once

#include "LineReader.h"

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

// One child program whose standard input and output are pipes to us. It is
// tied to our life: the kernel kills it if we die (even by SIGKILL), and
// finish() or the destructor always reaps it, so it leaves neither an orphan
// nor a zombie. It runs in a process group of its own, so that the signals
// the kernel or a terminal sends to ours reach it only through us.
class ChildProcess
{
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Runs program with arguments in our environment plus the given
    // "NAME=value" settings (they replace ours of the same name). Throws
    // EngineFailure when the program cannot be started.
    void start(const std::string& program, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environmentSettings);
    bool isStarted() const { return m_pid > 0; }

    // Returns false when the child no longer reads its input. Wakes a paused
    // child first.
    bool writeLine(const std::string& line);
    // Stops the child (SIGSTOP) until the next line written to it or
    // finish(): an engine waiting for its next search then costs nothing,
    // where GNU Chess polls its input thousands of times a second.
    void pause();

    LineReader& output() { return m_output; }

    // Closes the child's input, gives it up to `grace` to exit by itself, then
    // kills it; returns once it is reaped. Output still arriving is dropped.
    void finish(std::chrono::milliseconds grace);
    // A child that stopped by itself: finishes it and tells how it ended.
    std::string reap(std::chrono::milliseconds grace);
    // How the child last finished ended, in words: "exit code 3",
    // "killed by signal 6: Aborted"; empty before any has.
    const std::string& howItEnded() const { return m_howItEnded; }

    static std::string describeStatus(int status);

private:
    void resume();
    void closeDescriptors();

    pid_t m_pid = -1;
    bool m_isPaused = false;
    int m_input = -1;
    LineReader m_output;
    std::string m_howItEnded;
};

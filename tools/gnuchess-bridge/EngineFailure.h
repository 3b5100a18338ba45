#pragma once

#include <stdexcept>
#include <string>

// The engine could not be found or started, stopped, or did not answer in time.
// The message is plain language: the engine player shows it to the person.
class EngineFailure : public std::runtime_error
{
public:
    explicit EngineFailure(const std::string& reason) : std::runtime_error(reason) {}
};

// The engine ended on its own (GNU Chess crashes now and then in mid-search);
// unlike the other failures, a fresh start of it may well succeed. How it
// ended ("exit code 3", "killed by signal 6: Aborted") is told after its name.
class EngineStopped : public EngineFailure
{
public:
    EngineStopped(const std::string& engineName, const std::string& howItEnded)
        : EngineFailure(engineName + " stopped unexpectedly" + (howItEnded.empty() ? "" : " (" + howItEnded + ")"))
    {
    }
};

#pragma once

#include <stdexcept>
#include <string>

// GNU Chess could not be found or started, stopped, or did not answer in time.
// The message is plain language: the engine player shows it to the person.
class EngineFailure : public std::runtime_error
{
public:
    explicit EngineFailure(const std::string& reason) : std::runtime_error(reason) {}
};

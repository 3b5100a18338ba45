/*
 * Starts the bridge and turns a failed write, a missing line or an unexpected reply into a
 * non-fatal test failure, so the calling test runs on.
 */
#include "BridgeProcess.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> command(const std::vector<std::string>& arguments)
{
    std::vector<std::string> result = {GNUCHESS_BRIDGE_PATH, "-x"};
    result.insert(result.end(), arguments.begin(), arguments.end());
    return result;
}

} // namespace

BridgeProcess::BridgeProcess(const Environment& changes, const std::vector<std::string>& arguments)
    : PipedProcess(command(arguments), changes)
{
}

void BridgeProcess::send(const std::string& line)
{
    EXPECT_TRUE(PipedProcess::send(line)) << "the bridge no longer reads its input; sending \"" << line << "\"";
}

// The timeout is given to each read anew, so when an evaluation line comes first the whole wait
// can approach twice that time.
std::string BridgeProcess::readMove(std::chrono::milliseconds timeout)
{
    const std::string prefix = "My move is: ";
    std::optional<std::string> line = readLine(timeout);
    // The engine's evaluation, when it gave one, comes just before the move.
    if (line && line->rfind(kEvaluationPrefix, 0) == 0)
        line = readLine(timeout);
    if (!line) {
        ADD_FAILURE() << "no line from the bridge within " << timeout.count() << " ms";
        return {};
    }
    // A line shorter than the prefix also compares unequal, so the substr below stays in range.
    if (line->compare(0, prefix.size(), prefix) != 0) {
        ADD_FAILURE() << "expected a move, got: " << *line;
        return {};
    }
    return line->substr(prefix.size());
}

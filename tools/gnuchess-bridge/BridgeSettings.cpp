/*
 * Turns the bridge's arguments and environment into one set of settings: the engine to run, its
 * level and its move time. read() walks the arguments, then builds the engine from the path given
 * there or looks for GNU Chess, and last lets the environment replace the move time. searchTime()
 * and searchDepth() combine the result with the level into the limits of one search.
 */
#include "BridgeSettings.h"

#include "UciEngine.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <unistd.h>

namespace {

bool isExecutableFile(const std::string& path)
{
    return !path.empty() && ::access(path.c_str(), X_OK) == 0;
}

std::string engineOnPath()
{
    const char* path = std::getenv("PATH");
    if (!path)
        return {};
    std::istringstream folders(path);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // An empty entry, as in "/a::/b", stands for the current directory.
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/gnuchess";
        if (isExecutableFile(candidate))
            return candidate;
    }
    return {};
}

// Takes the whole text or nothing: "12x" is refused because strtol() stops at the x. Empty text
// needs its own test, since strtol() would end at its terminator and pass it as 0. A number too
// large for a long comes back as the nearest long, so callers must check the range.
std::optional<long> wholeNumber(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0')
        return std::nullopt;
    return value;
}

// A bad value must not make the engine think forever or not at all.
std::optional<std::chrono::milliseconds> moveTimeOf(const std::string& text)
{
    const std::optional<long> value = wholeNumber(text);
    if (!value || *value <= 0 || *value > 3600L * 1000)
        return std::nullopt;
    return std::chrono::milliseconds(*value);
}

UciEngine::Program gnuChess()
{
    UciEngine::Program program;
    program.name = "GNU Chess";
    program.arguments = {"--uci"};
    const char* chosen = std::getenv("SIXTYFOUR_GNUCHESS");
    // A variable set to nothing counts as not set.
    if (chosen && *chosen) {
        // Taken as given, so that a wrong path is reported rather than replaced.
        program.path = chosen;
    } else {
        program.path = engineOnPath();
        if (program.path.empty() && isExecutableFile(BridgeSettings::kDebianEnginePath))
            program.path = BridgeSettings::kDebianEnginePath;
    }
    if (::access(BridgeSettings::kDebianBookPath, R_OK) == 0)
        program.bookPath = BridgeSettings::kDebianBookPath;
    program.depthCap = UciEngine::kGnuChessDepthCap;
    return program;
}

// Any other engine is named after its file, the name a person chose it by.
UciEngine::Program otherEngine(const std::string& path)
{
    UciEngine::Program program;
    program.path = path;
    const std::size_t slash = path.find_last_of('/');
    program.name = slash == std::string::npos ? path : path.substr(slash + 1);
    return program;
}

} // namespace

BridgeSettings BridgeSettings::read(const std::vector<std::string>& arguments)
{
    BridgeSettings settings;
    std::optional<std::string> enginePath;
    bool isXboard = false;
    std::vector<std::string> setupLines;
    // The bound leaves out the last argument, so an option without a value is ignored. Each ++i
    // below consumes the value, which is then never read as an option itself.
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "--engine") {
            enginePath = arguments[++i];
        } else if (arguments[i] == "--protocol") {
            isXboard = arguments[++i] == "xboard";
        } else if (arguments[i] == "--setup") {
            setupLines.push_back(arguments[++i]);
        } else if (arguments[i] == "--level") {
            // A level that is no number plays at full strength, as before there
            // were levels; one out of range plays at the nearest.
            if (const std::optional<long> level = wholeNumber(arguments[++i]))
                settings.level = EngineLevel(static_cast<int>(std::clamp<long>(*level, 0, EngineLevel::kStrongest + 1)));
        } else if (arguments[i] == "--move-time") {
            if (const std::optional<std::chrono::milliseconds> chosen = moveTimeOf(arguments[++i])) {
                settings.moveTime = *chosen;
                settings.isMoveTimeChosen = true;
            }
        }
    }
    settings.engine = enginePath ? otherEngine(*enginePath) : gnuChess();
    // GNU Chess itself is always spoken to in UCI.
    if (isXboard && enginePath)
        settings.engine.protocol = ChessEngine::Protocol::Xboard;
    // Must follow the choice of the engine above, which replaces the whole program, its setup
    // lines included.
    settings.engine.setupLines = setupLines;
    const char* fromEnvironment = std::getenv("SIXTYFOUR_MOVE_TIME_MS");
    if (const std::optional<std::chrono::milliseconds> overriding = moveTimeOf(fromEnvironment ? fromEnvironment : "")) {
        settings.moveTime = *overriding;
        // A time from the environment is one for full strength, so the level scales it again: 2000
        // at level 5 gives 1000 ms, even after --move-time.
        settings.isMoveTimeChosen = false;
    }
    return settings;
}

std::chrono::milliseconds BridgeSettings::searchTime() const
{
    return isMoveTimeChosen ? moveTime : level.moveTime(moveTime);
}

// The lower of the level's depth and the engine's cap, where both exist: level 9 allows 14, so a
// cap of 12 would win. At full strength only the cap is left, and without one the depth is
// unlimited.
std::optional<int> BridgeSettings::searchDepth() const
{
    const std::optional<int> depth = level.depthLimit();
    if (depth && engine.depthCap)
        return std::min(*depth, *engine.depthCap);
    return depth ? depth : engine.depthCap;
}

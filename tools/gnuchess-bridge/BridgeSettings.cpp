#include "BridgeSettings.h"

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
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/gnuchess";
        if (isExecutableFile(candidate))
            return candidate;
    }
    return {};
}

std::chrono::milliseconds moveTimeFromEnvironment()
{
    const char* text = std::getenv("SIXTYFOUR_MOVE_TIME_MS");
    if (!text || !*text)
        return BridgeSettings::kDefaultMoveTime;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // A bad value must not make the engine think forever or not at all.
    if (*end != '\0' || value <= 0 || value > 3600L * 1000)
        return BridgeSettings::kDefaultMoveTime;
    return std::chrono::milliseconds(value);
}

} // namespace

BridgeSettings BridgeSettings::fromEnvironment()
{
    BridgeSettings settings;
    const char* chosen = std::getenv("SIXTYFOUR_GNUCHESS");
    if (chosen && *chosen) {
        // Taken as given, so that a wrong path is reported rather than replaced.
        settings.enginePath = chosen;
    } else {
        settings.enginePath = engineOnPath();
        if (settings.enginePath.empty() && isExecutableFile(kDebianEnginePath))
            settings.enginePath = kDebianEnginePath;
    }
    settings.moveTime = moveTimeFromEnvironment();
    if (::access(kDebianBookPath, R_OK) == 0)
        settings.bookPath = kDebianBookPath;
    return settings;
}

#pragma once

#include <filesystem>
#include <string>

// Makes a folder the current one while it lives, for code that works
// relative to the current folder ("./savedGames/", the engine's path).
class CurrentFolder
{
public:
    explicit CurrentFolder(const std::string& path) : m_previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(path);
    }
    ~CurrentFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(m_previous, ignored);
    }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::filesystem::path m_previous;
};

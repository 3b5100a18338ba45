/*
 * Gives a test its own temporary folder, created by the constructor and deleted by the destructor,
 * with helpers that read and write whole files.
 */
#include "ScratchFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <stdlib.h>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder()
{
    // mkdtemp replaces the six X in place with a unique ending, so the string must be writable and
    // holds the real path afterwards.
    std::string pattern = (fs::temp_directory_path() / "sixtyfour-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a folder under " + fs::temp_directory_path().string());
    m_path = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // With an error code remove_all reports failure there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string ScratchFolder::path(const std::string& name) const
{
    return name.empty() ? m_path : m_path + "/" + name;
}

std::vector<std::string> ScratchFolder::list() const
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_path))
        names.push_back(entry.path().filename().string());
    // The directory iterator promises no order.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> ScratchFolder::lines(const std::string& name) const
{
    std::ifstream file(path(name));
    std::vector<std::string> result;
    for (std::string line; std::getline(file, line);)
        result.push_back(line);
    return result;
}

std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& content)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Flushing here brings out write errors that the destructor would swallow; a file that failed
    // to open is caught here too.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}

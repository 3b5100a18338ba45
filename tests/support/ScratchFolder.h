#pragma once

#include <string>
#include <vector>

// A fresh folder of its own under the temporary folder for one test,
// removed with everything in it.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder itself, or a name in it.
    std::string path(const std::string& name = {}) const;
    // The names in the folder, sorted.
    std::vector<std::string> list() const;
    // The lines of a file in this folder (none if it does not exist).
    std::vector<std::string> lines(const std::string& name) const;

private:
    std::string m_path;
};

// The whole content of a file, or nothing when it cannot be read.
std::string readFile(const std::string& path);
// Throws when the file cannot be written, so that a test does not go on
// from a fixture that is not there.
void writeFile(const std::string& path, const std::string& content);

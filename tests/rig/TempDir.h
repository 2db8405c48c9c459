#pragma once
// A temporary folder of its own for one test: a new name every run (mkdtemp), removed with
// everything in it when the test ends.
#include <filesystem>
#include <string>

class TempDir {
public:
    // The folder is made under the system's temporary folder, its name starting with `prefix`.
    explicit TempDir(const std::string& prefix);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string string() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

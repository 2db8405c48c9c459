#pragma once
// Where assets are found and where the game may write. Names are taken exactly as the game
// writes them (spaces, parentheses); a name that would leave the asset roots is refused.
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class FileSystem {
public:
    FileSystem() = default;
    // Waits for the writes still under way.
    ~FileSystem();
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

    // Searched in order: configured asset folder first, then the built-in placeholder pack.
    void setAssetRoots(std::vector<std::string> roots);
    const std::vector<std::string>& assetRoots() const { return roots_; }
    // Full path of an asset, or "" when no root has it (or the name is refused; logged).
    std::string fullPath(const std::string& name);
    bool exists(const std::string& name) { return !fullPath(name).empty(); }
    std::optional<std::string> readAsset(const std::string& name);
    // Folder for the store and written files, ending in '/'.
    void setWritablePath(std::string dir);
    const std::string& writablePath() const { return writable_; }
    // Forgets cached lookups.
    void purgeCachedEntries() { cache_.clear(); }
    // Writes the file at path on a worker thread: write() runs there and gives "" once the file is
    // written, else the reason it is not (logged on this thread later). A write to a path still
    // being written waits for the earlier one first, so the one asked for last is what stays.
    void writeInBackground(const std::string& path, std::function<std::string()> write);
    // Waits for every write taken over; false when one of them failed.
    bool finishWrites();
    // Called on this thread with the path just before a write waits for an earlier one to that
    // path (tests order their threads with it); none by default.
    void onWaitingForWrite(std::function<void(const std::string& path)> hook) { waitingForWrite_ = std::move(hook); }
    // Names asked for that no root had (asset tours).
    const std::set<std::string>& missing() const { return missing_; }

private:
    std::vector<std::string> roots_;
    std::string writable_ = "./";
    std::map<std::string, std::string> cache_;
    std::set<std::string> missing_;
    std::vector<std::pair<std::string, std::future<std::string>>> writes_;   // path, job
    std::function<void(const std::string&)> waitingForWrite_;
};

} // namespace engine

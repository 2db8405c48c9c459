#pragma once
// One game a data folder on the desktop (on a phone one process owns its files): the game holds
// an advisory lock (flock) on the folder itself from its start to its end. The kernel lets it go
// with the process however it ends, so a killed game never keeps the next one out; it writes
// nothing, so a start that is refused leaves the folder as it was.
#include <string>

namespace runner {

class DataFolderLock {
public:
    // Makes the folder when there is none and takes the hold on it, without waiting.
    explicit DataFolderLock(const std::string& dataDir);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Another process holds the folder: this one must not play on it.
    bool inUse() const { return inUse_; }
    // What to tell the player when the folder is in use.
    std::string inUseMessage() const;

private:
    std::string dataDir_;
    int fd_ = -1;
    bool inUse_ = false;
};

} // namespace runner

#include "DataFolderLock.h"

#include <engine/Log.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace runner {

DataFolderLock::DataFolderLock(const std::string& dataDir) : dataDir_(dataDir) {
    std::error_code ignored;
    std::filesystem::create_directories(dataDir_, ignored);
    // Not passed on to programs the game starts: the hold is this process's alone.
    fd_ = ::open(dataDir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;   // no folder to play on: the store and the files say why
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    inUse_ = errno == EWOULDBLOCK;
    // A folder that cannot be locked (a file system without locks) is played on unguarded.
    if (!inUse_) engine::warn("data folder \"%s\" cannot be locked (%s); a second game on it would not be stopped",
                             dataDir_.c_str(), std::strerror(errno));
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

std::string DataFolderLock::inUseMessage() const {
    return "the data folder \"" + dataDir_ + "\" is in use by another game of My Vum; close that one first";
}

} // namespace runner

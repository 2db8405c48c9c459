#include "WindowLog.h"

#include <cerrno>
#include <cstring>

namespace desktop {

WindowLog::WindowLog(const std::string& dataDir, bool verbose, std::size_t maxBytes, std::FILE* console)
    : path_(dataDir + (dataDir.empty() || dataDir.back() == '/' ? "" : "/") + fileName),
      verbose_(verbose), maxBytes_(maxBytes), console_(console) {
    open("a");
    // Said once, on the console only: the lines still reach it as its level allows.
    if (!file_) std::fprintf(console_, "myvum: cannot keep the log in \"%s\" (%s)\n", path_.c_str(), std::strerror(errno));
}

WindowLog::~WindowLog() {
    if (file_) std::fclose(file_);
}

void WindowLog::open(const char* mode) {
    file_ = std::fopen(path_.c_str(), mode);
    if (!file_) return;
    std::fseek(file_, 0, SEEK_END);
    long at = std::ftell(file_);
    size_ = at > 0 ? std::size_t(at) : 0;
}

void WindowLog::write(engine::LogLevel level, const std::string& line) {
    if (verbose_ || level == engine::LogLevel::Warning) {
        std::fprintf(console_, "%s\n", line.c_str());
        std::fflush(console_);
    }
    if (!file_) return;
    if (size_ > 0 && size_ + line.size() + 1 > maxBytes_) {
        std::fclose(file_);
        std::rename(path_.c_str(), (path_ + ".1").c_str());
        open("w");
        if (!file_) return;
    }
    // A full disk or a file-size limit only shortens the file; the game goes on.
    if (std::fprintf(file_, "%s\n", line.c_str()) > 0) size_ += line.size() + 1;
    std::fflush(file_);
}

} // namespace desktop

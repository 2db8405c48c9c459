#pragma once
// Where the window's log lines go. A player's console shows only warnings (a store that cannot be
// written, a window that cannot open), or every line when asked (--verbose); every line is kept in
// "myvum.log" in the data folder, which stays bounded: once it would pass its size it becomes
// "myvum.log.1" (replacing the one before) and a new one starts. Engine thread only.
#include <engine/Log.h>

#include <cstddef>
#include <cstdio>
#include <string>

namespace desktop {

class WindowLog {
public:
    static constexpr const char* fileName = "myvum.log";
    static constexpr std::size_t defaultMaxBytes = 1 << 20;

    // The console is stderr unless another stream is given (tests).
    WindowLog(const std::string& dataDir, bool verbose, std::size_t maxBytes = defaultMaxBytes,
              std::FILE* console = stderr);
    ~WindowLog();
    WindowLog(const WindowLog&) = delete;
    WindowLog& operator=(const WindowLog&) = delete;

    void write(engine::LogLevel level, const std::string& line);

private:
    void open(const char* mode);

    std::string path_;
    bool verbose_;
    std::size_t maxBytes_;
    std::FILE* console_;
    std::FILE* file_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace desktop

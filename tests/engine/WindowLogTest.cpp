// What a player's console shows of the log (warnings, or every line with --verbose) and the log
// file the window keeps in the data folder: every line, within its size, the one before kept.
#include "WindowLog.h"
#include "TempDir.h"
#include "runner/LogCapture.h"

#include <engine/Log.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A console in memory: what a player would have seen.
struct Console {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_memstream(&text, &size);
    ~Console() {
        std::fclose(stream);
        std::free(text);
    }
    std::string seen() {
        std::fflush(stream);
        return std::string(text, size);
    }
};

// The lines go through the engine's log, as the game and the engine write them.
void logSession() {
    engine::log("value of var_get_key is=0");
    engine::warn("store: \"store.sqlite\" cannot be written (disk I/O error: File too large)");
    engine::log("analytics: no collector set, screen view MainScreen not sent");
}

TEST(WindowLogTest, TheConsoleShowsWarningsOrEveryLineWithVerboseAndTheFileKeepsEveryLine) {
    const std::string all = "value of var_get_key is=0\n"
                            "store: \"store.sqlite\" cannot be written (disk I/O error: File too large)\n"
                            "analytics: no collector set, screen view MainScreen not sent\n";
    struct Case { bool verbose; std::string console; };
    const Case cases[] = {
        {false, "store: \"store.sqlite\" cannot be written (disk I/O error: File too large)\n"},
        {true, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verbose ? "--verbose" : "default");
        TempDir data("window-log");
        Console console;
        auto windowLog = std::make_shared<desktop::WindowLog>(data.string(), c.verbose, desktop::WindowLog::defaultMaxBytes,
                                                              console.stream);
        auto recordings = std::make_shared<runner::Recordings>();
        {
            runner::LogCapture capture(recordings, [windowLog](engine::LogLevel level, const std::string& line) {
                windowLog->write(level, line);
            });
            logSession();
        }
        EXPECT_EQ(console.seen(), c.console);
        EXPECT_EQ(read(data.path() / "myvum.log"), all);
        EXPECT_EQ(recordings->logLines.size(), 3u) << "the recordings, as scripts check them, have every line";
    }
}

// A log that would pass its size starts afresh; the full one is kept as "myvum.log.1", replacing
// the one before, so the folder never holds more than twice the size. A new run appends.
TEST(WindowLogTest, TheFileStaysWithinItsSizeKeepingThePreviousOne) {
    TempDir data("window-log-size");
    Console console;
    const std::string line(99, 'x');   // 100 bytes with its end of line
    {
        desktop::WindowLog windowLog(data.string(), false, 1000, console.stream);
        for (int i = 0; i < 25; ++i) windowLog.write(engine::LogLevel::Info, line.substr(0, 97) + std::to_string(10 + i));
    }
    EXPECT_EQ(read(data.path() / "myvum.log.1").size(), 1000u);
    const std::string current = read(data.path() / "myvum.log");
    EXPECT_EQ(current.size(), 500u);
    EXPECT_EQ(current.substr(97, 3), "30\n") << "the newest lines are in the file";
    EXPECT_EQ(read(data.path() / "myvum.log.1").substr(97, 3), "20\n");
    {
        desktop::WindowLog again(data.string(), false, 1000, console.stream);
        again.write(engine::LogLevel::Info, "next run");
    }
    EXPECT_EQ(read(data.path() / "myvum.log"), current + "next run\n");
    EXPECT_EQ(console.seen(), "") << "info lines stay off the console";
}

} // namespace

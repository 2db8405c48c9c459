// Bad scripts stop before the game starts, with "file:line: message", and never abort or hang.
#include "runner/Script.h"
#include "runner/ScriptRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

using runner::parseScript;

// Plain ASCII from space to ~ passes; a newline or a byte such as 0xFF does not. An empty string
// passes too.
bool printable(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c >= 0x7F) return false;
    return true;
}

TEST(ScriptNumbers, OutOfRangeNonFiniteAndAbsurdNumbersAreRefusedAtTheirLine) {
    // Several entries sit just past a limit: -2147483649 is one below the smallest int, 3601 one
    // above the longest wait. 4294967297 is 2^32 + 1, which would pass as 1 if it were cut to 32
    // bits.
    const char* bad[] = {
        "store-set Coins int 99999999999", "store-set Coins int -2147483649", "store-set Coins float 1e999",
        "store-set Coins float 1e39", "store-set Coins float nan", "store-set Coins float inf",
        "wait inf", "wait 1e308", "wait nan", "wait 3601", "drag 1 2 3 4 1e30", "dt nan", "dt inf", "dt 1e-9", "dt 5",
        "clock +inf", "clock +nan", "clock +1e300", "tap 1e39 5", "tap nan 5", "tilt 0 -inf 0",
        "frames 99999999999", "frames 2000000", "down 1 2 99999999999", "expect-host-count hideMore 4294967297",
        "seed 99999999999999999999999", "store-set Coins int +-5", "frames +",
    };
    for (const char* line : bad) {
        // A valid line comes first, so the reported 2 cannot be a default or an index counted from
        // zero.
        auto r = parseScript(std::string("wait 1\n") + line + "\n");
        ASSERT_TRUE(r.error) << line;
        EXPECT_EQ(r.error->line, 2) << line;
    }
    // The edges themselves are fine.
    const char* good[] = {
        "store-set Coins int 2147483647", "store-set Coins int -2147483648", "store-set Coins float 3.4e38",
        "wait 3600", "wait 0", "dt 1", "dt 0.001", "frames 1000000", "clock +3153600000",
        "seed 9223372036854775807", "down 1 2 2147483647", "store-set Coins int +5",
    };
    for (const char* line : good) {
        auto r = parseScript(std::string(line) + "\n");
        // The message is evaluated only when the check fails, and then an error is present.
        EXPECT_FALSE(r.error) << line << ": " << r.error->message;
    }
}

TEST(ScriptNumbers, MessagesShowPrintableTextOnlyAndStayShort) {
    // The escape byte stands at the front so that its escaped form still fits in a message of 120
    // characters; the 5000 letters force the shortening.
    const std::string noise = "\x1b[2J\x07" + std::string(5000, 'x') + "\xff\n";
    for (const std::string& line : {"fly" + noise, "tap 1 " + noise, "store-set Coins int " + noise, "back " + noise}) {
        auto r = parseScript(line);
        ASSERT_TRUE(r.error) << line.substr(0, 20);
        EXPECT_TRUE(printable(r.error->message)) << r.error->message;
        EXPECT_LE(r.error->message.size(), 120u) << r.error->message;
        EXPECT_NE(r.error->message.find("\\x1B"), std::string::npos) << r.error->message;
    }
}

// Through the runner's own entry: exit code 2 and the file and line named, for a bad line, for a
// folder given as the script and for a device that never ends.
TEST(ScriptNumbers, ScriptsThatCannotRunExitWithTwoAndNameFileAndLine) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("script-input-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string script = (dir / "bad.txt").string();
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is read.
    std::ofstream(script) << "# coins\nstore-set Coins int 99999999999\nexpect-store Coins 1\n";
    struct Case { std::string path, start; };
    const Case cases[] = {
        {script, script + ":2: store-set: '99999999999' is out of range for an int"},
        {dir.string(), dir.string() + ":0: cannot read the script (it is a folder)"},
        {"/dev/zero", "/dev/zero:0: cannot read the script (it is not a file)"},
        {(dir / "none.txt").string(), (dir / "none.txt").string() + ":0: cannot read the script ("},
    };
    runner::SessionConfig config;
    config.dataDir = (dir / "data").string();
    for (const Case& c : cases) {
        std::ostringstream out;
        EXPECT_EQ(runner::runScriptFile(c.path, config, out), 2) << c.path;
        EXPECT_EQ(out.str().substr(0, c.start.size()), c.start);
        // The final newline is cut off first; a newline anywhere else would fail, so the message
        // has to be a single line.
        EXPECT_TRUE(printable(out.str().substr(0, out.str().size() - 1))) << out.str();
    }
    EXPECT_FALSE(fs::exists(dir / "data")) << "the game started";
    fs::remove_all(dir);
}

} // namespace

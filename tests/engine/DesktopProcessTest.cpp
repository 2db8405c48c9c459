// The desktop program started as a player starts it: one game a data folder (a second start on a
// folder a running game holds refuses at once and writes nothing, while the first plays on; a
// killed game keeps nobody out), and a file-size limit (ulimit -f) that ends the saving, never
// the game.
#include "MyvumBinary.h"
#include "TempDir.h"
#include "runner/DataFolderLock.h"

#include <engine/SqliteStore.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// From the title into the home on a fresh folder, where the first run writes the new pet.
constexpr const char* kIntoTheHome = "clock 2024-03-05T21:47:30\nlaunch\nwait 4\ntap 387 297\nwait 8\n"
                                     "expect-scene ZubPlayarea\nexpect-store Coins 3000\n";

struct Ended {
    int status = -1;
    std::string output;   // standard output and errors together
    bool exitedWith(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
};

// Runs the program with args and the script on its standard input; beforeStart runs in the child
// just before the program replaces it. A program that does not end within 60 s is ended by alarm.
Ended play(const std::vector<std::string>& args, const std::string& script,
           const std::function<void()>& beforeStart = {}) {
    int input[2], output[2];
    if (pipe(input) != 0 || pipe(output) != 0) return {};
    pid_t child = fork();
    if (child == 0) {
        dup2(input[0], 0);
        dup2(output[1], 1);
        dup2(output[1], 2);
        for (int fd : {input[0], input[1], output[0], output[1]}) close(fd);
        std::signal(SIGXFSZ, SIG_DFL);
        if (beforeStart) beforeStart();
        alarm(60);
        std::vector<char*> argv{const_cast<char*>(MYVUM_BINARY)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(MYVUM_BINARY, argv.data());
        _exit(127);
    }
    close(input[0]);
    close(output[1]);
    // A program that stops reading (it refused to start) must not end the test with SIGPIPE.
    auto previous = std::signal(SIGPIPE, SIG_IGN);
    if (!script.empty() && write(input[1], script.data(), script.size()) != ssize_t(script.size())) {}
    close(input[1]);
    std::signal(SIGPIPE, previous);
    Ended ended;
    char buffer[4096];
    for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;) ended.output.append(buffer, std::size_t(n));
    close(output[0]);
    waitpid(child, &ended.status, 0);
    return ended;
}

Ended playHeadless(const std::string& dataDir, const std::string& script, const std::function<void()>& beforeStart = {}) {
    return play({"--headless", "--data-dir", dataDir, "--script", "-"}, script, beforeStart);
}

// Every file of the folder with its size and a digest of its bytes.
std::map<std::string, std::string> contents(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        files[entry.path().filename().string()] = std::to_string(bytes.size()) + " bytes, digest " +
                                                  std::to_string(std::hash<std::string>{}(bytes));
    }
    return files;
}

// Another game on the folder, in a child process: it takes the hold, saves, tells the test
// (a byte on ready), waits for the word to play on (a byte on go, or its end), saves again and
// reports whether that reached the file.
struct HoldingGame {
    pid_t pid = -1;
    int ready = -1, go = -1;
};

HoldingGame startHoldingGame(const std::string& dataDir) {
    int toTest[2], toGame[2];
    if (pipe(toTest) != 0 || pipe(toGame) != 0) return {};
    pid_t child = fork();
    if (child == 0) {
        close(toTest[0]);
        close(toGame[1]);
        runner::DataFolderLock hold(dataDir);
        engine::SqliteStore store(dataDir + "/" + engine::SqliteStore::fileName);
        store.setInt("Coins", 3000);
        store.flush();
        char c = hold.inUse() ? 'x' : 'r';
        if (write(toTest[1], &c, 1) != 1 || read(toGame[0], &c, 1) != 1) _exit(1);
        store.setInt("Coins", 2990);   // a purchase after the refused start
        store.flush();
        _exit(store.onDisk() && engine::SqliteStore(dataDir + "/" + engine::SqliteStore::fileName).getInt("Coins") == 2990 ? 0 : 2);
    }
    close(toTest[1]);
    close(toGame[0]);
    HoldingGame game{child, toTest[0], toGame[1]};
    char c = 0;
    if (read(game.ready, &c, 1) != 1 || c != 'r') game.pid = -1;
    return game;
}

int endGame(HoldingGame& game, bool kill) {
    if (kill) ::kill(game.pid, SIGKILL);
    char c = 'g';
    auto previous = std::signal(SIGPIPE, SIG_IGN);
    if (!kill && write(game.go, &c, 1) != 1) {}
    std::signal(SIGPIPE, previous);
    close(game.go);
    close(game.ready);
    int status = 0;
    waitpid(game.pid, &status, 0);
    return status;
}

TEST(DesktopProcessTest, ASecondStartOnAHeldFolderRefusesAtOnceWhileTheFirstPlaysOn) {
    TempDir data("held-folder");
    HoldingGame first = startHoldingGame(data.string());
    ASSERT_GT(first.pid, 0);
    const auto before = contents(data.path());

    struct Start { const char* name; std::vector<std::string> args; };
    const Start starts[] = {
        {"headless", {"--headless", "--data-dir", data.string(), "--script", "-"}},
        // No display: the message box cannot show, and the refusal still ends the start.
        {"window", {"--data-dir", data.string()}},
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(s.name);
        Ended second = play(s.args, kIntoTheHome, [] {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
        });
        EXPECT_FALSE(second.exitedWith(0)) << second.output;
        EXPECT_TRUE(WIFEXITED(second.status)) << second.status;
        EXPECT_NE(second.output.find("\"" + data.string() + "\" is in use"), std::string::npos) << second.output;
        EXPECT_EQ(second.output.find("passed"), std::string::npos) << "the script did not run: " << second.output;
        EXPECT_EQ(contents(data.path()), before) << "the refused start wrote nothing";
    }
    int status = endGame(first, false);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first game saved on after the refusal: " << status;
}

TEST(DesktopProcessTest, AKilledGameDoesNotKeepTheNextOut) {
    TempDir data("killed-holder");
    HoldingGame killed = startHoldingGame(data.string());
    ASSERT_GT(killed.pid, 0);
    int status = endGame(killed, true);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    Ended next = playHeadless(data.string(), kIntoTheHome);
    EXPECT_TRUE(next.exitedWith(0)) << next.output;
    EXPECT_EQ(next.output.find("in use"), std::string::npos) << next.output;
}

// Under ulimit -f 256 (KB) the store's journal passes the limit during the first start: the game
// plays on from memory, says why, and ends normally.
TEST(DesktopProcessTest, AFileSizeLimitEndsTheSavingNotTheGame) {
    TempDir data("file-size-limit");
    Ended limited = playHeadless(data.string(), kIntoTheHome, [] {
        rlimit limit{256 * 1024, 256 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_TRUE(limited.exitedWith(0)) << "status " << limited.status << "\n" << limited.output.substr(0, 2000);
    EXPECT_NE(limited.output.find("File too large"), std::string::npos);
    EXPECT_NE(limited.output.find("kept in memory only"), std::string::npos);
    EXPECT_NE(limited.output.find("2 passed, 0 failed"), std::string::npos) << limited.output.substr(0, 2000);
}

} // namespace

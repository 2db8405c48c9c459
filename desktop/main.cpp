// The desktop runner: the game in a window, or headless driven by a flow script.
#include "DesktopWindow.h"
#include "WindowLog.h"
#include "runner/DataFolderLock.h"
#include "runner/Options.h"
#include "runner/PlaceholderPack.h"
#include "runner/ScriptRunner.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace {
std::string env(const char* name) {
    const char* v = std::getenv(name);
    // An unset variable reads as empty, because a std::string must not be built from a null
    // pointer.
    return v ? v : "";
}
} // namespace

int main(int argc, char** argv) {
    // A file-size limit (ulimit -f) would end the process on the store's first write past it,
    // without a word; ignored, that write fails like one on a full disk, which the store handles.
    std::signal(SIGXFSZ, SIG_IGN);
    auto parsed = runner::parseOptions({argv + 1, argv + argc}, env);
    if (parsed.help || parsed.error) {
        if (parsed.error) std::cerr << "myvum: " << *parsed.error << "\n";
        std::cerr << runner::usage();
        return parsed.error ? 2 : 0;
    }
    const runner::Options& o = parsed.options;

    // Two games on one folder would each keep their own count of what the other buys.
    runner::DataFolderLock hold(o.dataDir);
    if (hold.inUse()) {
        std::cerr << "myvum: " << hold.inUseMessage() << "\n";
        if (o.script.empty() && !o.headless) desktop::tellPlayer(hold.inUseMessage());
        return 3;
    }

    runner::SessionConfig config;
    config.dataDir = o.dataDir;
    config.assetDir = o.assets;
    if (auto pack = runner::placeholderPackDir(); !pack.empty()) config.assetRoots.push_back(pack);
    config.language = o.language;
    config.headless = o.headless;

    if (!o.script.empty()) return runner::runScriptFile(o.script, config, std::cout);
    if (o.headless) {
        std::cerr << "myvum: --headless needs --script\n";
        return 2;
    }
    // A player's console shows what went wrong; the whole account goes to the data folder's log.
    auto windowLog = std::make_shared<desktop::WindowLog>(o.dataDir, o.verbose);
    config.logOutput = [windowLog](engine::LogLevel level, const std::string& line) { windowLog->write(level, line); };
    runner::Session session(config);
    return desktop::runWindow(session);
}

#pragma once
// The desktop runner's command line.
#include <optional>
#include <string>
#include <vector>

namespace runner {

struct Options {
    std::string assets;          // configured asset folder, searched before the placeholder pack
    std::string dataDir;         // store and written files
    std::string language = "en";
    bool headless = false;
    bool verbose = false;        // the window prints every log line, not only warnings
    std::string script;          // "-" for standard input
};

struct OptionsResult {
    Options options;
    std::optional<std::string> error;   // set when the command line is wrong
    bool help = false;
};

// `env` looks up environment variables (for the default data folder: MYVUM_DATA_DIR, else XDG).
OptionsResult parseOptions(const std::vector<std::string>& args, std::string (*env)(const char*));
std::string usage();

} // namespace runner

/*
 * Turns command-line arguments into options in a single pass that stops at the first error. The
 * data folder is settled last, from the environment if no argument named it.
 */
#include "Options.h"

namespace runner {
namespace {

// The "data_dir" setting from the environment, else under the user's XDG data folder. (The
// settings file lives in the data folder, so it cannot name the folder itself.)
std::string defaultDataDir(std::string (*env)(const char*)) {
    // At each step an empty variable counts as unset. With only HOME=/home/a the folder is
    // /home/a/.local/share/myvum; with none set it is ./.local/share/myvum.
    std::string configured = env("MYVUM_DATA_DIR");
    if (!configured.empty()) return configured;
    std::string xdg = env("XDG_DATA_HOME");
    if (!xdg.empty()) return xdg + "/myvum";
    std::string home = env("HOME");
    return (home.empty() ? std::string(".") : home) + "/.local/share/myvum";
}

} // namespace

std::string usage() {
    return "usage: myvum [--assets DIR] [--data-dir DIR] [--lang CODE] [--headless] [--script FILE|-] [--verbose]\n";
}

OptionsResult parseOptions(const std::vector<std::string>& args, std::string (*env)(const char*)) {
    OptionsResult r;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value and moves i onto it, so the loop does not read it
        // as an option. An empty value counts as missing.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                r.error = a + " needs a value";
                return;
            }
            into = args[++i];
        };
        if (a == "--assets") value(r.options.assets);
        else if (a == "--data-dir") value(r.options.dataDir);
        else if (a == "--lang") value(r.options.language);
        else if (a == "--script") value(r.options.script);
        else if (a == "--headless") r.options.headless = true;
        else if (a == "--verbose") r.options.verbose = true;
        else if (a == "--help" || a == "-h") r.help = true;
        else r.error = "unknown option " + a;
        // Returns before the default data folder is looked up, so dataDir may still be empty
        // beside an error.
        if (r.error) return r;
    }
    if (r.options.dataDir.empty()) r.options.dataDir = defaultDataDir(env);
    return r;
}

} // namespace runner

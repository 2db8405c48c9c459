/*
 * Resolves named settings in layers: overrides first, then loaded values, then built-in defaults.
 * load reads the settings file and afterwards lets environment variables overwrite it, so the
 * environment beats the file. The defaults table doubles as the list of known names: load looks up
 * variables for these alone, and loadFile skips lines that name anything else.
 */
#include <engine/Log.h>
#include <engine/Settings.h>

#include <cctype>
#include <cstdlib>
#include <fstream>

namespace engine {
namespace {
std::string trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    // For all-blank text b has reached e, so this gives an empty string.
    return s.substr(b, e - b);
}

// "asset_dir" becomes "MYVUM_ASSET_DIR". The cast matters because toupper is undefined for
// negative char values.
std::string variableFor(const std::string& name) {
    std::string v = "MYVUM_";
    for (char c : name) v += char(std::toupper(static_cast<unsigned char>(c)));
    return v;
}
} // namespace

const std::map<std::string, std::string>& Settings::defaults() {
    // A setting must be listed here to be accepted from the file or the environment.
    static const std::map<std::string, std::string> table = {
        {"analytics_collector", ""},
        {"analytics_tracking_id", "UA-00000000-1"},
        {"ad_unit_interstitial", ""},
        {"ad_unit_fullscreen", ""},
        {"asset_dir", ""},
        {"data_dir", ""},
        {"frame_step", ""},
        {"random_seed", ""},
    };
    return table;
}

Settings::Environment Settings::processEnvironment() {
    return [](const std::string& variable) -> std::optional<std::string> {
        const char* v = std::getenv(variable.c_str());
        // A variable that is set but empty still counts as present, so load lets it blank out a
        // value from the file.
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
}

void Settings::load(const std::string& writableDir, const Environment& env) {
    // Unset and empty are treated alike here: both lead to settings.conf in the writable folder.
    std::string path = env("MYVUM_SETTINGS").value_or("");
    if (path.empty()) path = writableDir + (writableDir.empty() || writableDir.back() == '/' ? "" : "/") + "settings.conf";
    loadFile(path);
    for (const auto& [name, fallback] : defaults()) {
        if (auto v = env(variableFor(name))) values_[name] = *v;
    }
}

void Settings::loadFile(const std::string& path) {
    std::ifstream in(path);
    // The file is optional; without it the environment and the defaults still apply.
    if (!in) return;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::string text = trim(line);
        if (text.empty() || text.front() == '#') continue;
        // Only the first '=' splits the line, so "asset_dir = x=y" stores "x=y".
        auto eq = text.find('=');
        if (eq == std::string::npos) {
            log("settings: \"%s\" line %d has no '=': skipped", path.c_str(), number);
            continue;
        }
        std::string name = trim(text.substr(0, eq));
        if (!defaults().count(name)) {
            log("settings: \"%s\" line %d names no known setting: skipped", path.c_str(), number);
            continue;
        }
        // When a name is repeated, the last line wins.
        values_[name] = trim(text.substr(eq + 1));
    }
}

// An unknown name gives an empty string and no log line.
std::string Settings::get(const std::string& name) const {
    if (auto it = overrides_.find(name); it != overrides_.end()) return it->second;
    if (auto it = values_.find(name); it != values_.end()) return it->second;
    auto it = defaults().find(name);
    return it == defaults().end() ? std::string() : it->second;
}

std::string Settings::masked(const std::string& value) {
    // Enough to tell two values apart in a log, too little to reuse one.
    const std::size_t shown = value.size() > 12 ? 4 : 0;
    // A value of 20 characters shows its first four and then "***(20 chars)"; one of 12 or fewer
    // shows only its length.
    return value.substr(0, shown) + "***(" + std::to_string(value.size()) + " chars)";
}

} // namespace engine

#pragma once
// Configuration that is not code: service addresses, ids and folders, from a file and the environment.
// Precedence, strongest first: set() (command line, tests), the environment (MYVUM_<NAME>, the name
// in capitals), the settings file, the defaults below. Values are never logged in full.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Settings {
public:
    // Known settings and their defaults:
    //   "analytics_collector"           "" (scheme and host, "/collect" is added; none: no hit is sent)
    //   "analytics_tracking_id"         "UA-00000000-1" (a placeholder: set the real id per build)
    //   "ad_unit_interstitial"          "" (the unit of the game's interstitial requests; none until set)
    //   "ad_unit_fullscreen"            "" (the unit of the full-screen ad call; none until set)
    //   "asset_dir"                     "" (no configured folder: only the built-in placeholder pack)
    //   "data_dir"                      "" (the platform's writable folder)
    //   "frame_step"                    "" (device: real time between frames; seconds fix every frame's
    //                                       game time instead, for repeatable recorded runs)
    //   "random_seed"                   "" (device: the C library's random sources; a number seeds
    //                                       repeatable ones instead, for the same runs)
    static const std::map<std::string, std::string>& defaults();

    // Reads an environment variable; replaceable so tests need not touch the process environment.
    using Environment = std::function<std::optional<std::string>(const std::string& variable)>;
    static Environment processEnvironment();

    // Loads the settings file (MYVUM_SETTINGS, else "settings.conf" in writableDir) and then the
    // environment overrides of every known setting. A missing file is no error.
    void load(const std::string& writableDir, const Environment& env = processEnvironment());
    // Reads "name=value" lines; blank lines and lines starting with '#' are skipped, spaces around
    // name and value trimmed. Unknown names and lines without '=' are logged (by line number) and skipped.
    void loadFile(const std::string& path);

    // The value of a setting, or its documented default.
    std::string get(const std::string& name) const;
    void set(const std::string& name, std::string value) { overrides_[name] = std::move(value); }

    // A value as it may appear in a log line: its first characters and its length.
    static std::string masked(const std::string& value);

private:
    std::map<std::string, std::string> values_;     // file, then environment
    std::map<std::string, std::string> overrides_;  // set()
};

} // namespace engine

#pragma once
// What the entry asks of the host's engine side at the first surface, and the services it sets
// up from the answers: the same set the desktop runner installs, on the device's folders.
#include <memory>
#include <string>

namespace engine {
class Application;
}

namespace jni {

// Static methods of com/plorvane/engine/EngineHelper (see ARCHITECTURE.md for the whole table).
struct HostPaths {
    static constexpr const char* kClass = "com/plorvane/engine/EngineHelper";
    std::string filesDir;   // the app's private files folder: store, settings, written files
    std::string assetDir;   // the folder the host unpacked the assets into
    std::string language;   // two-letter code of the device locale ("en" when unknown)
};

// Asks the host; a missing answer leaves the field at its safe value ("./", "", "en") and is logged.
HostPaths askHost();

// Installs settings, files, the SQLite store, audio through the host, HTTP (libcurl) and the
// host bridge into the director.
void installDeviceServices(const HostPaths& paths);

// Gives the application the device language and hands its open-URL calls (links, and the
// interstitial's "admob" requests) to EngineHelper.openURL.
void connectApplication(engine::Application& app, const HostPaths& paths);

} // namespace jni

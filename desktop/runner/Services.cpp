#include "Services.h"

#include "RecordingAudio.h"
#include "RecordingHost.h"
#include "Session.h"

#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/HostBridge.h>
#include <engine/HttpClient.h>
#include <engine/Log.h>
#include <engine/RecordingAudio.h>
#include <engine/Settings.h>
#include <engine/SqliteStore.h>

#include <filesystem>
#include <set>
#include <string>

namespace runner {
namespace {

std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

std::string storePath(const std::string& dataDir) { return withSlash(dataDir) + engine::SqliteStore::fileName; }

// Headless there is no device: a player that plays nothing but answers like a real one, and looks
// each file up as a real one does, so a sound that no asset folder has is noticed (and logged once).
class DevicelessAudio : public engine::RecordingAudio {
public:
    void preloadMusic(const std::string& file) override { lookUp(file); engine::RecordingAudio::preloadMusic(file); }
    void playMusic(const std::string& file, bool loop) override {
        lookUp(file);
        engine::RecordingAudio::playMusic(file, loop);
    }
    unsigned playEffect(const std::string& file, bool loop) override {
        lookUp(file);
        return engine::RecordingAudio::playEffect(file, loop);
    }
    void preloadEffect(const std::string& file) override { lookUp(file); engine::RecordingAudio::preloadEffect(file); }

private:
    void lookUp(const std::string& file) {
        if (engine::Director::get().files().fullPath(file).empty() && reported_.insert(file).second)
            engine::warn("audio: missing \"%s\", skipped", file.c_str());
    }
    std::set<std::string> reported_;
};

std::unique_ptr<engine::Audio> makeAudio(bool headless) {
    if (headless) return std::make_unique<DevicelessAudio>();
    return engine::makeDefaultAudio();
}

} // namespace

void installPlatformServices(const SessionConfig& config, std::shared_ptr<Recordings> recordings) {
    auto& director = engine::Director::get();
    // The settings file of the data folder and the environment: the collector, tracking id and ad
    // units the game reads, and an asset folder when none is given on the command line.
    director.settings().load(config.dataDir, config.environment);

    std::vector<std::string> roots = config.assetRoots;
    std::string assetDir = config.assetDir.empty() ? director.settings().get("asset_dir") : config.assetDir;
    if (!assetDir.empty()) roots.insert(roots.begin(), assetDir);
    // Said once here: every lookup after this quietly falls through to the other folders.
    std::error_code ec;
    if (!assetDir.empty() && !std::filesystem::is_directory(assetDir, ec))
        engine::warn("files: asset folder \"%s\" not found; assets come from the other folders (the placeholder pack)",
                    assetDir.c_str());
    auto files = std::make_unique<engine::FileSystem>();
    files->setAssetRoots(roots);
    files->setWritablePath(withSlash(config.dataDir));
    director.setFiles(std::move(files));

    director.setStore(std::make_unique<engine::SqliteStore>(storePath(config.dataDir)));
    director.setAudio(makeRecordingAudio(makeAudio(config.headless), recordings));
    // Headless runs are tests: they never reach the network.
    director.setHttp(config.headless ? engine::makeOfflineHttpClient() : engine::makeCurlHttpClient(director.scheduler()));
    director.setHost(makeRecordingHost(engine::makeLoggingHostBridge(), recordings));
}

std::vector<std::string> storeFiles(const std::string& dataDir) {
    std::string base = storePath(dataDir);
    return {base, base + "-wal", base + "-shm", base + "-journal"};
}

} // namespace runner

#include "Services.h"

#include "RecordingAudio.h"
#include "RecordingHost.h"
#include "Session.h"

#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/HostBridge.h>
#include <engine/Log.h>
#include <engine/Store.h>

#if __has_include(<engine/SqliteStore.h>)
#include <engine/SqliteStore.h>
#define MYVUM_HAS_SQLITE_STORE 1
#endif

namespace runner {
namespace {

std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

std::unique_ptr<engine::Store> makeStore(const std::string& dataDir) {
#ifdef MYVUM_HAS_SQLITE_STORE
    return std::make_unique<engine::SqliteStore>(withSlash(dataDir) + engine::SqliteStore::fileName);
#else
    engine::log("store: no persistent store in this build; keeping values in memory");
    return std::make_unique<engine::MemoryStore>();
#endif
}

} // namespace

void installPlatformServices(const SessionConfig& config, std::shared_ptr<Recordings> recordings) {
    auto& director = engine::Director::get();

    auto files = std::make_unique<engine::FileSystem>();
    files->setAssetRoots(config.assetRoots);
    files->setWritablePath(withSlash(config.dataDir));
    director.setFiles(std::move(files));

    director.setStore(makeStore(config.dataDir));
    director.setAudio(makeRecordingAudio(engine::makeSilentAudio(), recordings));
    director.setHost(makeRecordingHost(engine::makeLoggingHostBridge(), recordings));
}

std::vector<std::string> storeFiles(const std::string& dataDir) {
#ifdef MYVUM_HAS_SQLITE_STORE
    std::string base = withSlash(dataDir) + engine::SqliteStore::fileName;
    return {base, base + "-wal", base + "-shm", base + "-journal"};
#else
    (void)dataDir;
    return {};
#endif
}

} // namespace runner

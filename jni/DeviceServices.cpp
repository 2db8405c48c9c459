/*
 * Turns the host's answers about folders and locale into the director's services and the
 * application's language. The answers travel in one HostPaths value: askHost fills it,
 * installDeviceServices uses its folders and connectApplication its language. Settings are loaded
 * before the file system is built, because the asset folder may have to come from them.
 */
#include "DeviceServices.h"

#include "JavaStatics.h"
#include "JniAudio.h"
#include "JniHostBridge.h"

#include <engine/Application.h>
#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/HttpClient.h>
#include <engine/Log.h>
#include <engine/Settings.h>
#include <engine/SqliteStore.h>

namespace jni {
namespace {

// An empty path stays empty instead of becoming "/", the root folder; "/a/b" becomes "/a/b/", so a
// file name can be appended directly.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

std::string ask(const char* method, const char* fallback) {
    auto answer = callStaticString(HostPaths::kClass, method);
    // An empty string counts as no answer too, so a caller sees an empty result only when its own
    // fallback is empty.
    if (!answer || answer->empty()) {
        engine::log("host: no answer to %s; using \"%s\"", method, fallback);
        return fallback;
    }
    return *answer;
}

} // namespace

HostPaths askHost() {
    HostPaths paths;
    paths.filesDir = withSlash(ask("getFilesDir", "./"));
    paths.assetDir = ask("getAssetDir", "");
    paths.language = engine::languageFromLocale(ask("getDeviceLanguage", "en").c_str());
    return paths;
}

void installDeviceServices(const HostPaths& paths) {
    auto& director = engine::Director::get();
    // A device has no environment of the player's: only the settings file of the files folder counts.
    director.settings().load(paths.filesDir, [](const std::string&) { return std::optional<std::string>(); });

    auto files = std::make_unique<engine::FileSystem>();
    // The host's folder wins; the "asset_dir" setting is read only when the host named none.
    std::string assetDir = paths.assetDir.empty() ? director.settings().get("asset_dir") : paths.assetDir;
    if (!assetDir.empty()) files->setAssetRoots({assetDir});
    else engine::log("host: no asset folder; every asset is missing");
    files->setWritablePath(paths.filesDir);
    director.setFiles(std::move(files));

    // Plain concatenation works because askHost ends filesDir with a slash.
    director.setStore(std::make_unique<engine::SqliteStore>(paths.filesDir + engine::SqliteStore::fileName));
    director.setAudio(std::make_unique<JniAudio>());
    director.setHttp(engine::makeCurlHttpClient(director.scheduler()));
    director.setHost(std::make_unique<JniHostBridge>());
}

void connectApplication(engine::Application& app, const HostPaths& paths) {
    app.setLanguageCode(paths.language);
    // The hook captures nothing, so it does not depend on how long app or paths live.
    app.setOpenURLHook([](const std::string& url) {
        callStaticMethod(HostPaths::kClass, "openURL", "(Ljava/lang/String;)V", {url});
    });
}

} // namespace jni

// Placeholder until audio, HTTP and the host bridge land; the platform work replaces this file.
#include <engine/Application.h>
#include <engine/Audio.h>
#include <engine/HostBridge.h>
#include <engine/HttpClient.h>
#include <engine/MessageBridge.h>

namespace engine {
namespace {
// Stands in for a sound device so that callers need no null checks: every command is accepted and
// nothing plays.
struct Silent : Audio {
    void preloadMusic(const std::string&) override {}
    void playMusic(const std::string&, bool) override {}
    void stopMusic(bool) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void rewindMusic() override {}
    bool isMusicPlaying() override { return false; }
    // Reports full volume whatever setMusicVolume() was given; the effects volume behaves the same
    // way.
    float musicVolume() override { return 1; }
    void setMusicVolume(float) override {}
    // Every effect gets the id 0, so ids cannot tell two effects apart.
    unsigned playEffect(const std::string&, bool) override { return 0; }
    void pauseEffect(unsigned) override {}
    void pauseAllEffects() override {}
    void resumeEffect(unsigned) override {}
    void resumeAllEffects() override {}
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}
    float effectsVolume() override { return 1; }
    void setEffectsVolume(float) override {}
    void preloadEffect(const std::string&) override {}
    void unloadEffect(const std::string&) override {}
};
// The request is dropped when send() returns and nothing is reported back, so code that waits for
// a response keeps waiting.
struct Offline : HttpClient { void send(HttpRequest) override {} };
// Calls to the host vanish without being run, stored or logged.
struct Quiet : HostBridge { void callStatic(const std::string&, const std::string&, const std::string&, const std::optional<std::string>&) override {} };
} // namespace
std::unique_ptr<Audio> makeSilentAudio() { return std::make_unique<Silent>(); }
std::unique_ptr<HttpClient> makeOfflineHttpClient() { return std::make_unique<Offline>(); }
std::unique_ptr<HostBridge> makeLoggingHostBridge() { return std::make_unique<Quiet>(); }
// False for every message, as none is passed on.
bool MessageBridge::deliver(const std::string&, const std::string&) { return false; }
// Only records the address in `opened_`, in call order and with repeats kept; no browser is
// started.
void Application::openURL(const std::string& url) { opened_.push_back(url); }
} // namespace engine

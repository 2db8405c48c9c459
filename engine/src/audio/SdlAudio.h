#pragma once
// The SDL_mixer audio player: one music stream and effects on mixer channels.
#include <engine/Audio.h>
#include <functional>
#include <map>
#include <set>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Owns the audio device from open() until destroyed. Engine thread only.
class SdlAudio : public Audio {
public:
    using Locator = AudioLocator;

    // Opens the device; null when no device opens. By default files are found through the director.
    static std::unique_ptr<SdlAudio> open(Locator locate = {});
    ~SdlAudio() override;

    void preloadMusic(const std::string& file) override;
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic(bool release) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void rewindMusic() override;
    bool isMusicPlaying() override;
    float musicVolume() override { return musicVolume_; }
    void setMusicVolume(float v) override;
    unsigned playEffect(const std::string& file, bool loop) override;
    void pauseEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeEffect(unsigned id) override;
    void resumeAllEffects() override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    float effectsVolume() override { return effectsVolume_; }
    void setEffectsVolume(float v) override;
    void preloadEffect(const std::string& file) override;
    void unloadEffect(const std::string& file) override;

private:
    explicit SdlAudio(Locator locate);
    // Path of a playable file, or "" (logged once per name).
    std::string locate(const std::string& file);
    void reportOnce(const std::string& file, const char* what);
    bool loadMusic(const std::string& file);
    Mix_Chunk* chunk(const std::string& file);
    // The mixer channel still playing effect `id`, or -1.
    int channelOf(unsigned id) const;

    Locator locate_;
    std::set<std::string> reported_;
    Mix_Music* music_ = nullptr;
    std::string musicFile_;
    bool musicLoop_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<unsigned> channelOwner_;   // effect id last started on each channel
    unsigned nextId_ = 1;
};

} // namespace engine

#pragma once
// The shared audio player: one background music and any number of effects.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Audio {
public:
    virtual ~Audio() = default;
    virtual void preloadMusic(const std::string& file) = 0;
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic(bool release = false) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void rewindMusic() = 0;
    virtual bool isMusicPlaying() = 0;
    virtual float musicVolume() = 0;
    virtual void setMusicVolume(float v) = 0;
    // Returns the effect's id.
    virtual unsigned playEffect(const std::string& file, bool loop = false) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual float effectsVolume() = 0;
    virtual void setEffectsVolume(float v) = 0;
    virtual void preloadEffect(const std::string& file) = 0;
    virtual void unloadEffect(const std::string& file) = 0;
};

// An audio player that plays nothing (no device); the default until the platform installs one.
std::unique_ptr<Audio> makeSilentAudio();
// Turns a sound's file name into a path to load ("" when there is none).
using AudioLocator = std::function<std::string(const std::string& name)>;
// The SDL_mixer player (.ogg, .wav, and .m4a where a codec exists), or null when no audio device
// opens. Files are found through the director's file system unless `locate` is given.
std::unique_ptr<Audio> makeSdlAudio(AudioLocator locate = {});
// The SDL_mixer player when an audio device opens, else the silent one.
std::unique_ptr<Audio> makeDefaultAudio();

} // namespace engine

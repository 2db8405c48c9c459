#pragma once
// Audio on a device: the host's Java side plays it (a media player for the music, a sound pool
// for the effects), reached through static methods of com/plorvane/engine/EngineSound. Files are
// handed over as full paths found through the director's file system; a file no asset folder has
// is skipped (logged once). Volumes are kept here as well, so reading one never crosses to Java.
#include <engine/Audio.h>

#include <memory>
#include <set>
#include <string>

namespace jni {

class JniAudio : public engine::Audio {
public:
    static constexpr const char* kClass = "com/plorvane/engine/EngineSound";

    void preloadMusic(const std::string& file) override;
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic(bool release = false) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void rewindMusic() override;
    bool isMusicPlaying() override;
    float musicVolume() override { return musicVolume_; }
    void setMusicVolume(float v) override;
    unsigned playEffect(const std::string& file, bool loop = false) override;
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
    // The full path of a sound, or "" (logged the first time) when no asset folder has it.
    std::string locate(const std::string& file);
    std::set<std::string> missing_;
    float musicVolume_ = 1, effectsVolume_ = 1;
};

} // namespace jni

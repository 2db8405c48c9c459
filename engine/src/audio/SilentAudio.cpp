/*
 * An Audio that makes no sound, obtained through makeSilentAudio(). Requests to play, pause or
 * stop return at once, no music is ever reported as playing, and the file names passed in are
 * ignored. The two volumes are the one piece of state it keeps.
 */
#include <engine/Audio.h>

namespace engine {
namespace {

// Keeps the volumes it is given so that callers reading them back see what they set.
class SilentAudio : public Audio {
public:
    void preloadMusic(const std::string&) override {}
    void playMusic(const std::string&, bool) override {}
    void stopMusic(bool) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void rewindMusic() override {}
    bool isMusicPlaying() override { return false; }
    float musicVolume() override { return music_; }
    void setMusicVolume(float v) override { music_ = v; }
    // Every request gets id 0, so nothing distinguishes one effect from another; the pause, resume
    // and stop calls ignore the id they are given.
    unsigned playEffect(const std::string&, bool) override { return 0; }
    void pauseEffect(unsigned) override {}
    void pauseAllEffects() override {}
    void resumeEffect(unsigned) override {}
    void resumeAllEffects() override {}
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}
    float effectsVolume() override { return effects_; }
    void setEffectsVolume(float v) override { effects_ = v; }
    void preloadEffect(const std::string&) override {}
    void unloadEffect(const std::string&) override {}

private:
    float music_ = 1;
    float effects_ = 1;
};

} // namespace

std::unique_ptr<Audio> makeSilentAudio() { return std::make_unique<SilentAudio>(); }

} // namespace engine

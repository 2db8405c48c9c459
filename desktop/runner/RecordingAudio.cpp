/*
 * Wraps another audio player so that play requests leave a trace. Playing music or an effect
 * appends the file name to the shared list and then forwards the call; the other overrides forward
 * straight through, so the inner player's results reach the caller unchanged. The wrapper owns the
 * inner player and only shares the recordings, which can therefore outlive it.
 */
#include "RecordingAudio.h"

namespace runner {
namespace {

class RecordingAudio : public engine::Audio {
public:
    RecordingAudio(std::unique_ptr<engine::Audio> inner, std::shared_ptr<Recordings> into)
        : inner_(std::move(inner)), into_(std::move(into)) {}

    void playMusic(const std::string& file, bool loop) override {
        // Noted before forwarding and whatever the inner player makes of it, so the list holds
        // requests, not proof that a sound was heard.
        into_->sounds.push_back(file);
        inner_->playMusic(file, loop);
    }
    unsigned playEffect(const std::string& file, bool loop) override {
        into_->sounds.push_back(file);
        return inner_->playEffect(file, loop);
    }

    // Preloading adds no entry: a sound that is loaded but not played stays out of the list.
    void preloadMusic(const std::string& file) override { inner_->preloadMusic(file); }
    void stopMusic(bool release) override { inner_->stopMusic(release); }
    void pauseMusic() override { inner_->pauseMusic(); }
    void resumeMusic() override { inner_->resumeMusic(); }
    void rewindMusic() override { inner_->rewindMusic(); }
    bool isMusicPlaying() override { return inner_->isMusicPlaying(); }
    float musicVolume() override { return inner_->musicVolume(); }
    void setMusicVolume(float v) override { inner_->setMusicVolume(v); }
    void pauseEffect(unsigned id) override { inner_->pauseEffect(id); }
    void pauseAllEffects() override { inner_->pauseAllEffects(); }
    void resumeEffect(unsigned id) override { inner_->resumeEffect(id); }
    void resumeAllEffects() override { inner_->resumeAllEffects(); }
    void stopEffect(unsigned id) override { inner_->stopEffect(id); }
    void stopAllEffects() override { inner_->stopAllEffects(); }
    float effectsVolume() override { return inner_->effectsVolume(); }
    void setEffectsVolume(float v) override { inner_->setEffectsVolume(v); }
    void preloadEffect(const std::string& file) override { inner_->preloadEffect(file); }
    void unloadEffect(const std::string& file) override { inner_->unloadEffect(file); }

private:
    std::unique_ptr<engine::Audio> inner_;
    std::shared_ptr<Recordings> into_;
};

} // namespace

std::unique_ptr<engine::Audio> makeRecordingAudio(std::unique_ptr<engine::Audio> inner, std::shared_ptr<Recordings> into) {
    return std::make_unique<RecordingAudio>(std::move(inner), std::move(into));
}

} // namespace runner

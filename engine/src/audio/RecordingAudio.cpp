/*
 * An audio player that makes no sound: commands are passed to record, and the state that real
 * playback would have is tracked beside them. Recording comes before the state change and uses the
 * arguments as given, so calls that have no effect are logged too. Effects stay in a map under
 * their id until they are stopped or unloaded, because nothing here ends them with time.
 */
#include <engine/RecordingAudio.h>

#include <algorithm>

namespace engine {

std::size_t RecordingAudio::count(const std::string& op) const {
    return std::size_t(std::count_if(calls_.begin(), calls_.end(), [&](const AudioCall& c) { return c.op == op; }));
}

bool RecordingAudio::isEffectPlaying(unsigned id) const {
    auto it = effects_.find(id);
    // An id that is unknown or already stopped counts as neither playing nor paused.
    return it != effects_.end() && !it->second.paused;
}

bool RecordingAudio::isEffectPaused(unsigned id) const {
    auto it = effects_.find(id);
    return it != effects_.end() && it->second.paused;
}

void RecordingAudio::preloadMusic(const std::string& file) { record("preloadMusic", file); }

void RecordingAudio::playMusic(const std::string& file, bool loop) {
    record("playMusic", file, loop);
    musicFile_ = file;
    musicState_ = State::Playing;
}

void RecordingAudio::stopMusic(bool release) {
    record("stopMusic", "", release);
    musicState_ = State::Stopped;
    // Without release the file name is kept, so rewindMusic can start the music again after a
    // stop.
    if (release) musicFile_.clear();
}

void RecordingAudio::pauseMusic() {
    record("pauseMusic");
    // Only playing music can be paused. Otherwise a pause and a resume would bring stopped music
    // back to Playing.
    if (musicState_ == State::Playing) musicState_ = State::Paused;
}

void RecordingAudio::resumeMusic() {
    record("resumeMusic");
    if (musicState_ == State::Paused) musicState_ = State::Playing;
}

void RecordingAudio::rewindMusic() {
    record("rewindMusic");
    if (!musicFile_.empty()) musicState_ = State::Playing;
}

void RecordingAudio::setMusicVolume(float v) {
    // The log keeps the raw value while the state is clamped: 1.5 is recorded as 1.5 and stored as
    // 1.
    record("setMusicVolume", "", false, 0, v);
    musicVolume_ = std::clamp(v, 0.0f, 1.0f);
}

unsigned RecordingAudio::playEffect(const std::string& file, bool loop) {
    // The id is drawn before recording so that the log entry can carry it.
    unsigned id = nextId_++;
    record("playEffect", file, loop, id);
    effects_[id] = {file, false};
    return id;
}

void RecordingAudio::pauseEffect(unsigned id) {
    record("pauseEffect", "", false, id);
    if (auto it = effects_.find(id); it != effects_.end()) it->second.paused = true;
}

void RecordingAudio::pauseAllEffects() {
    record("pauseAllEffects");
    for (auto& [id, e] : effects_) e.paused = true;
}

void RecordingAudio::resumeEffect(unsigned id) {
    record("resumeEffect", "", false, id);
    if (auto it = effects_.find(id); it != effects_.end()) it->second.paused = false;
}

void RecordingAudio::resumeAllEffects() {
    record("resumeAllEffects");
    for (auto& [id, e] : effects_) e.paused = false;
}

void RecordingAudio::stopEffect(unsigned id) {
    record("stopEffect", "", false, id);
    // Erasing an id that is not in the map does nothing, so stopping twice is allowed.
    effects_.erase(id);
}

void RecordingAudio::stopAllEffects() {
    record("stopAllEffects");
    effects_.clear();
}

void RecordingAudio::setEffectsVolume(float v) {
    record("setEffectsVolume", "", false, 0, v);
    effectsVolume_ = std::clamp(v, 0.0f, 1.0f);
}

void RecordingAudio::preloadEffect(const std::string& file) { record("preloadEffect", file); }

void RecordingAudio::unloadEffect(const std::string& file) {
    record("unloadEffect", file);
    // Unloading also ends every effect started from that file, playing or paused.
    std::erase_if(effects_, [&](const auto& entry) { return entry.second.file == file; });
}

} // namespace engine

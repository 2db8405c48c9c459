#pragma once
// Test twin of the audio player: plays nothing, keeps every call in order and answers
// questions (is music playing, volumes, effect ids) as a real player would.
#include <engine/Audio.h>
#include <map>
#include <string>
#include <vector>

namespace engine {

struct AudioCall {
    std::string op;       // the member called, e.g. "playEffect"
    std::string file;     // file argument, if any
    bool loop = false;    // loop argument, if any
    unsigned id = 0;      // effect id given or returned, if any
    float volume = 0;     // volume argument, if any
};

class RecordingAudio : public Audio {
public:
    const std::vector<AudioCall>& calls() const { return calls_; }
    // How many calls of the member `op` were made.
    std::size_t count(const std::string& op) const;
    void clear() { calls_.clear(); }
    // The music last played ("" once stopped with release) and effects not stopped yet.
    const std::string& musicFile() const { return musicFile_; }
    bool isEffectPlaying(unsigned id) const;
    bool isEffectPaused(unsigned id) const;

    void preloadMusic(const std::string& file) override;
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic(bool release) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void rewindMusic() override;
    bool isMusicPlaying() override { return musicState_ == State::Playing; }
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
    enum class State { Stopped, Playing, Paused };
    struct Effect {
        std::string file;
        bool paused = false;
    };
    void record(std::string op, std::string file = {}, bool loop = false, unsigned id = 0, float volume = 0) {
        calls_.push_back({std::move(op), std::move(file), loop, id, volume});
    }

    std::vector<AudioCall> calls_;
    std::string musicFile_;
    State musicState_ = State::Stopped;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    std::map<unsigned, Effect> effects_;
    unsigned nextId_ = 1;
};

} // namespace engine

/*
 * Plays one music track and up to 32 simultaneous effects through SDL_mixer. Names go through the
 * locator to a path; the current track is held in music_, while decoded effects stay cached in
 * chunks_ until unloaded or the player is destroyed. A name that cannot be found or loaded joins a
 * set shared by music and effects, is logged once and is not tried again. Each started effect gets
 * a number, and channelOwner_ maps it back to its mixer channel for later pause, resume and stop
 * calls.
 */
#include "audio/SdlAudio.h"

#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Log.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>

namespace engine {
namespace {

constexpr int kChannels = 32;

// Scales 0..1 to the mixer's integer range, clamping first: 0.5 gives 64 of 128.
int mixerVolume(float v) { return int(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

std::string directorPath(const std::string& name) { return Director::get().files().fullPath(name); }

} // namespace

std::unique_ptr<SdlAudio> SdlAudio::open(Locator locate) {
    // Subsystem starts are counted by SDL, so each one that succeeds is paired with a quit, on the
    // failure path below or in the destructor.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        warn("audio: no device (%s), sound is off", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudio>(new SdlAudio(locate ? std::move(locate) : Locator(directorPath)));
}

// Owners start at 0, which is no effect's number: playEffect() returns it for failure.
SdlAudio::SdlAudio(Locator locate) : locate_(std::move(locate)), channelOwner_(kChannels, 0) {}

SdlAudio::~SdlAudio() {
    // Channels and music stop before what they play is freed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Music and chunks are freed while the mixer is still open, since it must not be closed before
    // them.
    if (music_) Mix_FreeMusic(music_);
    for (auto& [file, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::reportOnce(const std::string& file, const char* what) {
    // insert() reports true only for a new name, which keeps a sound requested every frame from
    // flooding the log.
    if (reported_.insert(file).second) log("audio: %s \"%s\", skipped", what, file.c_str());
}

std::string SdlAudio::locate(const std::string& file) {
    std::string path = locate_(file);
    if (path.empty()) reportOnce(file, "cannot find");
    return path;
}

bool SdlAudio::loadMusic(const std::string& file) {
    // The track already loaded is reused without reading the file again.
    if (music_ && musicFile_ == file) return true;
    if (reported_.count(file)) return false;
    std::string path = locate(file);
    if (path.empty()) return false;
    Mix_Music* m = Mix_LoadMUS(path.c_str());
    if (!m) {
        reportOnce(file, "cannot play");
        return false;
    }
    // The old track is let go only once the new one has loaded, so a failed load leaves the
    // current music playing.
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = m;
    musicFile_ = file;
    return true;
}

void SdlAudio::preloadMusic(const std::string& file) { loadMusic(file); }

void SdlAudio::playMusic(const std::string& file, bool loop) {
    if (!loadMusic(file)) return;
    musicLoop_ = loop;
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    // For the mixer, 1 means "once" and -1 "forever".
    Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudio::stopMusic(bool release) {
    Mix_HaltMusic();
    // Without release the track stays loaded, so rewindMusic() or another playMusic() can start it
    // again without a load.
    if (release && music_) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
        musicFile_.clear();
    }
}

void SdlAudio::pauseMusic() { Mix_PauseMusic(); }
void SdlAudio::resumeMusic() { Mix_ResumeMusic(); }

void SdlAudio::rewindMusic() {
    // Starts the current music again from the top, with the loop flag it was played with.
    if (!music_) return;
    Mix_HaltMusic();
    Mix_PlayMusic(music_, musicLoop_ ? -1 : 1);
}

// The mixer still counts paused music as playing, so both questions are needed.
bool SdlAudio::isMusicPlaying() { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlAudio::setMusicVolume(float v) {
    musicVolume_ = std::clamp(v, 0.0f, 1.0f);
    Mix_VolumeMusic(mixerVolume(musicVolume_));
}

Mix_Chunk* SdlAudio::chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    if (reported_.count(file)) return nullptr;
    std::string path = locate(file);
    if (path.empty()) return nullptr;
    // The stream is ours to close: the mixer's own loader leaks it when decoding fails.
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    // The 0 tells the loader not to close the stream, which leaves the single close to the next
    // line.
    Mix_Chunk* c = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!c) {
        reportOnce(file, "cannot play");
        return nullptr;
    }
    chunks_[file] = c;
    return c;
}

unsigned SdlAudio::playEffect(const std::string& file, bool loop) {
    Mix_Chunk* c = chunk(file);
    if (!c) return 0;
    // For effects the count is of extra repeats, so 0 plays once, unlike the music call. Channel
    // -1 picks the first free one.
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;   // every channel busy: the effect is dropped
    // Set on every start, because a channel keeps whatever volume it had before.
    Mix_Volume(channel, mixerVolume(effectsVolume_));
    unsigned id = nextId_++;
    channelOwner_[std::size_t(channel)] = id;
    return id;
}

// An entry outlives its sound, so the channel must also be playing. If effect 5 ended on channel
// 2, asking for 5 gives -1; once effect 9 starts there, 5 no longer matches at all. Paused
// channels count as playing, which lets resumeEffect() find them.
int SdlAudio::channelOf(unsigned id) const {
    if (id == 0) return -1;
    for (int c = 0; c < kChannels; ++c)
        if (channelOwner_[std::size_t(c)] == id && Mix_Playing(c)) return c;
    return -1;
}

void SdlAudio::pauseEffect(unsigned id) {
    if (int c = channelOf(id); c >= 0) Mix_Pause(c);
}
void SdlAudio::pauseAllEffects() { Mix_Pause(-1); }
void SdlAudio::resumeEffect(unsigned id) {
    if (int c = channelOf(id); c >= 0) Mix_Resume(c);
}
void SdlAudio::resumeAllEffects() { Mix_Resume(-1); }
void SdlAudio::stopEffect(unsigned id) {
    if (int c = channelOf(id); c >= 0) Mix_HaltChannel(c);
}
void SdlAudio::stopAllEffects() { Mix_HaltChannel(-1); }

void SdlAudio::setEffectsVolume(float v) {
    effectsVolume_ = std::clamp(v, 0.0f, 1.0f);
    // Channel -1 applies the volume to all channels, so effects already playing change too.
    Mix_Volume(-1, mixerVolume(effectsVolume_));
}

void SdlAudio::preloadEffect(const std::string& file) { chunk(file); }

void SdlAudio::unloadEffect(const std::string& file) {
    auto it = chunks_.find(file);
    if (it == chunks_.end()) return;
    // A channel still playing the sound must let go of it before it is freed.
    for (int c = 0; c < kChannels; ++c)
        if (Mix_GetChunk(c) == it->second) Mix_HaltChannel(c);
    Mix_FreeChunk(it->second);
    chunks_.erase(it);
}

std::unique_ptr<Audio> makeSdlAudio(AudioLocator locate) { return SdlAudio::open(std::move(locate)); }

std::unique_ptr<Audio> makeDefaultAudio() {
    // With no audio device, callers still get a working player, just a silent one.
    if (auto sdl = SdlAudio::open()) return sdl;
    return makeSilentAudio();
}

} // namespace engine

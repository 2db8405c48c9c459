/*
 * Tests two audio players: the SDL one, run on the dummy driver with small files written to a
 * temporary folder, and a recording one that keeps the calls made to it and answers state queries.
 * The SDL tests read results back from the player, from the mixer's channel counts and from
 * captured log lines. Their fixture sets the driver and the log sink before it makes the player,
 * which finds its files through a lookup into that folder.
 */
#include "TempDir.h"
#include <engine/Log.h>
#include <engine/RecordingAudio.h>

#include <engine/Audio.h>

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Two seconds of 8-bit mono silence at 8 kHz.
void writeWav(const fs::path& path) {
    // One byte per sample, so this is also the size of the data: 16000 bytes.
    const std::uint32_t rate = 8000, samples = rate * 2;
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    // The size counts what follows the first eight bytes: 4 for WAVE, 24 for the format chunk, 8
    // for the data header and then the samples, 36 + 16000 in all.
    f.write("RIFF", 4); u32(36 + samples); f.write("WAVEfmt ", 8);
    // Format chunk of 16 bytes: PCM, one channel, rate, bytes per second (equal to the rate at one
    // byte a sample), block size 1, 8 bits.
    u32(16); u16(1); u16(1); u32(rate); u32(rate); u16(1); u16(8);
    f.write("data", 4); u32(samples);
    // Unsigned 8-bit sound rests at 128, not 0.
    std::string silence(samples, char(128));
    f.write(silence.data(), std::streamsize(silence.size()));
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = folder_.path();
        writeWav(dir_ / "BGM.wav");
        writeWav(dir_ / "zub jump.wav");
        // Exists but cannot be decoded, unlike a missing name, which the lookup below answers with
        // an empty path.
        std::ofstream(dir_ / "broken.ogg") << "not a sound";
        // Unit tests never open a real device, whatever the environment says.
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        setLogSink([this](const std::string& line) { lines_.push_back(line); });
        audio_ = makeSdlAudio([this](const std::string& name) {
            return fs::exists(dir_ / name) ? (dir_ / name).string() : std::string();
        });
        ASSERT_TRUE(audio_) << "the dummy audio driver always opens";
    }
    void TearDown() override {
        // The player goes first, so anything it logs while closing still reaches the sink; the
        // sink holds this and must be cleared before the fixture is destroyed.
        audio_.reset();
        setLogSink({});
    }
    std::size_t linesWith(const std::string& text) const {
        return std::size_t(std::count_if(lines_.begin(), lines_.end(), [&](auto& l) { return l.find(text) != std::string::npos; }));
    }

    TempDir folder_{"sdlaudio"};
    fs::path dir_;
    std::vector<std::string> lines_;
    std::unique_ptr<Audio> audio_;
};

} // namespace

TEST_F(SdlAudioTest, MusicPlaysPausesResumesAndStops) {
    audio_->setMusicVolume(0.3f);
    audio_->playMusic("BGM.wav", true);
    EXPECT_TRUE(audio_->isMusicPlaying());
    EXPECT_FLOAT_EQ(audio_->musicVolume(), 0.3f);
    audio_->pauseMusic();
    EXPECT_FALSE(audio_->isMusicPlaying());
    audio_->resumeMusic();
    EXPECT_TRUE(audio_->isMusicPlaying());
    audio_->stopMusic(false);
    EXPECT_FALSE(audio_->isMusicPlaying());
    audio_->rewindMusic();
    EXPECT_TRUE(audio_->isMusicPlaying()) << "rewind starts the kept music again";
    audio_->stopMusic(true);
    audio_->rewindMusic();
    EXPECT_FALSE(audio_->isMusicPlaying()) << "nothing left to rewind after a release";
}

// The mixer's own channel counts show what each call did: both effects loop, so neither ends by
// itself while the test looks.
TEST_F(SdlAudioTest, EffectsGetDistinctIdsAndAreControlledById) {
    // Channel -1 asks the mixer for the count over all channels.
    auto playing = [] { return Mix_Playing(-1); };   // paused channels count as playing
    auto paused = [] { return Mix_Paused(-1); };
    unsigned a = audio_->playEffect("zub jump.wav", true);
    unsigned b = audio_->playEffect("zub jump.wav", true);
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(playing(), 2);
    audio_->pauseEffect(a);
    EXPECT_EQ(paused(), 1);
    audio_->resumeEffect(a);
    EXPECT_EQ(paused(), 0);
    audio_->stopEffect(a);
    EXPECT_EQ(playing(), 1);
    audio_->stopEffect(a);   // already stopped: no effect on anything else
    EXPECT_EQ(playing(), 1);
    // a was stopped above, so b is the only one left to pause.
    audio_->pauseAllEffects();
    EXPECT_EQ(paused(), 1);
    audio_->resumeAllEffects();
    EXPECT_EQ(paused(), 0);
    audio_->setEffectsVolume(2.0f);
    EXPECT_FLOAT_EQ(audio_->effectsVolume(), 1.0f);
    // Unloading a sound that is still playing must stop it before freeing it.
    audio_->unloadEffect("zub jump.wav");
    EXPECT_EQ(playing(), 0);
    EXPECT_NE(audio_->playEffect("zub jump.wav"), 0u) << "an unloaded sound loads again on demand";
    EXPECT_EQ(playing(), 1);
    audio_->stopAllEffects();
    EXPECT_EQ(playing(), 0);
}

TEST_F(SdlAudioTest, MissingOrUnplayableFilesAreLoggedOnceAndSkipped) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(audio_->playEffect("nowhere.ogg"), 0u);
        EXPECT_EQ(audio_->playEffect("broken.ogg"), 0u);
        audio_->playMusic("nowhere.ogg", true);
        audio_->preloadEffect("broken.ogg");
    }
    EXPECT_FALSE(audio_->isMusicPlaying());
    // Six requests for this name, through playEffect and playMusic, leave one line, so a failure
    // is remembered across both kinds of call.
    EXPECT_EQ(linesWith("\"nowhere.ogg\""), 1u);
    EXPECT_EQ(linesWith("\"broken.ogg\""), 1u);
}

TEST(RecordingAudio, KeepsEveryCallAndAnswersLikeAPlayer) {
    RecordingAudio audio;
    audio.setMusicVolume(0.3f);
    audio.playMusic("BGM.ogg", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic(false);
    audio.resumeMusic();
    EXPECT_FALSE(audio.isMusicPlaying()) << "resume does not restart stopped music";

    unsigned a = audio.playEffect("zub jump.ogg", false);
    unsigned b = audio.playEffect("jumping.ogg", true);
    EXPECT_NE(a, b);
    audio.pauseAllEffects();
    EXPECT_TRUE(audio.isEffectPaused(a));
    audio.resumeEffect(b);
    EXPECT_TRUE(audio.isEffectPlaying(b));
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(b));
    EXPECT_FALSE(audio.isEffectPaused(a));

    // Eleven counts the commands alone; the state queries are not recorded. Index 7 below is
    // therefore the second playEffect, after six music calls and the first effect.
    ASSERT_EQ(audio.calls().size(), 11u);
    EXPECT_EQ(audio.calls()[0].op, "setMusicVolume");
    EXPECT_FLOAT_EQ(audio.calls()[0].volume, 0.3f);
    EXPECT_EQ(audio.calls()[1].file, "BGM.ogg");
    EXPECT_TRUE(audio.calls()[1].loop);
    EXPECT_EQ(audio.calls()[7].op, "playEffect");
    EXPECT_EQ(audio.calls()[7].id, b);
    EXPECT_TRUE(audio.calls()[7].loop);
    EXPECT_EQ(audio.count("stopAllEffects"), 1u);
}

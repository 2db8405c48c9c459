#pragma once
// Shorthands for the director's shared audio player: one background music, any number of effects.
#include <string>

class QUVSound {
public:
    static void applyPreloadMusic(const std::string& file);
    static void playMusic(const std::string& file, bool loop = false);
    static void stopMusic(bool release = false);
    static void pauseMusic();
    static void resumeMusic();
    static void rewindMusic();
    // Both report whether music is playing: our player has no separate "would play" query.
    static bool checkPlayMusic();
    static bool checkMusicPlaying();
    static float fetchMusicVolume();
    static void applyMusicVolume(float volume);
    static float fetchEffectsVolume();
    static void applyEffectsVolume(float volume);
    // Returns the effect's id.
    static unsigned playEffect(const std::string& file, bool loop = false);
    static void pauseEffect(unsigned id);
    static void pauseAllEffects();
    static void resumeEffect(unsigned id);
    static void resumeAllEffects();
    static void stopEffect(unsigned id);
    static void stopAllEffects();
    static void preloadEffect(const std::string& file);
    static void unloadEffect(const std::string& file);
};

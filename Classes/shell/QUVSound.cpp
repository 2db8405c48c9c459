/*
 * Passes each sound call on to the director's audio player, reached through one local helper.
 * Nothing is remembered here: playing state, volumes and effect ids belong to that player. The id
 * that playEffect returns is what pauseEffect, resumeEffect and stopEffect take to pick out one
 * effect.
 */
#include "shell/QUVSound.h"

#include <engine/Audio.h>
#include <engine/Director.h>

namespace {
// Looked up at every call instead of being cached, so no reference is held here across a
// Director::reset.
engine::Audio& audio() { return engine::Director::get().audio(); }
} // namespace

void QUVSound::applyPreloadMusic(const std::string& file) { audio().preloadMusic(file); }
// The header defaults loop to false, so music meant to go round needs true passed explicitly.
void QUVSound::playMusic(const std::string& file, bool loop) { audio().playMusic(file, loop); }
void QUVSound::stopMusic(bool release) { audio().stopMusic(release); }
void QUVSound::pauseMusic() { audio().pauseMusic(); }
void QUVSound::resumeMusic() { audio().resumeMusic(); }
void QUVSound::rewindMusic() { audio().rewindMusic(); }
bool QUVSound::checkPlayMusic() { return audio().isMusicPlaying(); }
bool QUVSound::checkMusicPlaying() { return audio().isMusicPlaying(); }
float QUVSound::fetchMusicVolume() { return audio().musicVolume(); }
void QUVSound::applyMusicVolume(float volume) { audio().setMusicVolume(volume); }
float QUVSound::fetchEffectsVolume() { return audio().effectsVolume(); }
void QUVSound::applyEffectsVolume(float volume) { audio().setEffectsVolume(volume); }
unsigned QUVSound::playEffect(const std::string& file, bool loop) { return audio().playEffect(file, loop); }
void QUVSound::pauseEffect(unsigned id) { audio().pauseEffect(id); }
void QUVSound::pauseAllEffects() { audio().pauseAllEffects(); }
void QUVSound::resumeEffect(unsigned id) { audio().resumeEffect(id); }
void QUVSound::resumeAllEffects() { audio().resumeAllEffects(); }
void QUVSound::stopEffect(unsigned id) { audio().stopEffect(id); }
void QUVSound::stopAllEffects() { audio().stopAllEffects(); }
void QUVSound::preloadEffect(const std::string& file) { audio().preloadEffect(file); }
void QUVSound::unloadEffect(const std::string& file) { audio().unloadEffect(file); }

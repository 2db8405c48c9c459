/*
 * Forwards the engine's audio requests to static Java methods, each with its signature written out
 * beside the arguments. Requests that name a file go through locate first, and one whose file is
 * not found ends there without reaching Java. A playing effect is addressed afterwards by the id
 * that playEffect returned. A signature and its argument types have to change together, since the
 * compiler does not compare them.
 */
#include "JniAudio.h"

#include "JavaStatics.h"

#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Log.h>

#include <algorithm>

namespace jni {
namespace {

// Drops the result; isMusicPlaying and playEffect need theirs and use callStaticMethod directly.
void call(const char* method, const char* signature, const std::vector<JavaArg>& args = {}) {
    callStaticMethod(JniAudio::kClass, method, signature, args);
}

// Ids from playEffect started as positive jints, so converting them back loses nothing.
jint effectId(unsigned id) { return jint(id); }

} // namespace

std::string JniAudio::locate(const std::string& file) {
    std::string path = engine::Director::get().files().fullPath(file);
    // insert reports true only for a name not yet in the set, which limits the log to one line per
    // file; the lookup itself is repeated on each request.
    if (path.empty() && missing_.insert(file).second) engine::log("audio: missing \"%s\", skipped", file.c_str());
    return path;
}

void JniAudio::preloadMusic(const std::string& file) {
    if (auto path = locate(file); !path.empty()) call("preloadMusic", "(Ljava/lang/String;)V", {path});
}

void JniAudio::playMusic(const std::string& file, bool loop) {
    if (auto path = locate(file); !path.empty())
        call("playMusic", "(Ljava/lang/String;Z)V", {path, jboolean(loop ? JNI_TRUE : JNI_FALSE)});
}

// The jboolean cast picks the right JavaArg alternative: the bare conditional is an int and would
// be passed as a jint, which does not fit "(Z)V".
void JniAudio::stopMusic(bool release) { call("stopMusic", "(Z)V", {jboolean(release ? JNI_TRUE : JNI_FALSE)}); }
void JniAudio::pauseMusic() { call("pauseMusic", "()V"); }
void JniAudio::resumeMusic() { call("resumeMusic", "()V"); }
void JniAudio::rewindMusic() { call("rewindMusic", "()V"); }

bool JniAudio::isMusicPlaying() {
    // A failed call gives a zeroed result, which reads here as not playing.
    return callStaticMethod(kClass, "isMusicPlaying", "()Z").z == JNI_TRUE;
}

void JniAudio::setMusicVolume(float v) {
    // A volume of 1.5 is stored and sent as 1.0, so musicVolume reports what Java was given.
    musicVolume_ = std::clamp(v, 0.0f, 1.0f);
    call("setMusicVolume", "(F)V", {jfloat(musicVolume_)});
}

unsigned JniAudio::playEffect(const std::string& file, bool loop) {
    std::string path = locate(file);
    if (path.empty()) return 0;
    jint id = callStaticMethod(kClass, "playEffect", "(Ljava/lang/String;Z)I", {path, jboolean(loop ? JNI_TRUE : JNI_FALSE)}).i;
    // Zero means no effect started: a missing file, a failed call and a zero or negative id from
    // Java all end up as 0.
    return id > 0 ? unsigned(id) : 0;
}

void JniAudio::pauseEffect(unsigned id) { call("pauseEffect", "(I)V", {effectId(id)}); }
void JniAudio::pauseAllEffects() { call("pauseAllEffects", "()V"); }
void JniAudio::resumeEffect(unsigned id) { call("resumeEffect", "(I)V", {effectId(id)}); }
void JniAudio::resumeAllEffects() { call("resumeAllEffects", "()V"); }
void JniAudio::stopEffect(unsigned id) { call("stopEffect", "(I)V", {effectId(id)}); }
void JniAudio::stopAllEffects() { call("stopAllEffects", "()V"); }

void JniAudio::setEffectsVolume(float v) {
    effectsVolume_ = std::clamp(v, 0.0f, 1.0f);
    call("setEffectsVolume", "(F)V", {jfloat(effectsVolume_)});
}

void JniAudio::preloadEffect(const std::string& file) {
    if (auto path = locate(file); !path.empty()) call("preloadEffect", "(Ljava/lang/String;)V", {path});
}

void JniAudio::unloadEffect(const std::string& file) {
    // Java knows sounds by full path, so unloading has to resolve the name just as preloading
    // does.
    if (auto path = locate(file); !path.empty()) call("unloadEffect", "(Ljava/lang/String;)V", {path});
}

} // namespace jni

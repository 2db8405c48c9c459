// The native entry points the host's engine activity calls. They only forward: to the director's
// dispatchers and to the game's application object, whose lifecycle logic is the game's own.
// The host calls all of them on its rendering thread (the engine thread).
#include "DeviceServices.h"
#include "JavaText.h"
#include "JavaVm.h"

#include <GameEntry.h>
#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/EditBox.h>
#include <engine/FrameTimer.h>
#include <engine/Input.h>
#include <engine/Log.h>
#include <engine/MessageBridge.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>
#include <engine/Settings.h>
#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>

#include <cstdlib>
#include <map>
#include <string>
#include <memory>
#include <vector>

namespace {

constexpr jint kKeycodeBack = 4;

// What the entry keeps between calls: the application object (created by the first surface,
// alive until the process ends), the fingers down and the real time between frames.
struct NativeState {
    std::unique_ptr<engine::Application> app;
    std::map<int, engine::Ptr<engine::Touch>> touches;
    engine::FrameTimer timer;
    float fixedStep = 0;   // > 0: the "frame_step" setting replaces real time
};

NativeState& state() {
    static NativeState s;
    return s;
}

// A recorded run (a test of the whole entry, a reproduced report) fixes the frame time and the seed
// of the random sources in the settings file; a live device leaves both empty.
void useRepeatableRunSettings(NativeState& s, engine::Director& director) {
    s.fixedStep = std::strtof(director.settings().get("frame_step").c_str(), nullptr);
    if (!(s.fixedStep > 0 && s.fixedStep <= engine::FrameTimer::kMaxStep)) s.fixedStep = 0;
    std::string seed = director.settings().get("random_seed");
    if (!seed.empty()) director.setRandom(std::make_unique<engine::SeededRandom>(std::strtoull(seed.c_str(), nullptr, 10)));
}

engine::Vec2 canvasPoint(float x, float y) { return engine::Director::get().convertToGL({x, y}); }

jsize lengthOf(JNIEnv* env, jarray array) { return array ? env->GetArrayLength(array) : -1; }

// The known fingers among ids, moved to their new points. Arrays that are missing or of unequal
// lengths cannot be paired up: they are no touches, said in one line.
engine::TouchSet touchSet(JNIEnv* env, const char* phase, jintArray ids, jfloatArray xs, jfloatArray ys) {
    engine::TouchSet set;
    jsize n = lengthOf(env, ids), nx = lengthOf(env, xs), ny = lengthOf(env, ys);
    if (n < 0 || nx != n || ny != n) {
        engine::log("touches %s: arrays missing or of unequal lengths (ids %d, xs %d, ys %d; -1 is missing); no touches",
                    phase, int(n), int(nx), int(ny));
        return set;
    }
    std::vector<jint> id(static_cast<std::size_t>(n));
    std::vector<jfloat> x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n));
    env->GetIntArrayRegion(ids, 0, n, id.data());
    env->GetFloatArrayRegion(xs, 0, n, x.data());
    env->GetFloatArrayRegion(ys, 0, n, y.data());
    auto& touches = state().touches;
    for (std::size_t i = 0; i < id.size(); ++i) {
        auto it = touches.find(id[i]);
        if (it == touches.end()) continue;   // a finger we never saw go down
        it->second->moveTo({x[i], y[i]}, canvasPoint(x[i], y[i]));
        set.push_back(it->second.get());
    }
    return set;
}

// Touch objects outlive the dispatch that ends them, then are let go.
void forget(const engine::TouchSet& set) {
    for (engine::Touch* t : set) state().touches.erase(t->id());
}

// Where the host's keyboard types: the box editing in the running scene (a box that is not in it
// has ended its editing on the way out), or null when none is.
engine::EditBox* editingBox() {
    engine::Scene* scene = engine::Director::get().runningScene();
    return scene ? engine::EditBox::editingIn(*scene) : nullptr;
}

} // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) { return jni::keepVm(vm); }

// Each time the rendering surface is created, with its GL ES 2 context current: the first time
// sets up the services from what the host names (files folder, asset folder, locale) and starts
// the game; later times (a lost and re-created context) only bring drawing back: the textures are
// uploaded again from the pixels the engine keeps when they are next drawn. Nothing of the game
// runs then.
JNIEXPORT void JNICALL Java_com_plorvane_engine_EngineRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    NativeState& s = state();
    engine::Director& director = engine::Director::get();
    director.setFrameSize({float(width), float(height)});
    if (!s.app) {
        jni::HostPaths paths = jni::askHost();
        jni::installDeviceServices(paths);
        useRepeatableRunSettings(s, director);
        director.setRenderer(engine::makeGlesRenderer());
        s.app = makeGameApplication();
        jni::connectApplication(*s.app, paths);
        director.setApplication(s.app.get());
        s.timer.restart(engine::steadySeconds());
        s.app->launchFinished();
    } else {
        engine::log("surface re-created (%dx%d): graphics reloaded", int(width), int(height));
        director.reloadGraphics();
    }
}

JNIEXPORT void JNICALL Java_com_plorvane_engine_EngineRenderer_nativeRender(JNIEnv*, jclass) {
    NativeState& s = state();
    if (!s.app) return;
    engine::Director& director = engine::Director::get();
    director.tick(s.fixedStep > 0 ? s.fixedStep : s.timer.step(engine::steadySeconds()));
    director.draw();
}

JNIEXPORT void JNICALL Java_com_plorvane_engine_EngineRenderer_nativeOnPause(JNIEnv*, jclass) {
    if (state().app) state().app->enteredBackground();
}

JNIEXPORT void JNICALL Java_com_plorvane_engine_EngineRenderer_nativeOnResume(JNIEnv*, jclass) {
    if (state().app) {
        state().timer.restart(engine::steadySeconds());   // the time away is not one long frame
        state().app->willEnterForeground();
    }
}

JNIEXPORT void JNICALL Java_com_plorvane_engine_EngineRenderer_nativeTouchesBegin(JNIEnv*, jclass, jint id, jfloat x,
                                                                                    jfloat y) {
    auto& touches = state().touches;
    if (touches.count(id)) return;   // the same finger cannot go down twice
    auto* touch = new engine::Touch(id, {x, y}, canvasPoint(x, y));
    touches[id] = engine::Ptr<engine::Touch>::adopt(touch);
    engine::Director::get().touchDispatcher().touchesBegan({touch});
}

JNIEXPORT void JNICALL Java_com_plorvane_engine_EngineRenderer_nativeTouchesMove(JNIEnv* env, jclass, jintArray ids,
                                                                                   jfloatArray xs, jfloatArray ys) {
    auto set = touchSet(env, "move", ids, xs, ys);
    if (!set.empty()) engine::Director::get().touchDispatcher().touchesMoved(set);
}

JNIEXPORT void JNICALL Java_com_plorvane_engine_EngineRenderer_nativeTouchesEnd(JNIEnv*, jclass, jint id, jfloat x,
                                                                                  jfloat y) {
    auto it = state().touches.find(id);
    if (it == state().touches.end()) return;
    engine::Ptr<engine::Touch> touch = it->second;
    touch->moveTo({x, y}, canvasPoint(x, y));
    engine::Director::get().touchDispatcher().touchesEnded({touch.get()});
    forget({touch.get()});
}

JNIEXPORT void JNICALL Java_com_plorvane_engine_EngineRenderer_nativeTouchesCancel(JNIEnv* env, jclass, jintArray ids,
                                                                                     jfloatArray xs, jfloatArray ys) {
    auto set = touchSet(env, "cancel", ids, xs, ys);
    if (set.empty()) return;
    std::vector<engine::Ptr<engine::Touch>> keep(set.begin(), set.end());
    engine::Director::get().touchDispatcher().touchesCancelled(set);
    forget(set);
}

// True when the key was the game's (only the back key is).
JNIEXPORT jboolean JNICALL Java_com_plorvane_engine_EngineRenderer_nativeKeyDown(JNIEnv*, jclass, jint keyCode) {
    if (keyCode != kKeycodeBack) return JNI_FALSE;
    engine::Director::get().input().backKey();
    return JNI_TRUE;
}

// The host's keyboard, while an edit box has asked for it (EngineHelper.showKeyboard): typed text,
// one character deleted before the cursor (the end), the return key. With no box editing (the
// keyboard was late) they do nothing.
JNIEXPORT void JNICALL Java_com_plorvane_engine_EngineRenderer_nativeInsertText(JNIEnv* env, jclass, jstring text) {
    if (engine::EditBox* box = editingBox(); box && text) box->insertText(jni::utf8Of(env, text));
}

JNIEXPORT void JNICALL Java_com_plorvane_engine_EngineRenderer_nativeDeleteBackward(JNIEnv*, jclass) {
    if (engine::EditBox* box = editingBox()) box->deleteBackward();
}

JNIEXPORT void JNICALL Java_com_plorvane_engine_EngineRenderer_nativeKeyboardReturn(JNIEnv*, jclass) {
    if (engine::EditBox* box = editingBox()) box->pressReturn();
}

// A named JSON message from the host.
JNIEXPORT jboolean JNICALL Java_com_plorvane_engine_EngineRenderer_nativeMessage(JNIEnv* env, jclass, jstring name,
                                                                                   jstring json) {
    if (!name || !json) return JNI_FALSE;
    const char* n = env->GetStringUTFChars(name, nullptr);
    const char* j = env->GetStringUTFChars(json, nullptr);
    bool ok = n && j && engine::Director::get().messages().deliver(n, j);
    if (n) env->ReleaseStringUTFChars(name, n);
    if (j) env->ReleaseStringUTFChars(json, j);
    return ok ? JNI_TRUE : JNI_FALSE;
}

} // extern "C"

#include "JavaVm.h"

#include <atomic>

namespace jni {
namespace {
// The one VM of the process, set once when the library is loaded.
std::atomic<JavaVM*> loadedVm{nullptr};

// A thread this library attached is detached when it ends, so the VM never keeps a dead thread.
struct Attachment {
    JavaVM* vm = nullptr;
    ~Attachment() { if (vm) vm->DetachCurrentThread(); }
};
thread_local Attachment attachment;
} // namespace

jint keepVm(JavaVM* vm) {
    loadedVm = vm;
    return JNI_VERSION_1_4;
}

JavaVM* vm() { return loadedVm; }

JNIEnv* env() {
    JavaVM* v = loadedVm;
    if (!v) return nullptr;
    void* e = nullptr;
    jint got = v->GetEnv(&e, JNI_VERSION_1_4);
    if (got == JNI_EDETACHED) {
        if (v->AttachCurrentThread(&e, nullptr) != JNI_OK) return nullptr;
        attachment.vm = v;
    } else if (got != JNI_OK) {
        return nullptr;
    }
    return static_cast<JNIEnv*>(e);
}

} // namespace jni

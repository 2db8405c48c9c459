#pragma once
// The Java VM the host loaded us into, and the JNI environment of the calling thread.
#include <jni.h>

namespace jni {

// Keeps the VM (JNI_OnLoad) and returns the JNI version this library needs (1.4).
jint keepVm(JavaVM* vm);
JavaVM* vm();
// The calling thread's environment, attaching the thread to the VM when it is not yet; null
// when there is no VM or attaching fails.
JNIEnv* env();

// Deletes a local reference when it goes out of scope.
class LocalRef {
public:
    LocalRef(JNIEnv* e, jobject o) : env_(e), object_(o) {}
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    ~LocalRef() { if (object_) env_->DeleteLocalRef(object_); }
    jobject get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    JNIEnv* env_;
    jobject object_;
};

} // namespace jni

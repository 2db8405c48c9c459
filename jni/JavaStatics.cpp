/*
 * Finds a static Java method by class path, name and signature in the calling thread's JNI
 * environment, calls it and turns the outcome into a C++ value. Both kinds of call build a Target,
 * which holds the class reference until the call is over, and return an empty result when its
 * method id is null. Exceptions are cleared right after a lookup or call that may raise one,
 * because most JNI functions must not run while one is pending.
 */
#include "JavaStatics.h"

#include "JavaVm.h"

#include <engine/Log.h>

namespace jni {

bool clearedException(JNIEnv* e) {
    if (!e->ExceptionCheck()) return false;
    e->ExceptionClear();
    return true;
}

char returnKind(const std::string& signature) {
    auto close = signature.find(')');
    // For "(I)V" the parenthesis is at index 2 and the result is the 'V' at 3; "()" has nothing
    // after it and gives '\0'.
    return close == std::string::npos || close + 1 >= signature.size() ? '\0' : signature[close + 1];
}

namespace {
bool cleared(JNIEnv* e) { return clearedException(e); }

// The class and method, or a null method (nothing pending) when the host lacks either.
struct Target {
    JNIEnv* env = nullptr;
    jclass cls = nullptr;
    jmethodID id = nullptr;
    Target(const char* classPath, const char* method, const char* signature) : env(jni::env()) {
        if (!env) return;
        cls = env->FindClass(classPath);
        if (cleared(env) || !cls) {
            // With cls null the destructor has nothing to release, and id keeps its null, the one
            // thing callers test.
            cls = nullptr;
            return;
        }
        id = env->GetStaticMethodID(cls, method, signature);
        if (cleared(env)) id = nullptr;
    }
    ~Target() {
        // A local reference otherwise lasts until the native method returns to Java or the thread
        // detaches, so repeated calls would pile them up.
        if (env && cls) env->DeleteLocalRef(cls);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
};

} // namespace

jvalue callStaticMethod(const char* classPath, const char* method, const char* signature, const std::vector<JavaArg>& args) {
    jvalue result{};
    Target t(classPath, method, signature);
    if (!t.id) return result;
    std::vector<jvalue> values(args.size());
    // Keeps the created strings apart from the other arguments, so that they can be released after
    // the call.
    std::vector<jstring> strings;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (auto* s = std::get_if<std::string>(&args[i])) {
            strings.push_back(t.env->NewStringUTF(s->c_str()));
            values[i].l = strings.back();
        } else if (auto* n = std::get_if<jint>(&args[i])) {
            values[i].i = *n;
        } else if (auto* f = std::get_if<jfloat>(&args[i])) {
            values[i].f = *f;
        } else {
            values[i].z = std::get<jboolean>(args[i]);
        }
    }
    const jvalue* a = values.empty() ? nullptr : values.data();
    // The A forms read each jvalue by the type in the signature, so the member filled above must
    // be the one the signature names.
    switch (returnKind(signature)) {
    case 'V': t.env->CallStaticVoidMethodA(t.cls, t.id, a); break;
    case 'Z': result.z = t.env->CallStaticBooleanMethodA(t.cls, t.id, a); break;
    case 'I': result.i = t.env->CallStaticIntMethodA(t.cls, t.id, a); break;
    case 'F': result.f = t.env->CallStaticFloatMethodA(t.cls, t.id, a); break;
    default: engine::log("host: %s %s is not a call this entry makes", method, signature); break;
    }
    if (cleared(t.env)) {
        engine::log("host: %s threw", method);
        // What a call returns after throwing has no meaning, so callers get zero instead.
        result = jvalue{};
    }
    for (jstring s : strings)
        if (s) t.env->DeleteLocalRef(s);
    return result;
}

std::optional<std::string> callStaticString(const char* classPath, const char* method) {
    Target t(classPath, method, "()Ljava/lang/String;");
    if (!t.id) return std::nullopt;
    auto text = static_cast<jstring>(t.env->CallStaticObjectMethod(t.cls, t.id));
    if (cleared(t.env) || !text) {
        engine::log("host: %s gave nothing", method);
        return std::nullopt;
    }
    std::optional<std::string> out;
    if (const char* chars = t.env->GetStringUTFChars(text, nullptr)) {
        // Copies the characters before the release below makes the pointer invalid; if the VM gave
        // no characters, out stays without a value.
        out = chars;
        t.env->ReleaseStringUTFChars(text, chars);
    }
    t.env->DeleteLocalRef(text);
    return out;
}

} // namespace jni

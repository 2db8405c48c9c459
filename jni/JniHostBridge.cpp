/*
 * Turns the engine's host calls into JNI calls on the calling thread. Both general calls find the
 * class, then the method id, then invoke, and give up at the first step that fails. Exceptions are
 * cleared after each lookup and invocation, because most JNI functions must not be called while
 * one is pending. The keyboard calls take the shorter way through callStaticMethod.
 */
#include "JniHostBridge.h"

#include "DeviceServices.h"
#include "JavaStatics.h"
#include "JavaVm.h"

#include <engine/Log.h>

namespace jni {
namespace {

bool cleared(JNIEnv* e) { return clearedException(e); }

// The class, or null (and no exception pending) when the host has none by that path.
jclass findClass(JNIEnv* e, const std::string& classPath) {
    jclass c = e->FindClass(classPath.c_str());
    if (cleared(e)) return nullptr;
    return c;
}

} // namespace

void JniHostBridge::callStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                               const std::optional<std::string>& argument) {
    JNIEnv* e = env();
    if (!e) return;
    // The closing parenthesis is part of the match, so a String followed by further parameters is
    // refused.
    bool takesString = signature.rfind("(Ljava/lang/String;)", 0) == 0;
    bool takesNothing = signature.rfind("()", 0) == 0;
    char kind = returnKind(signature);
    // With an argument, "(Ljava/lang/String;)V" passes, while "()V" and "(Ljava/lang/String;)I"
    // are logged and dropped.
    if ((argument ? !takesString : !takesNothing) || (kind != 'V' && kind != 'L' && kind != '[')) {
        engine::log("host: %s %s is not a call this bridge makes", method.c_str(), signature.c_str());
        return;
    }
    LocalRef cls(e, findClass(e, classPath));
    if (!cls) return;
    jmethodID id = e->GetStaticMethodID(static_cast<jclass>(cls.get()), method.c_str(), signature.c_str());
    if (cleared(e) || !id) return;

    LocalRef text(e, argument ? e->NewStringUTF(argument->c_str()) : nullptr);
    if (cleared(e)) return;
    jvalue args[1];
    // Null without an argument; the method then has no parameters and the slot is not read.
    args[0].l = text.get();
    if (kind == 'V') {
        e->CallStaticVoidMethodA(static_cast<jclass>(cls.get()), id, args);
    } else {
        // The result is unused, but its local reference must still be freed; DeleteLocalRef is
        // allowed with an exception pending.
        LocalRef result(e, e->CallStaticObjectMethodA(static_cast<jclass>(cls.get()), id, args));
    }
    if (cleared(e)) engine::log("host: %s threw", method.c_str());
}

// Both signatures must describe calls without arguments, the getter's returning an object and the
// method's returning void, as they are invoked that way.
void JniHostBridge::callOnInstance(const std::string& classPath, const std::string& getter,
                                   const std::string& getterSignature, const std::string& method,
                                   const std::string& signature) {
    JNIEnv* e = env();
    if (!e) return;
    LocalRef cls(e, findClass(e, classPath));
    if (!cls) return;
    jmethodID get = e->GetStaticMethodID(static_cast<jclass>(cls.get()), getter.c_str(), getterSignature.c_str());
    if (cleared(e) || !get) return;
    LocalRef object(e, e->CallStaticObjectMethod(static_cast<jclass>(cls.get()), get));
    if (cleared(e)) {
        engine::log("host: %s threw", getter.c_str());
        return;
    }
    if (!object) return;
    // Looked up on the object's own class, so the method may belong to a subclass of what the
    // getter declares.
    LocalRef objectClass(e, e->GetObjectClass(object.get()));
    jmethodID call = e->GetMethodID(static_cast<jclass>(objectClass.get()), method.c_str(), signature.c_str());
    if (cleared(e) || !call) return;
    e->CallVoidMethod(object.get(), call);
    if (cleared(e)) engine::log("host: %s threw", method.c_str());
}

void JniHostBridge::showKeyboard(int inputMode, int returnKey) {
    callStaticMethod(HostPaths::kClass, "showKeyboard", "(II)V", {jint(inputMode), jint(returnKey)});
}

void JniHostBridge::hideKeyboard() { callStaticMethod(HostPaths::kClass, "hideKeyboard", "()V"); }

} // namespace jni

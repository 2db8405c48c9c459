#pragma once
// The one VM of the test process (a process can start only one), with the stand-in host classes
// on its class path, and small helpers to talk to them.
#include "JavaVm.h"

#include <jni.h>
#include <string>

namespace jvmtest {

inline JavaVM* startVm() {
    static JavaVM* vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + JVM_CLASS_PATH;
        // -XX:-UsePerfData: the VM keeps no statistics file under the system's temporary folder.
        JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr}, {const_cast<char*>("-Xrs"), nullptr},
                                  {const_cast<char*>("-XX:-UsePerfData"), nullptr}};
        JavaVMInitArgs args{JNI_VERSION_1_8, 3, options, JNI_FALSE};
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK) return static_cast<JavaVM*>(nullptr);
        return created;
    }();
    return vm;
}

// What a stand-in class recorded since the last look, calls joined with '|'.
inline std::string takeCalls(const std::string& classPath) {
    JNIEnv* e = jni::env();
    jclass c = e->FindClass(classPath.c_str());
    jmethodID m = e->GetStaticMethodID(c, "takeCalls", "()Ljava/lang/String;");
    auto s = static_cast<jstring>(e->CallStaticObjectMethod(c, m));
    const char* chars = e->GetStringUTFChars(s, nullptr);
    std::string out = chars;
    e->ReleaseStringUTFChars(s, chars);
    e->DeleteLocalRef(s);
    e->DeleteLocalRef(c);
    return out;
}

// Sets (or, with a null value, clears) a Java system property.
inline void setProperty(const char* name, const char* value) {
    JNIEnv* e = jni::env();
    jclass system = e->FindClass("java/lang/System");
    jstring key = e->NewStringUTF(name);
    if (value) {
        jmethodID set = e->GetStaticMethodID(system, "setProperty", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
        jstring v = e->NewStringUTF(value);
        e->DeleteLocalRef(e->CallStaticObjectMethod(system, set, key, v));
        e->DeleteLocalRef(v);
    } else {
        jmethodID clear = e->GetStaticMethodID(system, "clearProperty", "(Ljava/lang/String;)Ljava/lang/String;");
        e->DeleteLocalRef(e->CallStaticObjectMethod(system, clear, key));
    }
    e->DeleteLocalRef(key);
    e->DeleteLocalRef(system);
}

} // namespace jvmtest

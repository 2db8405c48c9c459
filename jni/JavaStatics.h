#pragma once
// Calls to static methods of the host's engine classes with plain arguments (strings, ints,
// floats, bools), for the services the entry takes from the host. A missing class or method, or
// one that throws, gives the zero result and leaves no exception pending. Engine thread only.
#include <jni.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace jni {

// True, and the exception cleared, when the last JNI call left one pending.
bool clearedException(JNIEnv* e);
// What a method signature returns: 'V', 'Z', 'I', 'F', 'L' or '[' ('\0' when malformed).
char returnKind(const std::string& signature);

using JavaArg = std::variant<std::string, jint, jfloat, jboolean>;

// Calls classPath.method(signature) with args; the primitive result ('V', 'Z', 'I', 'F'), or a
// zeroed one. The arguments must agree with the signature (the caller's table fixes both).
jvalue callStaticMethod(const char* classPath, const char* method, const char* signature,
                        const std::vector<JavaArg>& args = {});
// Calls an argument-less static method returning a String; nothing when it is missing, threw or
// returned null.
std::optional<std::string> callStaticString(const char* classPath, const char* method);

} // namespace jni

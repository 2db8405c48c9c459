#pragma once
// Java strings as the engine's UTF-8. JNI's own "UTF" calls give modified UTF-8, in which a
// character outside the basic plane (an emoji a player types) is two 3-byte halves that no label or
// store would read back as one character; this converts from the string's UTF-16 instead.
#include <jni.h>

#include <string>

namespace jni {

// The text of s in UTF-8 ("" for null); a lone surrogate becomes U+FFFD.
std::string utf8Of(JNIEnv* env, jstring s);

} // namespace jni

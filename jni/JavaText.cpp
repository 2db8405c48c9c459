/*
 * Copies a Java string's UTF-16 units into a buffer, joins surrogate pairs into code points and
 * appends each as one to four UTF-8 bytes.
 */
#include "JavaText.h"

#include <vector>

namespace jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHigh(jchar c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLow(jchar c) { return c >= 0xDC00 && c <= 0xDFFF; }

void append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string utf8Of(JNIEnv* env, jstring s) {
    if (!s) return {};
    std::vector<jchar> units(static_cast<std::size_t>(env->GetStringLength(s)));
    if (!units.empty()) env->GetStringRegion(s, 0, jsize(units.size()), units.data());
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        jchar u = units[i];
        // The bound check comes before the look ahead, so a high surrogate in last place falls
        // through to the replacement.
        if (isHigh(u) && i + 1 < units.size() && isLow(units[i + 1])) {
            // Each half carries ten bits above 0x10000: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600, written as F0 9F 98 80.
            append(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00));
            ++i;
        } else {
            append(out, isHigh(u) || isLow(u) ? kReplacement : char32_t(u));
        }
    }
    return out;
}

} // namespace jni

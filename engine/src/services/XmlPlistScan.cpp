/*
 * Measures how deep arrays and dictionaries nest in one pass over the text, without building a
 * tree or recursing. It jumps from one '<' to the next, raises the depth at opening tags, lowers
 * it at closing ones and stops as soon as the limit is passed.
 */
#include "XmlPlistScan.h"

namespace engine::xmlplist {
namespace {
bool startsWith(std::string_view s, std::size_t at, std::string_view word) { return s.compare(at, word.size(), word) == 0; }

// Whether the tag starting at `at` (just after '<' or "</") is named `name`.
bool named(std::string_view s, std::size_t at, std::string_view name) {
    // The character after the name is checked as well, so "<arrays>" does not count as an array.
    if (!startsWith(s, at, name)) return false;
    std::size_t after = at + name.size();
    return after >= s.size() || s[after] == '>' || s[after] == '/' || s[after] == ' ' || s[after] == '\t' ||
           s[after] == '\n' || s[after] == '\r';
}
} // namespace

// A depth equal to maxDepth is still accepted: with a limit of 1, "<array>" passes and
// "<array><dict>" returns true.
bool nestsDeeperThan(std::string_view s, int maxDepth) {
    int depth = 0;
    for (std::size_t i = s.find('<'); i != std::string_view::npos; i = s.find('<', i + 1)) {
        if (startsWith(s, i, "<!--")) {
            i = s.find("-->", i + 4);
        } else if (startsWith(s, i, "<![CDATA[")) {
            i = s.find("]]>", i + 9);
        } else if (startsWith(s, i, "</")) {
            // Depth stops at zero, so stray closing tags cannot offset later opening ones.
            if ((named(s, i + 2, "array") || named(s, i + 2, "dict")) && depth > 0) --depth;
        } else if (named(s, i + 1, "array") || named(s, i + 1, "dict")) {
            std::size_t close = s.find('>', i);
            if (close == std::string_view::npos) break;
            // A self-closing "<array/>" holds nothing and adds no level.
            if (s[close - 1] != '/' && ++depth > maxDepth) return true;
            i = close;
        }
        // An unclosed comment or CDATA ends the scan. Without this, i + 1 would wrap from npos to
        // 0 and start over.
        if (i == std::string_view::npos) break;
    }
    return false;
}

} // namespace engine::xmlplist

/*
 * Text output shared by the other writers, plus the caption table and the font copy, which both
 * end in writeText.
 */
#include "Writers.h"

#include <fstream>
#include <stdexcept>

namespace assets {

// Not idempotent: escaping "&lt;" again gives "&amp;lt;". Quotes pass through, so it suits element
// text, not attributes.
std::string xmlEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

void writeText(const std::string& path, const std::string& text) {
    // Binary mode keeps bytes unchanged, which copyFont needs because the font passes through here
    // as a string.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Also catches a failed open, since writing to an unopened stream sets its error state.
    if (!out) throw std::runtime_error("cannot write " + path);
}

void writeTextTable(const Pack& pack, const std::vector<std::string>& captions) {
    constexpr int kLanguages = 11;
    std::string body;
    for (const auto& caption : captions) {
        body += "  <key>" + xmlEscape(caption) + "</key>\n  <array>\n";
        for (int i = 0; i < kLanguages; ++i) body += "    <string>" + xmlEscape(caption) + "</string>\n";
        body += "  </array>\n";
    }
    writeText(pack.dir + "MultiLanguage.plist", std::string(kPlistHead) + "<dict>\n" + body + "</dict>\n</plist>\n");
}

void copyFont(const Pack& pack, const std::string& name) {
    std::ifstream in(pack.fontPath, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + pack.fontPath);
    writeText(pack.dir + name, std::string(std::istreambuf_iterator<char>(in), {}));
}

} // namespace assets

/*
 * Writes the caption table and the font files of the pack, and holds the escaping and file writing
 * that the other writers share. Captions are checked for repeated keys, turned into one plist body
 * and written in one go. Fonts are read whole into memory and go out through the same write
 * function, which therefore has to keep bytes unchanged.
 */
#include "Writers.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

namespace assets {

// Going character by character means the ampersand of an escape just added is not escaped again.
// Quotes stay as they are, which suits element text but not attribute values.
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
    // Binary mode matters because sounds and fonts pass through here too: newline translation
    // would corrupt them.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // A stream that failed to open stays failed, so this one test covers opening as well.
    if (!out) throw std::runtime_error("cannot write " + path);
}

void writeTextTable(const Pack& pack, const std::vector<Entry>& captions) {
    constexpr int kLanguages = 11;
    // The game finds a caption by its key: a second entry of the same key would be a translation
    // that never shows, or hide the first.
    std::map<std::string, const Entry*> seen;
    // The check runs over all captions before anything is written, so a repeated key leaves an
    // existing table untouched.
    for (const auto& caption : captions) {
        auto [first, fresh] = seen.emplace(caption.name, &caption);
        if (!fresh)
            throw std::runtime_error("caption \"" + caption.name + "\" twice: " + first->second->file + ":" + std::to_string(first->second->line) +
                                     " and " + caption.file + ":" + std::to_string(caption.line));
    }
    std::string body;
    for (const auto& caption : captions) {
        body += "  <key>" + xmlEscape(caption.name) + "</key>\n  <array>\n";
        for (int i = 0; i < kLanguages; ++i) {
            // A caption has either no texts, and then its key fills all the columns, or at least
            // kLanguages of them: the index is not checked.
            const std::string& text = caption.texts.empty() ? caption.name : caption.texts[std::size_t(i)];
            body += "    <string>" + xmlEscape(text) + "</string>\n";
        }
        body += "  </array>\n";
    }
    writeText(pack.dir + "MultiLanguage.plist", std::string(kPlistHead) + "<dict>\n" + body + "</dict>\n</plist>\n");
}

void copyFont(const Pack& pack, const std::string& name, const std::string& source) {
    std::ifstream in(source, std::ios::binary);
    // Tested before writing, so that an unreadable source does not leave an emptied target behind.
    if (!in) throw std::runtime_error("cannot read " + source);
    writeText(pack.dir + name, std::string(std::istreambuf_iterator<char>(in), {}));
}

} // namespace assets

namespace assets {

void bundleFont(const Pack& pack, const std::string& name) {
    // Remembers, across calls, the name of the font that was really copied. It is relative to the
    // pack folder, so the calls must share one folder.
    static std::string first;
    const std::string& source = pack.gameFontPath.empty() ? pack.fontPath : pack.gameFontPath;
    std::error_code error;
    // A link cannot be made over an existing name, and writing into a file left by an earlier run
    // could change the others linked to it. A missing file is no error here.
    std::filesystem::remove(pack.dir + name, error);
    if (!first.empty()) {
        std::filesystem::create_hard_link(pack.dir + first, pack.dir + name, error);
        if (!error) return;
    }
    copyFont(pack, name, source);
    // Set only after the copy succeeded, so later calls never link to a file that was not written.
    if (first.empty()) first = name;
}

void bundleFallbackFonts(const Pack& pack) {
    if (pack.fallbackFonts.empty()) return;
    // Opening an output file does not create its folder, so this has to come first.
    std::filesystem::create_directories(pack.dir + "fonts/fallback");
    for (const std::string& source : pack.fallbackFonts)
        copyFont(pack, "fonts/fallback/" + std::filesystem::path(source).filename().string(), source);
}

} // namespace assets

/*
 * Turns a font name into faces to draw with, choosing one for each character. A FontChain walks
 * its links in order through link(), which finds a path on first demand and has the process-wide
 * library open it. The library owns the opened files and shares them between chains, so a chain
 * keeps bare pointers. Nothing is removed from the library, which is what keeps those pointers
 * valid.
 */
#include "FontLibrary.h"
#include "FontFile.h"
#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Log.h>
#include <hb.h>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace engine {
namespace {

// Open font files by path, and what has been logged about names, so each line appears once.
class FontLibrary {
public:
    // A failed open is stored as null too, so a bad path is tried and logged once and later calls
    // get null straight from the map.
    FontFile* file(const std::string& path) {
        auto it = files_.find(path);
        if (it != files_.end()) return it->second.get();
        std::string reason;
        std::unique_ptr<FontFile> opened = FontFile::open(path, &reason);
        if (!opened) log("font: %s cannot open: %s", path.c_str(), reason.c_str());
        return files_.emplace(path, std::move(opened)).first->second.get();
    }
    std::vector<std::string> paths() const {
        std::vector<std::string> open;
        for (auto& [path, file] : files_)
            if (file) open.push_back(path);
        return open;
    }
    bool firstMissingFont(const std::string& name) { return missingFonts_.insert(name).second; }
    bool firstMissingGlyph(const std::string& name, char32_t c) { return missingGlyphs_.emplace(name, c).second; }

private:
    std::map<std::string, std::unique_ptr<FontFile>> files_;
    std::set<std::string> missingFonts_;
    std::set<std::pair<std::string, char32_t>> missingGlyphs_;
};

FontLibrary& library() {
    static FontLibrary fonts;
    return fonts;
}

// Characters that belong to the run around them: marks, joiners, spaces, punctuation, digits.
bool followsItsRun(char32_t c) {
    hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), c);
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED;
}

// Control characters and invisible format characters need no glyph of their own.
bool needsNoGlyph(char32_t c) {
    // For example, a newline is a control character and the zero-width joiner U+200D a format one;
    // faceFor logs neither as missing.
    auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
    return category == HB_UNICODE_GENERAL_CATEGORY_CONTROL || category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
}

} // namespace

const std::vector<std::string>& fallbackFontAssets() {
    static const std::vector<std::string> fallbacks{"fonts/fallback/NotoSansDevanagari-Regular.ttf",
                                                    "fonts/fallback/NotoSansArabic-Regular.ttf",
                                                    "fonts/fallback/NotoSansCJK-Regular.ttc"};
    return fallbacks;
}

std::vector<std::string> openFontFiles() { return library().paths(); }

const char* freeFontAsset() { return "DejaVuSans.ttf"; }

const char* systemFontPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

// Position 0 is the named font, then come the fallback assets, then the system font: three assets
// make five links, with the system font at 4. An index past the end gives null.
FontFile* FontChain::link(std::size_t index) {
    std::size_t count = fallbackFontAssets().size() + 2;
    if (index >= count) return nullptr;
    if (links_.empty()) {
        links_.assign(count, nullptr);
        resolved_.assign(count, false);
    }
    if (!resolved_[index]) {
        // Marked before the lookup, so a link that finds no file stays null and is not searched
        // for again by this chain.
        resolved_[index] = true;
        FileSystem& files = Director::get().files();
        std::string path;
        if (index == 0) {
            // A missing font is replaced by the free font: its Latin stays out of the CJK face.
            path = files.fullPath(name_);
            if (path.empty()) {
                if (library().firstMissingFont(name_)) log("Font %s not found; using the fallback font", name_.c_str());
                path = files.fullPath(freeFontAsset());
            }
            // The last link then has this same path, and the library hands both the one open file.
            if (path.empty()) path = systemFontPath();
        } else if (index <= fallbackFontAssets().size()) {
            path = files.fullPath(fallbackFontAssets()[index - 1]);
        } else {
            path = systemFontPath();
        }
        if (!path.empty()) links_[index] = library().file(path);
    }
    return links_[index];
}

FontFile* FontChain::primary() {
    for (std::size_t i = 0; i < fallbackFontAssets().size() + 2; ++i)
        if (FontFile* f = link(i)) return f;
    return nullptr;
}

FontFile* FontChain::faceFor(char32_t c, FontFile* previous) {
    // A space after an Arabic letter stays in the Arabic face if that face holds one; a Latin
    // letter starts again from the first link.
    if (previous && followsItsRun(c) && previous->has(c)) return previous;
    for (std::size_t i = 0; i < fallbackFontAssets().size() + 2; ++i)
        if (FontFile* f = link(i); f && f->has(c)) return f;
    if (!needsNoGlyph(c) && library().firstMissingGlyph(name_, c))
        log("font: \"%s\" has no glyph for U+%04X", name_.c_str(), unsigned(c));
    return previous ? previous : primary();
}

} // namespace engine

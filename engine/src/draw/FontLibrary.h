#pragma once
// The faces a TrueType label draws with, found by the font name the game gives. Font files are
// immutable process resources: each opens once (one face for every size) and serves every director;
// names are looked up through the current director's file system. Engine thread only.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class FontFile;

// The chain for one font name: the file the game names (when it is missing, the free font), then
// the fallbacks for Devanagari, Arabic and CJK (asset files, so a device finds them in its asset
// folder), then the system's free font.
// A link opens only when a character the earlier ones lack asks for it, so Latin text never opens
// the large CJK face.
class FontChain {
public:
    explicit FontChain(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    // The face whose line metrics lay the text out: the named font or, when it is missing (logged
    // once per name), the free font; else the first of the chain that exists. Null when none does.
    FontFile* primary();
    // The first face holding c; `previous` (the face of the character before) is kept for a mark,
    // joiner, space or punctuation it holds, so runs stay whole. When no face holds c: the primary
    // face (its missing-glyph box), logged once per font name and character.
    FontFile* faceFor(char32_t c, FontFile* previous);

private:
    FontFile* link(std::size_t index);
    std::string name_;
    std::vector<FontFile*> links_;
    std::vector<bool> resolved_;
};

// The fallback asset files, in the order they are tried after the named font.
const std::vector<std::string>& fallbackFontAssets();
// The paths of the font files opened so far in this process.
std::vector<std::string> openFontFiles();
// The free font the asset pack carries, which stands in for a missing font.
const char* freeFontAsset();
// The system's free font, tried last (a build with no asset pack still draws Latin text).
const char* systemFontPath();

} // namespace engine

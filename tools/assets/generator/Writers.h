#pragma once
// One writer per kind of placeholder asset, each writing into the pack folder.
#include "Manifest.h"

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

namespace assets {

struct Pack {
    std::string dir;        // ends in '/'
    std::string fontPath;   // the free font that labels the pictures and is bundled
    bool assetNames = false; // draw each picture's file name on it (for asset authors)
    std::string scriptFontPath; // a font with the scripts the free font lacks (empty: none)
    std::string gameFontPath;   // the face the game's TrueType fonts are copies of (empty: the free font)
    std::vector<std::string> fallbackFonts; // copied into fonts/fallback/ under their own names
};


void writePicture(const Pack& pack, const Entry& e);
// Draws a picture entry onto a transparent surface of its size (also used for sheet frames).
void paintPicture(SDL_Surface* s, const Pack& pack, const Entry& e);
// Frames that are also listed as pictures are drawn as those pictures.
void writeSheet(const Pack& pack, const Entry& e, const std::map<std::string, Entry>& pictures);
void writeBmFont(const Pack& pack, const Entry& e);
void writeParticle(const Pack& pack, const Entry& e);
void writeSound(const Pack& pack, const Entry& e);
// A copy of the font file `source` under `name`.
void copyFont(const Pack& pack, const std::string& name, const std::string& source);
// One of the game's TrueType fonts: a copy of the game font (else the free font). The first is
// copied, the others are hard links to it where the file system allows, so the face is stored once.
void bundleFont(const Pack& pack, const std::string& name);
// The faces the engine falls back on for scripts the game's fonts lack: each fallback font copied
// as "fonts/fallback/<its file name>".
void bundleFallbackFonts(const Pack& pack);
// "MultiLanguage.plist": each caption with its eleven texts (English in every column where the
// manifest gives no translations).
void writeTextTable(const Pack& pack, const std::vector<Entry>& captions);

// Shared by the plist writers.
std::string xmlEscape(const std::string& text);
inline constexpr const char* kPlistHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";
// Throws when the file cannot be written.
void writeText(const std::string& path, const std::string& text);
// The surface as an RGBA PNG file; throws when it cannot be written.
void writePng(SDL_Surface* surface, const std::string& path);

} // namespace assets

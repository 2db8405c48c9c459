// Generates the placeholder asset pack from the manifests:
//   placeholder_gen [--asset-names] [--script-font FONT] [--game-font FONT] [--fallback-font FONT]...
//                   OUT_DIR FONT MANIFEST...
// Each concern of the game may keep its own manifest file; entries are read in the order given.
// --asset-names draws each picture's file name on it, for asset authors looking for a file.
// --script-font names a font that also covers the scripts the free font lacks (Chinese, Korean,
// Japanese, ...), for the names drawn on pictures. --game-font names the face the game's TrueType
// fonts are copies of (else the free font); each --fallback-font is copied into fonts/fallback/,
// where the engine finds the faces for the scripts the game's fonts lack.
#include "Manifest.h"
#include "Paint.h"
#include "Writers.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool assetNames = false;
    std::string scriptFont, gameFont;
    std::vector<std::string> fallbackFonts;
    while (!args.empty() && args[0].rfind("--", 0) == 0) {
        if (args[0] == "--asset-names") { assetNames = true; args.erase(args.begin()); }
        else if (args[0] == "--script-font" && args.size() > 1) { scriptFont = args[1]; args.erase(args.begin(), args.begin() + 2); }
        else if (args[0] == "--game-font" && args.size() > 1) { gameFont = args[1]; args.erase(args.begin(), args.begin() + 2); }
        else if (args[0] == "--fallback-font" && args.size() > 1) { fallbackFonts.push_back(args[1]); args.erase(args.begin(), args.begin() + 2); }
        else break;
    }
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: placeholder_gen [--asset-names] [--script-font FONT] [--game-font FONT] "
                             "[--fallback-font FONT]... OUT_DIR FONT MANIFEST...\n");
        return 2;
    }
    if (SDL_Init(0) != 0 || TTF_Init() != 0 || !(IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG)) {
        std::fprintf(stderr, "placeholder_gen: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    try {
        std::vector<assets::Entry> entries;
        for (std::size_t i = 2; i < args.size(); ++i) {
            auto more = assets::readManifest(args[i]);
            entries.insert(entries.end(), more.begin(), more.end());
        }
        assets::Pack pack{args[0] + "/", args[1], assetNames, scriptFont, gameFont, fallbackFonts};
        std::filesystem::create_directories(pack.dir);
        std::vector<assets::Entry> captions;
        std::map<std::string, assets::Entry> pictures;
        for (const auto& e : entries)
            if (e.kind == "picture") pictures[e.name] = e;
        // A sheet's picture is the sheet's own: a picture entry of the same name would overwrite
        // it with one its frames do not fit.
        std::set<std::string> sheetPictures;
        for (const auto& e : entries)
            if (e.kind == "sheet") sheetPictures.insert(e.name.substr(0, e.name.rfind('.')) + ".png");
        for (const auto& e : entries) {
            if (e.kind == "picture" && sheetPictures.count(e.name)) continue;
            if (e.kind == "picture") assets::writePicture(pack, e);
            else if (e.kind == "sheet") assets::writeSheet(pack, e, pictures);
            else if (e.kind == "bmfont") assets::writeBmFont(pack, e);
            else if (e.kind == "particle") assets::writeParticle(pack, e);
            else if (e.kind == "sound") assets::writeSound(pack, e);
            else if (e.kind == "font") assets::bundleFont(pack, e.name);
            else if (e.kind == "caption") captions.push_back(e);
        }
        assets::copyFont(pack, "DejaVuSans.ttf", pack.fontPath);
        assets::bundleFallbackFonts(pack);
        assets::writeTextTable(pack, captions);
        std::ofstream(pack.dir + ".stamp") << entries.size() << " entries\n";
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "placeholder_gen: %s\n", ex.what());
        assets::closeFonts();
        return 1;
    }
    assets::closeFonts();
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    return 0;
}

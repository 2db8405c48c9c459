// Generates the placeholder asset pack from the manifests: placeholder_gen OUT_DIR FONT MANIFEST...
// Each concern of the game may keep its own manifest file; entries are read in the order given.
#include "Manifest.h"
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
    if (argc < 4) {
        std::fprintf(stderr, "usage: placeholder_gen OUT_DIR FONT MANIFEST...\n");
        return 2;
    }
    if (SDL_Init(0) != 0 || TTF_Init() != 0 || !(IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG)) {
        std::fprintf(stderr, "placeholder_gen: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    try {
        std::vector<assets::Entry> entries;
        for (int i = 3; i < argc; ++i) {
            auto more = assets::readManifest(argv[i]);
            entries.insert(entries.end(), more.begin(), more.end());
        }
        assets::Pack pack{std::string(argv[1]) + "/", argv[2]};
        std::filesystem::create_directories(pack.dir);
        std::vector<std::string> captions;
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
            else if (e.kind == "font") assets::copyFont(pack, e.name);
            else if (e.kind == "caption") captions.push_back(e.name);
        }
        assets::copyFont(pack, "DejaVuSans.ttf");
        assets::writeTextTable(pack, captions);
        std::ofstream(pack.dir + ".stamp") << entries.size() << " entries\n";
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "placeholder_gen: %s\n", ex.what());
        return 1;
    }
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    return 0;
}

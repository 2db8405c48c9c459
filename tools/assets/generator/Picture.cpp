/*
 * Paints one manifest picture onto a fresh transparent surface and saves it as JPEG or PNG,
 * depending on the file name.
 */
#include "Look.h"
#include "Paint.h"
#include "Writers.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

namespace assets {
namespace {

std::string stem(const std::string& name) { return name.substr(0, name.rfind('.')); }

} // namespace

// The optional name is painted last so that it lies over the look. Its starting size is a quarter
// of the height, held to 8 to 28: height 64 gives 16, height 128 gives 28.
void paintPicture(SDL_Surface* s, const Pack& pack, const Entry& e) {
    paintLook(s, e, pack.fontPath, pack.scriptFontPath.empty() ? pack.fontPath : pack.scriptFontPath);
    // Asset authors may ask for each picture's name, to find which file a scene shows.
    if (pack.assetNames) paintText(s, pack.fontPath, stem(e.name), {20, 20, 20, 255}, std::clamp(e.height / 4, 8, 28));
}

void writePicture(const Pack& pack, const Entry& e) {
    Surface s = blank(e.width, e.height);
    if (!s) throw std::runtime_error(SDL_GetError());
    paintPicture(s.get(), pack, e);
    std::string path = pack.dir + e.name;
    // The match is case-sensitive, and any other ending is written as PNG.
    bool jpeg = e.name.size() > 4 && e.name.substr(e.name.size() - 4) == ".jpg";
    if (!jpeg) {
        writePng(s.get(), path);
        return;
    }
    if (IMG_SaveJPG(s.get(), path.c_str(), 90) != 0) throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

} // namespace assets

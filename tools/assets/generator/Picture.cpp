#include "Paint.h"
#include "Writers.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

namespace assets {
namespace {

std::string stem(const std::string& name) { return name.substr(0, name.rfind('.')); }

SDL_Color textColor(Rgb c) {
    bool dark = c.r * 299 + c.g * 587 + c.b * 114 < 140000;
    return dark ? SDL_Color{255, 255, 255, 255} : SDL_Color{30, 30, 30, 255};
}

} // namespace

void writePicture(const Pack& pack, const Entry& e) {
    Surface s = blank(e.width, e.height);
    if (!s) throw std::runtime_error(SDL_GetError());
    paintShape(s.get(), e.shape, e.color);
    // The pet reads by its face; a plate carries the caption the game puts on it; none shows nothing.
    if (e.shape != "pet" && e.shape != "plate" && e.shape != "none") paintText(s.get(), pack.fontPath, stem(e.name), textColor(e.color), std::clamp(e.height / 4, 8, 28));
    std::string path = pack.dir + e.name;
    bool jpeg = e.name.size() > 4 && e.name.substr(e.name.size() - 4) == ".jpg";
    int result = jpeg ? IMG_SaveJPG(s.get(), path.c_str(), 90) : IMG_SavePNG(s.get(), path.c_str());
    if (result != 0) throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}

} // namespace assets

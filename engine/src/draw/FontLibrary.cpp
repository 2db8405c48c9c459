#include "FontLibrary.h"
#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Log.h>
#include <map>
#include <set>
#include <utility>

namespace engine {
namespace {

class FontLibrary {
public:
    TTF_Font* open(const std::string& name, int size) {
        if (!ttf_.ok()) return nullptr;
        auto key = std::make_pair(name, size);
        if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
        sdl::FontPtr font;
        std::string path = Director::get().files().fullPath(name);
        if (!path.empty()) font.reset(TTF_OpenFont(path.c_str(), size));
        if (!font) {
            if (warned_.insert(name).second) log("Font %s not found; using the fallback font", name.c_str());
            font.reset(TTF_OpenFont(fallbackFontPath(), size));
            if (!font) {
                log("Fallback font %s cannot open: %s", fallbackFontPath(), TTF_GetError());
                return nullptr;
            }
        }
        return fonts_.emplace(key, std::move(font)).first->second.get();
    }

private:
    sdl::TtfLibrary ttf_;   // declared first: fonts close before the library quits
    std::map<std::pair<std::string, int>, sdl::FontPtr> fonts_;
    std::set<std::string> warned_;
};

FontLibrary& library() {
    static FontLibrary fonts;
    return fonts;
}

} // namespace

TTF_Font* openFont(const std::string& name, int size) { return library().open(name, size < 1 ? 1 : size); }

const char* fallbackFontPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

} // namespace engine

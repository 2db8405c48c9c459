/*
 * Caches opened faces by name and size and substitutes the fallback font when the requested one
 * cannot be used. The map owns the faces and nothing is removed from it, so the pointers handed
 * out last as long as the library.
 */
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
    FontFace* open(const std::string& name, int size) {
        auto key = std::make_pair(name, size);
        if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
        std::unique_ptr<FontFace> font;
        std::string path = Director::get().files().fullPath(name), reason;
        if (!path.empty()) font = loadFontFace(path, size, &reason);
        if (!font) {
            if (warned_.insert(name).second) log("Font %s not found; using the fallback font", name.c_str());
            font = loadFontFace(fallbackFontPath(), size, &reason);
            if (!font) {
                log("Fallback font %s cannot open: %s", fallbackFontPath(), reason.c_str());
                return nullptr;
            }
        }
        // A fallback face is stored under the requested name, so the search is not repeated; a
        // total failure is not stored and is tried again on the next call.
        return fonts_.emplace(key, std::move(font)).first->second.get();
    }

private:
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> fonts_;
    std::set<std::string> warned_;
};

FontLibrary& library() {
    static FontLibrary fonts;
    return fonts;
}

} // namespace

// Clamping happens before the lookup, so sizes 0 and -5 share the entry of size 1.
FontFace* openFont(const std::string& name, int size) { return library().open(name, size < 1 ? 1 : size); }

const char* fallbackFontPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

} // namespace engine

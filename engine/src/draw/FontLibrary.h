#pragma once
// TrueType fonts opened by file name and size. A font the file system cannot find (or that does
// not open) is replaced by the bundled free font, logged once per name. Font files are immutable
// process resources, so one library serves every director; engine thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One line of text drawn as coverage (0..255), `width` x `height`, rows top first.
struct Coverage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;
};

// A face at one pixel size. The desktop build draws with SDL_ttf, the device build with stb.
class FontFace {
public:
    virtual ~FontFace() = default;
    // Advance width of a line of UTF-8 text, in pixels.
    virtual float width(const std::string& line) = 0;
    // Distance between the tops of two lines.
    virtual float lineSkip() const = 0;
    // The line drawn; empty coverage when it cannot be.
    virtual Coverage render(const std::string& line) = 0;
};

// The face to draw `name` at `size` pixels with; null only when even the fallback cannot open.
FontFace* openFont(const std::string& name, int size);

// The bundled fallback's path.
const char* fallbackFontPath();

// The backend's face of the font file at path, or null (the reason in *error).
std::unique_ptr<FontFace> loadFontFace(const std::string& path, int size, std::string* error);

} // namespace engine

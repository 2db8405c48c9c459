/*
 * Measures and rasterises single lines of text with SDL_ttf behind the FontFace interface.
 * loadFontFace constructs the shared library handle on its first call, opens the font file and
 * hands both to the face, so the library stays up as long as a face still uses it. Rendering draws
 * in white and keeps only the alpha channel as coverage.
 */
#include "FontLibrary.h"
#include "SdlHandles.h"

namespace engine {
namespace {

class SdlFontFace : public FontFace {
public:
    SdlFontFace(std::shared_ptr<sdl::TtfLibrary> ttf, sdl::FontPtr font) : ttf_(std::move(ttf)), font_(std::move(font)) {}
    float width(const std::string& line) override {
        int w = 0, h = 0;
        if (!line.empty()) TTF_SizeUTF8(font_.get(), line.c_str(), &w, &h);
        return float(w);
    }
    float lineSkip() const override { return float(TTF_FontLineSkip(font_.get())); }
    Coverage render(const std::string& line) override {
        Coverage out;
        sdl::SurfacePtr drawn(TTF_RenderUTF8_Blended(font_.get(), line.c_str(), {255, 255, 255, 255}));
        if (!drawn) return out;
        // RGBA32 means bytes in the order R, G, B, A on either endianness, so alpha is at offset 3
        // of each pixel.
        sdl::SurfacePtr pixels(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!pixels) return out;
        out.width = pixels->w;
        out.height = pixels->h;
        out.alpha.resize(std::size_t(out.width) * out.height);
        for (int y = 0; y < out.height; ++y) {
            // Rows are stepped by pitch, since SDL may pad them beyond width * 4 bytes.
            auto* row = static_cast<const std::uint8_t*>(pixels->pixels) + std::size_t(y) * pixels->pitch;
            for (int x = 0; x < out.width; ++x) out.alpha[std::size_t(y) * out.width + x] = row[x * 4 + 3];
        }
        return out;
    }

private:
    std::shared_ptr<sdl::TtfLibrary> ttf_;   // declared first: the font closes before the library quits
    sdl::FontPtr font_;
};

} // namespace

std::unique_ptr<FontFace> loadFontFace(const std::string& path, int size, std::string* error) {
    static std::shared_ptr<sdl::TtfLibrary> ttf = std::make_shared<sdl::TtfLibrary>();
    if (!ttf->ok()) {
        if (error) *error = TTF_GetError();
        return nullptr;
    }
    sdl::FontPtr font(TTF_OpenFont(path.c_str(), size));
    if (!font) {
        if (error) *error = TTF_GetError();
        return nullptr;
    }
    return std::make_unique<SdlFontFace>(ttf, std::move(font));
}

} // namespace engine

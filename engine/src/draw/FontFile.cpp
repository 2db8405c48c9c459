/*
 * Opens one font file for two libraries: HarfBuzz answers for characters, shaping and metrics, and
 * FreeType draws the glyphs. HarfBuzz loads the file in open, while FreeType waits for the first
 * call of rasteriser. Each side remembers the last pixel size it was set to, so asking again for
 * the same size costs nothing.
 */
#include "FontFile.h"
#include <engine/Log.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>
#include <cmath>

namespace engine {

// The FreeType library every face is opened in; ends after the last face closes.
class FreeTypeLibrary {
public:
    FreeTypeLibrary() { ok_ = FT_Init_FreeType(&library_) == 0; }
    ~FreeTypeLibrary() {
        if (ok_) FT_Done_FreeType(library_);
    }
    FT_Library get() const { return ok_ ? library_ : nullptr; }

    static std::shared_ptr<FreeTypeLibrary> shared() {
        // A weak pointer, so the fonts alone keep the library alive. Once the last one lets go,
        // the next request starts a new library.
        static std::weak_ptr<FreeTypeLibrary> current;
        auto library = current.lock();
        if (!library) current = library = std::make_shared<FreeTypeLibrary>();
        return library;
    }

private:
    FT_Library library_ = nullptr;
    bool ok_ = false;
};

FontFile::~FontFile() {
    // The face closes in the destructor's body, before the freetype_ member lets go of the library
    // it belongs to.
    if (ft_) FT_Done_Face(ft_);
    if (hb_) hb_font_destroy(hb_);
}

std::unique_ptr<FontFile> FontFile::open(const std::string& path, std::string* error) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob) {
        if (error) *error = "cannot be read";
        return nullptr;
    }
    hb_face_t* face = hb_face_create(blob, 0);
    // The face holds its own reference to the data, as the font below does to the face; only the
    // local references are dropped here.
    hb_blob_destroy(blob);
    unsigned glyphs = hb_face_get_glyph_count(face);
    // HarfBuzz returns an empty face rather than null for data it cannot read, so the glyph count
    // is what tells.
    if (glyphs == 0) {
        hb_face_destroy(face);
        if (error) *error = "not a font file that can be read";
        return nullptr;
    }
    std::unique_ptr<FontFile> file(new FontFile);
    file->path_ = path;
    file->hb_ = hb_font_create(face);
    hb_face_destroy(face);
    return file;
}

bool FontFile::has(char32_t c) const {
    hb_codepoint_t glyph = 0;
    // Glyph 0 is the font's mark for a missing character.
    return hb_font_get_nominal_glyph(hb_, c, &glyph) && glyph != 0;
}

hb_font_t* FontFile::shaper(int size) {
    if (size != hbSize_) {
        // Lengths come out in 64ths of a pixel: size 20 sets a scale of 1280. The one font object
        // is rescaled in place, so a later call with another size changes it for earlier callers
        // too.
        hb_font_set_scale(hb_, size * 64, size * 64);
        hb_font_set_ppem(hb_, unsigned(size), unsigned(size));
        hbSize_ = size;
    }
    return hb_;
}

FT_Face FontFile::rasteriser(int size) {
    if (!ftTried_) {
        // Noted before the attempt, so a file FreeType cannot open is tried and logged once, and
        // later calls return null.
        ftTried_ = true;
        freetype_ = FreeTypeLibrary::shared();
        if (!freetype_->get() || FT_New_Face(freetype_->get(), path_.c_str(), 0, &ft_) != 0) {
            ft_ = nullptr;
            log("font: FreeType cannot open %s", path_.c_str());
        }
    }
    if (ft_ && size != ftSize_) {
        if (FT_Set_Pixel_Sizes(ft_, 0, FT_UInt(size)) != 0) return nullptr;
        ftSize_ = size;
    }
    return ft_;
}

FontFile::Metrics FontFile::metrics(int size) {
    hb_font_extents_t extents{};
    hb_font_get_h_extents(shaper(size), &extents);
    Metrics m;
    m.ascent = float(extents.ascender) / 64;
    // HarfBuzz gives the descender as negative below the baseline. An ascender of 1216, a
    // descender of -320 and a gap of 64 make ascent 19, descent 5 and a line skip of 1600 / 64 =
    // 25.
    m.descent = float(-extents.descender) / 64;
    m.lineSkip = std::round(float(extents.ascender - extents.descender + extents.line_gap) / 64);
    return m;
}

} // namespace engine

#pragma once
// One TrueType/OpenType font file, opened once for every size it is drawn at: HarfBuzz reads it to
// shape text and to say which characters it holds, FreeType to draw glyphs (opened only when the
// first glyph is drawn). Both map the file rather than read it, so a large face costs what is used.
// Engine thread only.
#include <cstdint>
#include <memory>
#include <string>

typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_font_t hb_font_t;

namespace engine {

class FreeTypeLibrary;

class FontFile {
public:
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;
    // The file's first face, or null (the reason in *error).
    static std::unique_ptr<FontFile> open(const std::string& path, std::string* error);
    const std::string& path() const { return path_; }
    // Whether the face has a glyph of its own for the character.
    bool has(char32_t c) const;
    // HarfBuzz's font at `size` pixels an em; positions come in 1/64 pixel.
    hb_font_t* shaper(int size);
    // FreeType's face at `size` pixels an em; null when FreeType cannot open the file.
    FT_Face rasteriser(int size);
    struct Metrics {
        float ascent = 0, descent = 0, lineSkip = 0;   // pixels; descent is positive below the baseline
    };
    Metrics metrics(int size);

private:
    FontFile() = default;
    std::string path_;
    hb_font_t* hb_ = nullptr;
    int hbSize_ = 0;
    std::shared_ptr<FreeTypeLibrary> freetype_;   // kept while the face lives
    FT_Face ft_ = nullptr;
    bool ftTried_ = false;
    int ftSize_ = 0;
};

} // namespace engine

#pragma once
// Text nodes: TrueType labels and bitmap-font labels. Both show string() and are placed by their anchor.
#include <engine/Node.h>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class BitmapFont;
class Texture;
struct TextLayout;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

// What every label has: its text. Setting what a label already shows changes nothing (no layout,
// no new texture), so a caption may be set every frame.
class Label : public Node {
public:
    Label() { setAnchorPoint({0.5f, 0.5f}); }
    virtual void setString(const std::string& text) {
        if (text != text_) assignString(text);
    }
    const std::string& string() const { return text_; }
    // The widest the text may be laid out, in the label's own units (before its scale): a wider
    // text is drawn smaller to fit (the font size given stays the largest it takes). 0: no limit.
    void setFitWidth(float width) { changeSetting(fitWidth_, width > 0 ? width : 0.0f); }
    float fitWidth() const { return fitWidth_; }

protected:
    // Relayout (content size) after the text or the font changed.
    virtual void onTextChanged() {}
    // Sets the text and lays it out even when it is the same (a label's first layout).
    void assignString(const std::string& text) {
        text_ = text;
        onTextChanged();
    }
    // Sets a layout setting; lays out again only when it changed.
    template <class T> void changeSetting(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        onTextChanged();
    }

private:
    std::string text_;
    float fitWidth_ = 0;
};

// A label drawn with a TrueType font found by file name (e.g. "Cheeseburger.ttf"). Each character
// is drawn with the first face that holds it: the named font, then the fallbacks for Devanagari,
// Arabic and CJK ("fonts/fallback/..." assets); text is shaped per script and direction, so Arabic
// joins and reads right to left. A missing font is drawn with the asset pack's free font (one log
// line); a character no face holds is logged once per font. A text larger than the renderer's
// largest texture is cut to what fits (logged).
class LabelTTF : public Label {
public:
    static LabelTTF* create(const std::string& text, const std::string& font, float size);
    // dimensions: a box the text wraps and aligns in (0 x 0: one line, sized to the text).
    static LabelTTF* create(const std::string& text, const std::string& font, float size, Size dimensions,
                            TextAlign align, VerticalAlign valign = VerticalAlign::Top);
    bool init(const std::string& text, const std::string& font, float size, Size dimensions, TextAlign align, VerticalAlign valign);
    void setFontName(const std::string& font) { changeSetting(font_, font); }
    const std::string& fontName() const { return font_; }
    void setFontSize(float size) { changeSetting(size_, size); }
    float fontSize() const { return size_; }
    void setDimensions(Size d) { changeSetting(dimensions_, d); }
    Size dimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlign a) { changeSetting(align_, a); }
    TextAlign horizontalAlignment() const { return align_; }
    void setVerticalAlignment(VerticalAlign a) { changeSetting(valign_, a); }
    VerticalAlign verticalAlignment() const { return valign_; }
    // The text drawn into a picture of the content size (white; the node colour tints it), made
    // on demand; null for empty text.
    Texture* texture();
    void draw(Renderer& renderer, const Affine& world) override;
    ~LabelTTF() override;

protected:
    void onTextChanged() override;

private:
    std::unique_ptr<TextLayout> layout_;   // the shaped lines, kept until the texture is drawn
    Ptr<Texture> texture_;
    bool rasterised_ = false;
    std::string font_;
    float size_ = 12;
    Size dimensions_;
    TextAlign align_ = TextAlign::Center;
    VerticalAlign valign_ = VerticalAlign::Top;
};

// A label drawn from a bitmap font (.fnt text format with its page pictures).
class LabelBMFont : public Label {
public:
    // width: wrap width (0: no wrapping).
    static LabelBMFont* create(const std::string& text, const std::string& fntFile, float width = 0,
                               TextAlign align = TextAlign::Left);
    bool init(const std::string& text, const std::string& fntFile, float width, TextAlign align);
    const std::string& fntFile() const { return fnt_; }
    void setWidth(float w) { changeSetting(width_, w); }
    void setAlignment(TextAlign a) { changeSetting(align_, a); }
    // The parsed font; null when the .fnt file could not be read.
    const BitmapFont* font() const { return font_.get(); }
    void draw(Renderer& renderer, const Affine& world) override;
    ~LabelBMFont() override;

protected:
    void onTextChanged() override;

private:
    struct PlacedGlyph;
    std::shared_ptr<const BitmapFont> font_;
    std::vector<Ptr<Texture>> pages_;
    std::vector<PlacedGlyph> glyphs_;
    std::string fnt_;
    float width_ = 0;
    TextAlign align_ = TextAlign::Left;
};

} // namespace engine

#pragma once
// Text nodes: TrueType labels and bitmap-font labels. Both show string() and are placed by their anchor.
#include <engine/Node.h>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class BitmapFont;
class Texture;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

// What every label has: its text.
class Label : public Node {
public:
    Label() { setAnchorPoint({0.5f, 0.5f}); }
    virtual void setString(const std::string& text) { text_ = text; onTextChanged(); }
    const std::string& string() const { return text_; }
    // The widest the text may be laid out, in the label's own units (before its scale): a wider
    // text is drawn smaller to fit (the font size given stays the largest it takes). 0: no limit.
    void setFitWidth(float width) {
        fitWidth_ = width > 0 ? width : 0;
        onTextChanged();
    }
    float fitWidth() const { return fitWidth_; }

protected:
    // Relayout (content size) after the text or the font changed.
    virtual void onTextChanged() {}

private:
    std::string text_;
    float fitWidth_ = 0;
};

// A label drawn with a TrueType font found by file name (e.g. "Cheeseburger.ttf").
// An unknown or missing font falls back to the bundled free font (one log line).
class LabelTTF : public Label {
public:
    static LabelTTF* create(const std::string& text, const std::string& font, float size);
    // dimensions: a box the text wraps and aligns in (0 x 0: one line, sized to the text).
    static LabelTTF* create(const std::string& text, const std::string& font, float size, Size dimensions,
                            TextAlign align, VerticalAlign valign = VerticalAlign::Top);
    bool init(const std::string& text, const std::string& font, float size, Size dimensions, TextAlign align, VerticalAlign valign);
    void setFontName(const std::string& font) { font_ = font; onTextChanged(); }
    const std::string& fontName() const { return font_; }
    void setFontSize(float size) { size_ = size; onTextChanged(); }
    float fontSize() const { return size_; }
    void setDimensions(Size d) { dimensions_ = d; onTextChanged(); }
    Size dimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlign a) { align_ = a; onTextChanged(); }
    TextAlign horizontalAlignment() const { return align_; }
    void setVerticalAlignment(VerticalAlign a) { valign_ = a; onTextChanged(); }
    VerticalAlign verticalAlignment() const { return valign_; }
    // The text drawn into a picture of the content size (white; the node colour tints it), made
    // on demand; null for empty text.
    Texture* texture();
    void draw(Renderer& renderer, const Affine& world) override;
    ~LabelTTF() override;

protected:
    void onTextChanged() override;

private:
    Ptr<Texture> texture_;
    bool rasterised_ = false;
    std::string font_;
    float size_ = 12;
    int drawnSize_ = 12;   // the pixel size drawn: size_, or smaller to keep within the fit width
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
    void setWidth(float w) { width_ = w; onTextChanged(); }
    void setAlignment(TextAlign a) { align_ = a; onTextChanged(); }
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

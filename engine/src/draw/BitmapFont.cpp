/*
 * Reads a bitmap font description, one tagged line of key=value pairs at a time, into glyph,
 * kerning and page tables, and sets text from them. Layout wraps UTF-8 text, turns each line into
 * code points and places one rectangle per visible glyph, with y growing upwards from the bottom
 * of the block. Wrapping, alignment and placement depend on the same widths, so lineWidth and the
 * pen loop in layout must advance by the same rules.
 */
#include "TextWrap.h"
#include <engine/Utf8.h>
#include <engine/BitmapFont.h>
#include <cstdlib>
#include <sstream>

namespace engine {
namespace {

// key=value pairs of one line; values may be quoted and hold spaces.
std::map<std::string, std::string> fields(const std::string& line, std::string& tag) {
    std::map<std::string, std::string> out;
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos) return out;
    std::size_t end = line.find_first_of(" \t", i);
    tag = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
    i = end;
    while (i != std::string::npos && i < line.size()) {
        // Skipping the carriage return here, and stopping unquoted values at it below, lets files
        // with CRLF line ends parse the same.
        i = line.find_first_not_of(" \t\r", i);
        if (i == std::string::npos) break;
        std::size_t eq = line.find('=', i);
        if (eq == std::string::npos) break;
        std::string key = line.substr(i, eq - i);
        std::string value;
        i = eq + 1;
        // From face="My Font" size=32 the key face gets My Font, spaces included, and the scan
        // goes on after the closing quote. Without a closing quote the value is the rest of the
        // line and the scan ends.
        if (i < line.size() && line[i] == '"') {
            std::size_t close = line.find('"', i + 1);
            value = line.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
            i = close == std::string::npos ? std::string::npos : close + 1;
        } else {
            std::size_t stop = line.find_first_of(" \t\r", i);
            value = line.substr(i, stop == std::string::npos ? std::string::npos : stop - i);
            i = stop;
        }
        out[key] = value;
    }
    return out;
}

// A missing key or text that is no number counts as 0. Code points also pass through this float:
// it holds whole numbers exactly up to 16777216, well above the highest code point, 1114111.
float number(const std::map<std::string, std::string>& f, const char* key) {
    auto it = f.find(key);
    return it == f.end() ? 0.0f : float(std::atof(it->second.c_str()));
}

} // namespace

std::shared_ptr<const BitmapFont> BitmapFont::parse(const std::string& text) {
    auto font = std::make_shared<BitmapFont>();
    bool common = false;
    std::istringstream in(text);
    std::string line, tag;
    while (std::getline(in, line)) {
        auto f = fields(line, tag);
        if (tag == "common") {
            common = true;
            font->lineHeight_ = number(f, "lineHeight");
            font->base_ = number(f, "base");
        } else if (tag == "page") {
            std::size_t id = std::size_t(number(f, "id"));
            // The cap bounds the resize below to 256 entries, whatever id the line carries.
            if (id > 255) continue;
            // Pages may come in any order: id 2 first makes three entries, with 0 and 1 empty
            // until their own lines fill them.
            if (font->pages_.size() <= id) font->pages_.resize(id + 1);
            font->pages_[id] = f["file"];
        } else if (tag == "char") {
            BitmapGlyph g;
            g.id = char32_t(number(f, "id"));
            g.rect = {number(f, "x"), number(f, "y"), number(f, "width"), number(f, "height")};
            g.offset = {number(f, "xoffset"), number(f, "yoffset")};
            g.advance = number(f, "xadvance");
            g.page = int(number(f, "page"));
            font->glyphs_[g.id] = g;
        } else if (tag == "kerning") {
            font->kerning_[{char32_t(number(f, "first")), char32_t(number(f, "second"))}] = number(f, "amount");
        }
    }
    // Without a common line there is no line height, and without a page no picture to draw from. A
    // font with no char lines is still accepted.
    if (!common || font->pages_.empty()) return nullptr;
    return font;
}

// The pointer leads into the font's own table, so it is good only while the font lives.
const BitmapGlyph* BitmapFont::glyph(char32_t id) const {
    auto it = glyphs_.find(id);
    return it == glyphs_.end() ? nullptr : &it->second;
}

// The pair is ordered: an amount stored for A then V does not apply to V then A.
float BitmapFont::kerning(char32_t first, char32_t second) const {
    auto it = kerning_.find({first, second});
    return it == kerning_.end() ? 0.0f : it->second;
}

float BitmapFont::lineWidth(const std::u32string& line) const {
    float w = 0;
    char32_t previous = 0;
    for (char32_t c : line) {
        const BitmapGlyph* g = glyph(c);
        // A character the font lacks takes no width and does not become previous, so its
        // neighbours are kerned as if they stood side by side.
        if (!g) continue;
        if (previous) w += kerning(previous, c);
        w += g->advance;
        previous = c;
    }
    return w;
}

BitmapFont::Layout BitmapFont::layout(const std::string& text, float width, TextAlign align) const {
    auto toU32 = [](const std::string& s) {
        auto cps = utf8::decode(s);
        return std::u32string(cps.begin(), cps.end());
    };
    std::vector<std::string> lines = wrapText(text, width, [&](const std::string& s) { return lineWidth(toU32(s)); });
    float widest = 0;
    std::vector<std::u32string> wide;
    for (auto& l : lines) {
        wide.push_back(toU32(l));
        widest = std::max(widest, lineWidth(wide.back()));
    }
    Layout out;
    // With no width given, the block is as wide as its widest line, and the other lines are
    // aligned against that one.
    out.size = {width > 0 ? width : widest, lineHeight_ * float(lines.size())};
    for (std::size_t n = 0; n < wide.size(); ++n) {
        // With a line height of 20 and two lines the block is 40 high and the tops are at 40 and
        // 20. A glyph 10 high with a y offset of 3 on the first line then has its lower edge at 40
        // - 3 - 10 = 27.
        float lineTop = out.size.height - lineHeight_ * float(n);
        float spare = out.size.width - lineWidth(wide[n]);
        float pen = align == TextAlign::Left ? 0 : align == TextAlign::Center ? spare / 2 : spare;
        char32_t previous = 0;
        for (char32_t c : wide[n]) {
            const BitmapGlyph* g = glyph(c);
            if (!g) continue;
            if (previous) pen += kerning(previous, c);
            // A glyph without area, such as a space, adds no rectangle but still moves the pen.
            if (g->rect.size.width > 0 && g->rect.size.height > 0)
                out.glyphs.push_back({g, {pen + g->offset.x, lineTop - g->offset.y - g->rect.size.height, g->rect.size.width,
                                          g->rect.size.height}});
            pen += g->advance;
            previous = c;
        }
    }
    return out;
}

} // namespace engine

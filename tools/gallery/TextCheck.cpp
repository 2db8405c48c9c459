#include "TextCheck.h"

#include "LayoutRoles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

namespace gallery {
namespace {

// A ColorLayer or picture at least this opaque, drawn after a caption and over all of it, hides it
// (a popup's half-dark veil over the room included).
constexpr int kCoverOpacity = 96;
// A caption less than this share of which lies on the screen (a scrolled list's entry at the edge)
// is not read there.
constexpr float kOnScreenShare = 0.5f;
// How far a caption's shadow (the same text drawn just below it) may lie from it.
constexpr float kShadowOffset = 4;

struct Drawn {
    std::string name;   // the picture's file (or the class of what has none)
    Box box;
    int order = 0;      // place in the drawing order
    int opacity = 255;
    bool button = false;   // an image of a touchable item
};

struct Caption {
    std::string text, where;
    Box box;
    int order = 0;
    int parentPicture = -1;   // index into the pictures of its nearest parent picture
    std::optional<Rgb> colour;
    float rotation = 0;       // degrees, its own and its parents'
};

struct Walk {
    std::vector<Drawn> pictures;
    std::vector<Caption> captions;
    int order = 0;
};

std::string printable(const std::string& s) {
    std::string out;
    for (char c : s) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

bool blank(const std::string& s) { return s.find_first_not_of(" \t\n\r") == std::string::npos; }

Rgb colourOf(json_t* node) {
    json_t* c = json_object_get(node, "color");
    auto at = [c](std::size_t i) { return int(json_integer_value(json_array_get(c, i))); };
    return {at(0), at(1), at(2)};
}

// Children are dumped in drawing order (by z, then as added); those below z 0 are drawn before
// their parent.
void walk(json_t* node, const std::string& path, int parentPicture, bool insideButton, float rotation, Walk& out) {
    if (!flag(node, "visible", true)) return;
    rotation += float(json_number_value(json_object_get(node, "rotation")));
    std::string cls = text(node, "class");
    int opacity = int(json_integer_value(json_object_get(node, "opacity")));
    Box box = boxOf(node);
    json_t* children = json_object_get(node, "children");
    auto visitChildren = [&](bool below, int picture) {
        for (std::size_t i = 0; i < json_array_size(children); ++i) {
            json_t* child = json_array_get(children, i);
            if ((json_integer_value(json_object_get(child, "z")) < 0) != below) continue;
            walk(child, path + "/" + text(child, "class") + "[" + std::to_string(i) + "]", picture,
                 insideButton || cls.find("MenuItem") != std::string::npos, rotation, out);
        }
    };
    visitChildren(true, parentPicture);
    int self = parentPicture;
    std::string picture = text(node, "texture");
    bool drawsPicture = !picture.empty() || cls == "ColorLayer" || cls == "RenderTexture";
    if (drawsPicture && opacity > 0 && box.w > 0 && box.h > 0) {
        self = int(out.pictures.size());
        out.pictures.push_back({picture.empty() ? cls : picture, box, out.order++, opacity, insideButton});
    }
    if (json_object_get(node, "text") && opacity > 0 && !blank(text(node, "text")) && box.w > 0 && box.h > 0) {
        Caption c{text(node, "text"), cls + " (" + path + ")", box, out.order++, parentPicture, std::nullopt, rotation};
        // A TrueType label's text is drawn white and tinted by its colour; a bitmap font's glyphs
        // keep their own colours under the tint.
        if (cls == "LabelTTF" && opacity == 255) c.colour = colourOf(node);
        out.captions.push_back(c);
    }
    visitChildren(false, self);
}

bool hidden(const Caption& c, const std::vector<Drawn>& pictures) {
    for (const Drawn& p : pictures)
        if (p.order > c.order && p.opacity >= kCoverOpacity && contains(p.box, intersection(c.box, kScreen))) return true;
    return false;
}

// The picture the caption sits on (see the header); null for the screen.
const Drawn* baseOf(const Caption& c, const Box& ink, const std::vector<Drawn>& pictures) {
    const Drawn* base = c.parentPicture >= 0 ? &pictures[std::size_t(c.parentPicture)] : nullptr;
    float mx = ink.x + ink.w / 2, my = ink.y + ink.h / 2;
    for (const Drawn& p : pictures) {
        if (p.order >= c.order || (base && p.order <= base->order) || isDecoration(p.name)) continue;
        if (mx >= p.box.x && mx <= p.box.right() && my >= p.box.y && my <= p.box.top()) base = &p;
    }
    return base;
}

// The text's ink may pass its picture's box by this much: the smoothed edge of a glyph, a picture's
// own margin.
constexpr float kInkSlack = 3;

bool within(const Box& outer, const Box& ink) {
    return ink.x >= outer.x - kInkSlack && ink.y >= outer.y - kInkSlack && ink.right() <= outer.right() + kInkSlack &&
           ink.top() <= outer.top() + kInkSlack;
}

// A caption the game draws again, a little offset, right over itself: the copy below is a shadow.
bool isShadow(const Caption& c, const std::vector<Caption>& captions) {
    auto near = [](float a, float b) { return std::abs(a - b) <= kShadowOffset; };
    for (const Caption& other : captions)
        if (other.order > c.order && other.text == c.text && near(other.box.x, c.box.x) && near(other.box.y, c.box.y) &&
            near(other.box.right(), c.box.right()) && near(other.box.top(), c.box.top()))
            return true;
    return false;
}

// A caption's text as a turned rectangle: its corners on the canvas. The dumped box holds the
// turned rectangle; its sides follow from the box and the angle (upright: the ink box itself).
struct Quad {
    std::array<std::pair<float, float>, 4> corners;
};

Quad quadOf(const Box& box, const Box& ink, float degrees) {
    float a = std::fmod(std::abs(degrees), 180.0f);
    float c = std::abs(std::cos(a * float(M_PI) / 180)), s = std::abs(std::sin(a * float(M_PI) / 180));
    if (s < 0.02f || std::abs(c - s) < 0.05f) {
        return {{{{ink.x, ink.y}, {ink.right(), ink.y}, {ink.right(), ink.top()}, {ink.x, ink.top()}}}};
    }
    // box.w = w c + h s, box.h = w s + h c
    float det = c * c - s * s;
    float w = (box.w * c - box.h * s) / det, h = (box.h * c - box.w * s) / det;
    float cx = box.x + box.w / 2, cy = box.y + box.h / 2;
    float rad = -degrees * float(M_PI) / 180;   // the engine turns clockwise for positive angles
    float ux = std::cos(rad), uy = std::sin(rad);
    Quad q;
    const float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
        float lx = signs[i][0] * w / 2, ly = signs[i][1] * h / 2;
        q.corners[std::size_t(i)] = {cx + lx * ux - ly * uy, cy + lx * uy + ly * ux};
    }
    return q;
}

// Two convex quads overlap unless one of their sides' directions separates them (by more than the slack).
bool overlap(const Quad& a, const Quad& b) {
    for (const Quad* q : {&a, &b})
        for (int i = 0; i < 4; ++i) {
            auto [x0, y0] = q->corners[std::size_t(i)];
            auto [x1, y1] = q->corners[std::size_t((i + 1) % 4)];
            float nx = y0 - y1, ny = x1 - x0, len = std::hypot(nx, ny);
            if (len == 0) continue;
            nx /= len, ny /= len;
            auto span = [&](const Quad& r) {
                float lo = 1e9f, hi = -1e9f;
                for (auto [x, y] : r.corners) lo = std::min(lo, x * nx + y * ny), hi = std::max(hi, x * nx + y * ny);
                return std::pair{lo, hi};
            };
            auto [alo, ahi] = span(a);
            auto [blo, bhi] = span(b);
            if (ahi <= blo + kSlack || bhi <= alo + kSlack) return false;
        }
    return true;
}

} // namespace

std::string TextFault::text() const {
    std::string out = scene + ": caption \"" + caption + "\" " + boxText(box);
    char ratio[160];
    switch (kind) {
    case Kind::Outside: out += " reaches out of the picture it sits on, " + other + " " + boxText(otherBox); break;
    case Kind::Overprint: out += " overprints " + other + " " + boxText(otherBox); break;
    case Kind::Contrast:
        std::snprintf(ratio, sizeof ratio, " reads at %.2f:1 (at least %.0f:1): %s on %s", colours.ratio, kMinContrast,
                      hexText(colours.text).c_str(), hexText(colours.background).c_str());
        out += ratio;
        break;
    }
    return out + " [" + where + "]";
}

std::string TextFault::key() const {
    const char* kind = this->kind == Kind::Outside ? "outside" : this->kind == Kind::Overprint ? "overprint" : "contrast";
    return std::string(kind) + " " + scene + " \"" + caption + "\"";
}

std::vector<TextFault> checkText(const std::string& scene, const std::string& treeJson, const Picture& shot, std::string* error) {
    Json root = parseTree(treeJson, error);
    if (!root) return {};
    Walk found;
    walk(root.get(), text(root.get(), "class"), -1, false, 0, found);

    using Kind = TextFault::Kind;
    std::vector<TextFault> faults;
    struct Seen {
        const Caption* caption;
        Box ink;
        Quad quad;
    };
    std::vector<Seen> seen;
    for (const Caption& c : found.captions) {
        Box onScreen = intersection(c.box, kScreen);
        if (onScreen.w * onScreen.h < kOnScreenShare * c.box.w * c.box.h || hidden(c, found.pictures) || isShadow(c, found.captions))
            continue;
        CaptionColours colours = measureCaption(shot, intersection(c.box, kScreen), c.colour);
        Box ink = colours.ink;
        TextFault fault{Kind::Outside, scene, printable(c.text), c.where, ink, "", {}, colours};
        const Drawn* base = baseOf(c, ink, found.pictures);
        Box baseBox = base ? base->box : kScreen;
        if (!within(baseBox, ink)) {
            fault.other = base ? "\"" + base->name + "\"" : "the screen";
            fault.otherBox = baseBox;
            faults.push_back(fault);
        }
        if (colours.ratio < kMinContrast) {
            fault.kind = Kind::Contrast;
            faults.push_back(fault);
        }
        // A button drawn after the caption over part of it. What the button covers shows no ink, so
        // the caption's line is taken across its whole box.
        const Box line{c.box.x, ink.y, c.box.w, ink.h};
        for (const Drawn& p : found.pictures)
            if (p.button && p.order > c.order && meets(p.box, line) && !contains(p.box, line)) {
                fault.kind = Kind::Overprint;
                fault.other = "the button \"" + p.name + "\"";
                fault.otherBox = p.box;
                faults.push_back(fault);
            }
        Quad quad = quadOf(c.box, ink, c.rotation);
        for (const Seen& s : seen)
            if (meets(s.ink, ink) && overlap(s.quad, quad)) {
                fault.kind = Kind::Overprint;
                fault.other = "caption \"" + printable(s.caption->text) + "\"";
                fault.otherBox = s.ink;
                faults.push_back(fault);
            }
        seen.push_back({&c, ink, quad});
    }
    return faults;
}

} // namespace gallery

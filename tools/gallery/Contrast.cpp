#include "Contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <map>

namespace gallery {
namespace {

// Colours this far apart (largest channel difference) are different colours; pixels farther than
// kBackgroundFar from a known text colour are the background (what lies between is the text's
// smoothed edge).
constexpr int kTextNear = 40;
// Where the text's ink lies: pixels this close to its colour (its glyphs' cores).
constexpr int kInkNear = 12;
// Colours this close together are one cluster.
constexpr int kClusterNear = 32;
constexpr int kBackgroundFar = 64;
// A colour makes a share of the box at least this large to count as one of its main colours.
constexpr double kMainShare = 0.02;
// A colour with more than this share of its pixels in the outer tenth of the box is a rim.
constexpr double kRimShare = 0.7;

int distance(Rgb a, Rgb b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

double channel(int v) {
    double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct Pixel {
    Rgb colour;
    int px, py;
};

// The colours of the box gathered into clusters: bins of 16 levels a channel, each bin (largest
// first) joining the first cluster whose first bin lies near it.
struct Cluster {
    long count = 0, r = 0, g = 0, b = 0;
    Rgb seed;
    Rgb mean() const { return {int(r / count), int(g / count), int(b / count)}; }
};

int binOf(Rgb c) { return (c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4); }

struct Clustering {
    std::vector<Cluster> clusters;   // largest first
    std::vector<int> of;             // each pixel's cluster
};

Clustering clusters(const std::vector<Pixel>& pixels) {
    std::map<int, Cluster> bins;
    for (const Pixel& p : pixels) {
        Cluster& bin = bins[binOf(p.colour)];
        ++bin.count;
        bin.r += p.colour.r, bin.g += p.colour.g, bin.b += p.colour.b;
    }
    std::vector<std::pair<int, Cluster>> sorted(bins.begin(), bins.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second.count > b.second.count; });
    Clustering out;
    std::map<int, int> clusterOfBin;
    for (const auto& [key, bin] : sorted) {
        Rgb c = bin.mean();
        auto near = std::find_if(out.clusters.begin(), out.clusters.end(), [&](const Cluster& k) { return distance(k.seed, c) <= kClusterNear; });
        if (near == out.clusters.end()) {
            out.clusters.push_back(bin);
            out.clusters.back().seed = c;
            near = out.clusters.end() - 1;
        } else {
            near->count += bin.count, near->r += bin.r, near->g += bin.g, near->b += bin.b;
        }
        clusterOfBin[key] = int(near - out.clusters.begin());
    }
    // Merging may have changed the order of sizes: sort again, renumbering the pixels' clusters.
    std::vector<int> order(out.clusters.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return out.clusters[a].count > out.clusters[b].count; });
    std::vector<int> rank(order.size());
    std::vector<Cluster> ranked;
    for (std::size_t i = 0; i < order.size(); ++i) rank[order[i]] = int(i), ranked.push_back(out.clusters[order[i]]);
    out.clusters = std::move(ranked);
    for (const Pixel& p : pixels) out.of.push_back(rank[clusterOfBin[binOf(p.colour)]]);
    return out;
}

// The bounding box, in canvas units, of the pixels within `near` of `colour`; nothing when none is.
std::optional<Box> inkOf(const std::vector<Pixel>& pixels, Rgb colour, int near, float sx, float sy) {
    int x0 = INT32_MAX, x1 = INT32_MIN, y0 = INT32_MAX, y1 = INT32_MIN;
    for (const Pixel& p : pixels)
        if (distance(p.colour, colour) <= near) x0 = std::min(x0, p.px), x1 = std::max(x1, p.px), y0 = std::min(y0, p.py), y1 = std::max(y1, p.py);
    if (x1 < x0) return std::nullopt;
    return Box{float(x0) / sx, kScreen.h - float(y1 + 1) / sy, float(x1 + 1 - x0) / sx, float(y1 + 1 - y0) / sy};
}

} // namespace

double relativeLuminance(Rgb c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }

double contrastRatio(Rgb a, Rgb b) {
    double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string hexText(Rgb c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", c.r & 255, c.g & 255, c.b & 255);
    return buffer;
}

CaptionColours measureCaption(const Picture& shot, const Box& box, std::optional<Rgb> textColour) {
    CaptionColours out;
    out.ink = box;
    if (shot.width <= 0 || shot.height <= 0) return out;
    // Canvas (y up) to pixel rows (top first).
    float sx = float(shot.width) / kScreen.w, sy = float(shot.height) / kScreen.h;
    int x0 = std::max(0, int(std::floor(box.x * sx))), x1 = std::min(shot.width, int(std::ceil(box.right() * sx)));
    int y0 = std::max(0, int(std::floor((kScreen.h - box.top()) * sy))), y1 = std::min(shot.height, int(std::ceil((kScreen.h - box.y) * sy)));
    std::vector<Pixel> pixels;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = shot.rgba.data() + (std::size_t(y) * shot.width + x) * 4;
            pixels.push_back({{p[0], p[1], p[2]}, x, y});
        }
    if (pixels.empty()) return out;
    const double total = double(pixels.size());

    if (textColour) {
        if (auto ink = inkOf(pixels, *textColour, kInkNear, sx, sy)) {
            std::vector<Pixel> rest;
            for (const Pixel& p : pixels)
                if (distance(p.colour, *textColour) > kBackgroundFar) rest.push_back(p);
            out.shown = true;
            out.ink = *ink;
            out.text = *textColour;
            // Nothing but the text's own colour (and its edges) in the box: it lies on itself.
            out.background = rest.size() >= kMainShare * total ? clusters(rest).clusters.front().mean() : *textColour;
            out.ratio = contrastRatio(out.text, out.background);
            return out;
        }
    }
    // The box's two main colours: the most common one, taken as the background, and the next
    // one that is not mostly along the box's rim (a neighbouring picture's edge the box reaches).
    Clustering found = clusters(pixels);
    out.background = out.text = found.clusters.front().mean();
    std::vector<long> onRim(found.clusters.size());
    int bandX = std::max(1, (x1 - x0) / 10), bandY = std::max(1, (y1 - y0) / 10);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const Pixel& p = pixels[i];
        if (p.px < x0 + bandX || p.px >= x1 - bandX || p.py < y0 + bandY || p.py >= y1 - bandY) ++onRim[std::size_t(found.of[i])];
    }
    for (std::size_t i = 1; i < found.clusters.size(); ++i) {
        const Cluster& k = found.clusters[i];
        if (k.count < kMainShare * total || distance(k.mean(), out.background) <= kTextNear || onRim[i] > kRimShare * k.count)
            continue;
        out.text = k.mean();
        if (auto ink = inkOf(pixels, k.seed, kClusterNear, sx, sy)) out.ink = *ink;
        break;
    }
    out.shown = !textColour;
    out.ratio = contrastRatio(out.text, out.background);
    return out;
}

} // namespace gallery

#pragma once
// The placeholder manifest: one asset a line, fields separated by " | ".
#include <cstdint>
#include <string>
#include <vector>

namespace assets {

struct Rgb {
    std::uint8_t r = 200, g = 200, b = 200;
};

struct Entry {
    std::string kind;                 // picture, sheet, font, bmfont, particle, sound, caption
    std::string name;
    int width = 128, height = 128;    // pictures, sheet frames
    std::string shape = "rounded";    // pictures: the look's role (button, tag, panel, item, ...)
    std::string detail;               // pictures: after the role's ':' (a symbol, a label, a kind)
    Rgb color;
    double seconds = 0.2;             // sounds; particles: how long a burst emits (-1: forever)
    std::vector<std::string> frames;  // sheets
    std::vector<std::string> texts;   // captions: the text in each language, in the table's order
    std::string file;                 // the manifest it came from, and its line there
    int line = 0;
};

// Throws std::runtime_error with the line number on a malformed entry.
std::vector<Entry> readManifest(const std::string& path);

} // namespace assets

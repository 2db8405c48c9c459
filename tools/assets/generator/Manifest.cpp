/*
 * Turns the text manifest into a list of entries. The reader goes line by line, splits each line
 * into fields and passes them to a parser that picks the field layout from the first one, the
 * kind. The parsing helpers throw without knowing where they are; the reader catches that and
 * throws again with the path and line number, so one bad line ends the whole read.
 */
#include "Manifest.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace assets {
namespace {

// Cuts at each " | ", so even text without a bar gives one field. Only the kind is trimmed, which
// lets it be padded into a column: "sound  | a" splits into "sound " and "a", and the kind becomes
// "sound".
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        auto at = line.find(" | ", start);
        out.push_back(line.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 3;
    }
    auto trimEnd = [](std::string& s) { while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back(); };
    trimEnd(out[0]);
    return out;
}

Rgb color(const std::string& text) {
    unsigned r = 0, g = 0, b = 0;
    if (std::sscanf(text.c_str(), "#%2x%2x%2x", &r, &g, &b) != 3) throw std::runtime_error("bad colour " + text);
    return {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
}

void size(const std::string& text, Entry& e) {
    if (std::sscanf(text.c_str(), "%dx%d", &e.width, &e.height) != 2 || e.width <= 0 || e.height <= 0)
        throw std::runtime_error("bad size " + text);
}

// "burst SECONDS" emits for that long and ends; "continuous" emits until the game removes it.
double emission(const std::string& text) {
    if (text == "continuous") return -1;
    double seconds = 0;
    if (std::sscanf(text.c_str(), "burst %lf", &seconds) != 1 || seconds <= 0) throw std::runtime_error("bad emission " + text);
    return seconds;
}

std::vector<std::string> list(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        auto at = text.find(", ", start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 2;
    }
}

Entry parse(const std::vector<std::string>& f) {
    Entry e;
    e.kind = f[0];
    if (f.size() < 2) throw std::runtime_error("no name");
    e.name = f[1];
    // The count includes the kind and the name, and is checked before f[2] and later fields are
    // read.
    auto need = [&](std::size_t n) { if (f.size() != n) throw std::runtime_error(e.kind + " needs " + std::to_string(n) + " fields"); };
    if (e.kind == "picture") {
        need(5);
        size(f[2], e);
        // Only the first colon splits: "item:a:b" gives shape "item" and detail "a:b". Without a
        // colon, substr takes the whole field as the shape and the detail stays empty.
        auto colon = f[3].find(':');
        e.shape = f[3].substr(0, colon);
        if (colon != std::string::npos) e.detail = f[3].substr(colon + 1);
        e.color = color(f[4]);
    }
    else if (e.kind == "sheet") { need(4); size(f[2], e); e.frames = list(f[3]); }
    else if (e.kind == "bmfont") { need(3); e.color = color(f[2]); }
    else if (e.kind == "particle") { need(4); e.color = color(f[2]); e.seconds = emission(f[3]); }
    else if (e.kind == "sound") { need(3); e.seconds = std::stod(f[2]); }
    else if (e.kind == "font") { need(2); }
    else if (e.kind == "caption") {
        // English only, or one text for each of the table's eleven languages.
        if (f.size() != 2 && f.size() != 13) throw std::runtime_error("a caption needs 2 or 13 fields");
        // Two fields leave the texts empty; thirteen give eleven.
        e.texts.assign(f.begin() + 2, f.end());
    }
    else throw std::runtime_error("unknown kind " + e.kind);
    return e;
}

} // namespace

std::vector<Entry> readManifest(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<Entry> entries;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A '\r' left by CRLF line ends goes first, or a blank line would not count as empty
        // below.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        try {
            Entry e = parse(fields(line));
            // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
            e.file = path.substr(path.find_last_of('/') + 1);
            e.line = number;
            entries.push_back(std::move(e));
        } catch (const std::exception& ex) {
            throw std::runtime_error(path + ":" + std::to_string(number) + ": " + ex.what());
        }
    }
    return entries;
}

} // namespace assets

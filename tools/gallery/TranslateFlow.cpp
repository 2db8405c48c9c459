// gallery_translate COLUMN [TABLE] < FLOW > FLOW_IN_LANGUAGE: a gallery flow for another language.
// Each "expect-text" of an English caption expects the caption's text in the text table's column
// COLUMN (the language index) instead; every other line is copied as it is. A caption the table
// does not hold (a number, a text drawn the same in every language) stays as it is, and so does
// every line of an English flow. TABLE: the
// text table, by default the placeholder pack's "MultiLanguage.plist".
#include "runner/PlaceholderPack.h"

#include <engine/Plist.h>

#include <cctype>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

constexpr std::size_t kEnglishColumn = 10;

std::string translated(const engine::PlistValue& table, const std::string& english, std::size_t column) {
    const auto* entries = table.dict();
    if (!entries) return english;
    auto text = [&](const engine::PlistValue& entry) { return entry[column].asString(english); };
    if (const auto* entry = table.find(english)) return text(*entry);
    for (const auto& [key, entry] : *entries)
        if (entry[kEnglishColumn].asString() == english) return text(entry);
    // English captions the game writes in its own case ("Meals" on a bitmap font) where other
    // languages show the table's caption.
    auto upper = [](std::string s) {
        for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    if (const auto* entry = table.find(upper(english))) return text(*entry);
    return english;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: gallery_translate COLUMN [TABLE] < FLOW\n";
        return 2;
    }
    std::size_t column = std::stoul(argv[1]);
    std::string path = argc == 3 ? argv[2] : runner::placeholderPackDir() + "/MultiLanguage.plist";
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << "gallery_translate: cannot read " << path << "\n";
        return 1;
    }
    std::string bytes((std::istreambuf_iterator<char>(file)), {});
    engine::PlistValue table = engine::parsePlist(bytes, path);
    const std::string command = "expect-text ";
    for (std::string line; std::getline(std::cin, line);) {
        if (column != kEnglishColumn && line.starts_with(command)) {
            std::string text = translated(table, line.substr(command.size()), column);
            // A caption of several lines cannot be written on one line of a flow.
            if (text.find('\n') == std::string::npos) line = command + text;
        }
        std::cout << line << '\n';
    }
    return 0;
}

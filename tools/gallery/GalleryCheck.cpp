/*
 * Checks a folder of screenshots, in one set or one per language subfolder, and gathers the result
 * in a single report. For each screenshot the scene tree beside it is checked for layout, then
 * tree and picture together for text; the set's logs are searched for missing glyphs. Text and
 * glyph faults are split by the list of known failures into known and new ones. Sets are checked
 * in parallel into separate reports, which are joined in order afterwards, and only then can
 * listed failures that no longer occur be told.
 */
#include "GalleryCheck.h"

#include "PngFile.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace gallery {
namespace {

namespace fs = std::filesystem;

// A font that holds no glyph for a character says so in one log line of this shape.
constexpr const char* kNoGlyph = "has no glyph for U+";

// A directory is iterated in no particular order; sorting makes the report come out the same on
// each run.
std::vector<fs::path> sorted(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(folder)) out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

// The contact sheet is a PNG too but has no scene tree, so it would be reported as an error.
bool isScreen(const fs::path& p) { return p.extension() == ".png" && p.stem() != "contact_sheet"; }

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// These names are also the keys under which summary() looks up its counts, so a change here has to
// be made there as well.
std::string kindName(TextFault::Kind kind) {
    switch (kind) {
    case TextFault::Kind::Outside: return "outside";
    case TextFault::Kind::Overprint: return "overprint";
    case TextFault::Kind::Contrast: return "contrast";
    }
    return "";
}

void checkSet(const fs::path& folder, const std::string& code, const KnownFailures& known, std::set<std::string>& seenKeys,
              GalleryReport& report) {
    // Creates the entry even if no screen follows, so the set counts as checked.
    GalleryReport::Set& set = report.sets[code];
    // Screen "menu" of set "de" becomes "de/menu"; without a code it stays "menu".
    std::string prefix = code.empty() ? "" : code + "/";
    for (const fs::path& shot : sorted(folder)) {
        if (!isScreen(shot)) continue;
        ++set.screens;
        std::string screen = prefix + shot.stem().string();
        fs::path tree = fs::path(shot).replace_extension(".json");
        if (!fs::exists(tree)) {
            report.errors.push_back(screen + ": no scene tree beside the screenshot");
            continue;
        }
        std::string json = readAll(tree), error;
        for (const auto& fault : checkLayout(screen, json, &error)) {
            report.layout.push_back(fault.text());
            // A set of names, so a screen with several faults of a kind counts once. Layout faults
            // are not looked up among the known failures.
            set.failing["layout"].insert(screen);
        }
        std::optional<Picture> picture = loadPng(shot.string());
        if (!picture) {
            report.errors.push_back(screen + ": the screenshot cannot be read");
            continue;
        }
        for (const auto& fault : checkText(screen, json, *picture, &error)) {
            set.failing[kindName(fault.kind)].insert(screen);
            if (known.keys.count(fault.key())) {
                seenKeys.insert(fault.key());
                report.known.push_back(fault.text());
            } else {
                report.faults.push_back(fault.text());
                report.faultKeys.push_back(fault.key());
            }
        }
        if (!error.empty()) report.errors.push_back(screen + ": " + error);
    }
    // Characters no font could draw, named once a flow and line.
    fs::path logs = folder / "logs";
    if (!fs::is_directory(logs)) return;
    for (const fs::path& log : sorted(logs)) {
        std::ifstream in(log);
        // Drops the repeats of a line within one log.
        std::set<std::string> lines;
        for (std::string line; std::getline(in, line);)
            if (line.find(kNoGlyph) != std::string::npos) lines.insert(line);
        for (const std::string& line : lines) {
            // The whole log line is part of the key, so rewording the message makes the listed
            // failures stale and the same faults new.
            std::string key = "glyph " + prefix + log.stem().string() + " " + line;
            set.failing["glyph"].insert(prefix + log.stem().string());
            if (known.keys.count(key)) {
                seenKeys.insert(key);
                report.known.push_back(key);
            } else {
                report.faults.push_back(prefix + "logs/" + log.filename().string() + ": " + line);
                report.faultKeys.push_back(key);
            }
        }
    }
}

} // namespace

// Takes one key per line. A file that cannot be opened gives no lines, and so an empty list.
KnownFailures KnownFailures::read(const std::string& path, std::string* error) {
    KnownFailures out;
    std::ifstream in(path);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // A # starts a comment only when no quote comes before it: in contrast menu "Level #3" it
        // belongs to the caption and stays. With no quote in the line, find gives npos, which is
        // larger than any position, and the comment is cut.
        if (auto hash = line.find('#'); hash != std::string::npos && line.find('"') > hash) line.erase(hash);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        if (line.empty()) continue;
        bool kind = line.starts_with("outside ") || line.starts_with("overprint ") || line.starts_with("contrast ") ||
                    line.starts_with("glyph ");
        // Only the first bad line is reported; all bad lines are left out of the list.
        if (!kind && error && error->empty()) *error = path + ":" + std::to_string(number) + ": not a known failure: " + line;
        if (kind) out.keys.insert(line);
    }
    return out;
}

std::string GalleryReport::summary() const {
    std::string out;
    for (const auto& [code, set] : sets) {
        out += (code.empty() ? std::string("screens") : code) + ": " + std::to_string(set.screens) + " screens";
        auto count = [&](const char* kind) {
            // A kind that never failed has no entry and counts as 0. The numbers are of screens or
            // flows, not of single faults.
            auto it = set.failing.find(kind);
            return std::to_string(it == set.failing.end() ? 0 : it->second.size());
        };
        for (const char* kind : {"layout", "outside", "overprint", "contrast"}) out += ", " + count(kind) + " " + kind;
        out += ", " + count("glyph") + " flows missing glyphs";
        out += "\n";
    }
    return out;
}

GalleryReport checkGallery(const std::string& folder, const KnownFailures& known, unsigned threads) {
    std::vector<std::pair<fs::path, std::string>> sets;
    for (const fs::path& p : sorted(folder)) {
        if (!fs::is_directory(p) || p.filename() == "logs") continue;
        bool hasScreens = false;
        for (const auto& e : fs::directory_iterator(p)) hasScreens = hasScreens || isScreen(e.path());
        if (hasScreens) sets.emplace_back(p, p.filename().string());
    }
    // No subfolder holds screenshots, so the folder itself is the only set, with an empty code.
    if (sets.empty()) sets.emplace_back(folder, "");

    // Each set into a report of its own, a few at a time, then all of them in order.
    struct Part {
        GalleryReport report;
        std::set<std::string> seenKeys;
    };
    // Sized before the threads start and not resized after, so each worker can fill its part
    // without a lock.
    std::vector<Part> parts(sets.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The atomic increment hands each index to one worker only. With three sets and two
        // workers, 0, 1 and 2 are given out, then 3 and 4 end the loops.
        for (std::size_t i; (i = next++) < sets.size();)
            checkSet(sets[i].first, sets[i].second, known, parts[i].seenKeys, parts[i].report);
    };
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread works too; 0 or 1 threads start no other.
    for (unsigned t = 1; t < std::max(1u, threads); ++t) pool.emplace_back(work);
    work();
    // The parts may be read only once all workers are done.
    for (auto& t : pool) t.join();

    GalleryReport report;
    std::set<std::string> seenKeys;
    for (Part& part : parts) {
        report.sets.merge(part.report.sets);
        // Appending in the order of the sets makes the result independent of which thread finished
        // first, and keeps faults and faultKeys matching index by index.
        for (auto list : {&GalleryReport::layout, &GalleryReport::faults, &GalleryReport::faultKeys, &GalleryReport::known,
                          &GalleryReport::errors})
            (report.*list).insert((report.*list).end(), (part.report.*list).begin(), (part.report.*list).end());
        seenKeys.merge(part.seenKeys);
    }
    // A listed failure of a language not checked here is not judged.
    for (const std::string& key : known.keys) {
        // Drops the kind, then takes what precedes a slash as the code, if that slash comes before
        // the first space: contrast de/menu "Play" gives "de", while in outside menu "a/b" the
        // slash belongs to the caption and the code is empty.
        std::string screen = key.substr(key.find(' ') + 1);
        std::string code = screen.find('/') < screen.find(' ') ? screen.substr(0, screen.find('/')) : "";
        if (report.sets.count(code) && !seenKeys.count(key)) report.stale.push_back(key);
    }
    return report;
}

} // namespace gallery

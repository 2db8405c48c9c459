#pragma once
// Both checks over a whole gallery: every screen of every language set (FOLDER/CODE/NAME.png with
// NAME.json beside it; a folder of screens without language sets is one set of its own), and each
// flow's log for characters no font could draw.
#include "LayoutCheck.h"
#include "TextCheck.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace gallery {

// Text faults known and listed until the pictures or fonts that cause them are mended: one
// TextFault::key() a line ("contrast fr/panel_settings "SOUND""); "#" starts a comment.
struct KnownFailures {
    std::set<std::string> keys;
    // An empty list when the file is missing; `error` names a line that is no key.
    static KnownFailures read(const std::string& path, std::string* error = nullptr);
};

struct GalleryReport {
    struct Set {
        int screens = 0;
        // Screens with at least one fault of each kind ("layout", "outside", "overprint", "contrast", "glyph").
        std::map<std::string, std::set<std::string>> failing;
    };
    std::map<std::string, Set> sets;        // by language code ("" for a folder without sets)
    std::vector<std::string> layout;         // layout faults, one line each
    std::vector<std::string> faults;         // text faults and missing glyphs not on the known list
    std::vector<std::string> faultKeys;      // the key of each of them, as the known list would hold it
    std::vector<std::string> known;          // faults found that the known list holds
    std::vector<std::string> stale;          // keys of the known list, of a language checked, that no screen shows any more
    std::vector<std::string> errors;         // screens without a tree, trees or pictures that cannot be read
    // One line a language: screens, how many fail what, and how many flows logged a missing glyph.
    std::string summary() const;
};

// Screens are named "CODE/NAME" in faults and keys when the folder holds language sets; the sets
// are checked on up to `threads` threads.
GalleryReport checkGallery(const std::string& folder, const KnownFailures& known, unsigned threads = 4);

} // namespace gallery

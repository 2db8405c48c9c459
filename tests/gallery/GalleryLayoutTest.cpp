// The layout and text checks over every screen of the gallery in every language it was played in
// (tools/gallery/gallery.sh, run by the test that sets up this one): each dumped scene tree and
// the screenshot beside it, and each flow's log. Text faults the pack's pictures or the fonts still
// cause are listed in tools/gallery/text_allowlist.txt; a listed one that no longer shows fails too,
// so that the list only shrinks.
#include "GalleryCheck.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

const gallery::GalleryReport& report() {
    static const gallery::GalleryReport r = [] {
        std::string error;
        auto known = gallery::KnownFailures::read(MYVUM_KNOWN_TEXT_FAILURES, &error);
        EXPECT_EQ(error, "");
        return gallery::checkGallery(MYVUM_GALLERY_DIR, known);
    }();
    return r;
}

TEST(GalleryLayout, EveryScreenIsUsable) {
    const auto& r = report();
    for (const auto& line : r.layout) ADD_FAILURE() << line;
    for (const auto& line : r.errors) ADD_FAILURE() << line;
    int screens = 0;
    for (const auto& [code, set] : r.sets) screens += set.screens;
    EXPECT_GT(screens, 0) << "the gallery in " << MYVUM_GALLERY_DIR << " has no screens";
}

TEST(GalleryText, EveryCaptionReadsInsideItsPicture) {
    const auto& r = report();
    for (const auto& line : r.faults) ADD_FAILURE() << line;
    for (const auto& key : r.stale)
        ADD_FAILURE() << "no longer fails: remove this line from " << MYVUM_KNOWN_TEXT_FAILURES << ": " << key;
    std::printf("%s%zu known failures listed in %s\n", r.summary().c_str(), r.known.size(), MYVUM_KNOWN_TEXT_FAILURES);
}

} // namespace

// The layout check over every screen of the gallery (tools/gallery/gallery.sh, run by the test
// that sets up this one): each dumped scene tree beside its screenshot.
#include "LayoutCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

TEST(GalleryLayout, EveryScreenIsUsable) {
    const fs::path folder = MYVUM_GALLERY_DIR;
    int screens = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".png" || entry.path().stem() == "contact_sheet") continue;
        ++screens;
        fs::path tree = fs::path(entry.path()).replace_extension(".json");
        std::ifstream in(tree);
        ASSERT_TRUE(in) << "no scene tree beside " << entry.path();
        std::string text((std::istreambuf_iterator<char>(in)), {});
        std::string error;
        for (const auto& fault : gallery::checkLayout(entry.path().stem().string(), text, &error)) ADD_FAILURE() << fault.text();
        EXPECT_EQ(error, "") << tree;
    }
    EXPECT_GT(screens, 0) << "the gallery in " << folder << " has no screens";
}

} // namespace

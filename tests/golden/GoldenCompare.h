#pragma once
// Pictures compared with the stored ones in tests/golden/. A mismatch writes the actual picture and
// a diff into golden-failures/ of the test's folder; MYVUM_UPDATE_GOLDEN=1 rewrites the stored
// picture instead (where the caller allows it). Header only, on stb (link PkgConfig::STB), so that
// a test which does not link the engine (the whole device entry) compares the same way.
#include "SourceDir.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <engine/Image.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace golden {

inline const std::string kDir = std::string(MYVUM_SOURCE_DIR) + "/tests/golden/";

inline engine::Image loadPng(const std::string& path) {
    engine::Image image;
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!pixels) return image;
    image.width = w;
    image.height = h;
    image.rgba.assign(pixels, pixels + std::size_t(w) * h * 4);
    stbi_image_free(pixels);
    return image;
}

inline bool writePng(const engine::Image& image, const std::string& path) {
    return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

// A pixel differs when a channel is off by more than kChannel from the golden pixel and from
// each of its eight neighbours: another rasteriser (GL versus software, font hinting) may move an
// edge by a pixel, but content that is missing, moved or recoloured still shows.
constexpr int kChannel = 40;
constexpr double kShare = 0.0006;   // about 470 pixels of the canvas: a changed letter of a label is more

inline int channelDistance(const std::uint8_t* a, const std::uint8_t* b) {
    int worst = 0;
    for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(a[c]) - int(b[c])));
    return worst;
}

inline bool differsAround(const engine::Image& actual, const engine::Image& golden, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int gx = x + dx, gy = y + dy;
            if (gx < 0 || gy < 0 || gx >= golden.width || gy >= golden.height) continue;
            if (channelDistance(actual.at(x, y), golden.at(gx, gy)) <= kChannel) return false;
        }
    return true;
}

// failureStem names the files written on a mismatch; mayUpdate lets MYVUM_UPDATE_GOLDEN rewrite it.
inline void expectMatches(const engine::Image& actual, const std::string& name, const std::string& failureStem, bool mayUpdate) {
    ASSERT_FALSE(actual.empty());
    std::string goldenPath = kDir + name + ".png";
    if (mayUpdate && std::getenv("MYVUM_UPDATE_GOLDEN")) {
        ASSERT_TRUE(writePng(actual, goldenPath));
        return;
    }
    engine::Image golden = loadPng(goldenPath);
    engine::Image diff{actual.width, actual.height, std::vector<std::uint8_t>(actual.rgba.size(), 0)};
    std::size_t differing = actual.rgba.size() / 4;
    if (golden.width == actual.width && golden.height == actual.height) {
        differing = 0;
        for (int y = 0; y < actual.height; ++y)
            for (int x = 0; x < actual.width; ++x) {
                std::size_t i = (std::size_t(y) * actual.width + x) * 4;
                bool off = differsAround(actual, golden, x, y);
                differing += off;
                diff.rgba[i] = off ? 255 : std::uint8_t(actual.rgba[i] / 4);
                diff.rgba[i + 1] = std::uint8_t(actual.rgba[i + 1] / 4);
                diff.rgba[i + 2] = std::uint8_t(actual.rgba[i + 2] / 4);
                diff.rgba[i + 3] = 255;
            }
    }
    double share = double(differing) / double(actual.rgba.size() / 4);
    if (share > kShare) {
        std::filesystem::create_directories("golden-failures");
        writePng(actual, "golden-failures/" + failureStem + ".actual.png");
        writePng(diff, "golden-failures/" + failureStem + ".diff.png");
    }
    EXPECT_LE(share, kShare) << name << ": " << differing << " pixels differ (golden " << golden.width << " x " << golden.height
                             << "); see golden-failures/ in the test folder";
}

} // namespace golden

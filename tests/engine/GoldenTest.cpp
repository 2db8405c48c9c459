// Screens compared with stored pictures. A mismatch writes the actual picture and a diff next to
// the build (golden-failures/); MYVUM_UPDATE_GOLDEN=1 rewrites the stored pictures instead.
#include "DrawTestScene.h"
#include <SDL_image.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/ProgressTimer.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>

using namespace engine;

namespace {

const std::string kGoldenDir = std::string(MYVUM_SOURCE_DIR) + "/tests/golden/";

Image loadPng(const std::string& path) {
    Image image;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return image;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(std::size_t(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.rgba[std::size_t(y) * rgba->w * 4], static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4);
    SDL_FreeSurface(rgba);
    return image;
}

// A pixel differs when a channel is off by more than kChannel from the golden pixel and from
// each of its eight neighbours: another rasteriser (GL versus software, font hinting) may move an
// edge by a pixel, but content that is missing, moved or recoloured still shows.
constexpr int kChannel = 40;
constexpr double kShare = 0.0006;   // about 470 pixels: a changed letter of a label is more

int channelDistance(const std::uint8_t* a, const std::uint8_t* b) {
    int worst = 0;
    for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(a[c]) - int(b[c])));
    return worst;
}

bool differsAround(const Image& actual, const Image& golden, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int gx = x + dx, gy = y + dy;
            if (gx < 0 || gy < 0 || gx >= golden.width || gy >= golden.height) continue;
            if (channelDistance(actual.at(x, y), golden.at(gx, gy)) <= kChannel) return false;
        }
    return true;
}

void expectMatchesGolden(const Image& actual, const std::string& name) {
    ASSERT_FALSE(actual.empty());
    std::string goldenPath = kGoldenDir + name + ".png";
    if (std::getenv("MYVUM_UPDATE_GOLDEN") && ::testing::UnitTest::GetInstance()->current_test_info()->value_param() &&
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()).find("Accelerated") != std::string::npos) {
        ASSERT_TRUE(savePng(actual, goldenPath));
        return;
    }
    Image golden = loadPng(goldenPath);
    Image diff{actual.width, actual.height, std::vector<std::uint8_t>(actual.rgba.size(), 0)};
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
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::string stem = "golden-failures/" + name + (test.find("Software") != std::string::npos ? ".software" : "");
        savePng(actual, stem + ".actual.png");
        savePng(diff, stem + ".diff.png");
    }
    EXPECT_LE(share, kShare) << name << ": " << differing << " pixels differ (golden " << golden.width << " x " << golden.height
                             << "); see golden-failures/ in the test folder";
}

// Every backend is held to the same pictures: the fallback and the device must look like the real thing.
class GoldenTest : public drawtest::BackendTest {
protected:
    void SetUp() override { startRenderer(768, 1024); }
};

TEST_P(GoldenTest, SpriteLayerAndLabel) {
    scene->addChild(ColorLayer::create({40, 60, 120, 255}));
    auto* band = ColorLayer::create({230, 200, 60, 255}, 768, 200);
    band->setPosition(0, 100);
    scene->addChild(band);
    // Large texture, small scale: filtering differences between backends stay a pixel wide.
    Sprite* s = Sprite::createWithTexture(drawtest::quadrantTexture(256));
    s->setScale(1.25f);
    s->setRotation(30);
    s->setColor({255, 200, 200});
    s->setOpacity(220);
    s->setPosition(384, 620);
    scene->addChild(s);
    auto* label = LabelTTF::create("Golden frame", "NoSuchFont.ttf", 64);
    label->setPosition(384, 200);
    label->setColor({20, 20, 20});
    scene->addChild(label);
    expectMatchesGolden(renderer->capture(*scene), "sprite_layer_label");
}

TEST_P(GoldenTest, ProgressBarsAndFlippedPanel) {
    scene->addChild(ColorLayer::create({250, 250, 250, 255}));
    Texture* t = drawtest::quadrantTexture();
    auto* bar = ProgressTimer::create(Sprite::createWithTexture(t));
    bar->setType(ProgressType::Bar);
    bar->setMidpoint({0.5f, 0});
    bar->setBarChangeRate({0, 1});
    bar->setPercentage(60);
    bar->setScale(3);
    bar->setPosition(200, 800);
    scene->addChild(bar);
    auto* radial = ProgressTimer::create(Sprite::createWithTexture(t));
    radial->setPercentage(70);
    radial->setScale(3);
    radial->setPosition(560, 800);
    scene->addChild(radial);
    auto* panel = ColorLayer::create({200, 40, 40, 255}, 300, 300);
    panel->setPosition(234, 150);
    panel->camera().eyeX = 0.5f;   // half-way through a flip about the vertical axis
    panel->camera().eyeZ = 0.866f;
    scene->addChild(panel);
    expectMatchesGolden(renderer->capture(*scene), "progress_and_flip");
}

DRAW_TEST_ON_EVERY_BACKEND(GoldenTest);

} // namespace

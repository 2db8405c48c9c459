#include "DrawTestScene.h"
#include <engine/Director.h>
#include <engine/Layer.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>
#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace engine;
using drawtest::canvasPixel;
using drawtest::near;

namespace {

class RendererTest : public drawtest::BackendTest {
protected:
    void SetUp() override {
        startRenderer(384, 512);
        // A fatal failure inside startRenderer returns only from that call, so it is checked here
        // before the scene is used.
        if (HasFatalFailure()) return;
        scene->addChild(ColorLayer::create({0, 0, 255, 255}));
    }
};

TEST_P(RendererTest, ColourLayerFillsTheStretchedCanvas) {
    Image image = renderer->capture(*scene);
    ASSERT_EQ(image.width, 384);
    ASSERT_EQ(image.height, 512);
    EXPECT_TRUE(near(image.at(0, 0), 0, 0, 255));
    // The opposite corner is the last pixel of the output, so a layer that was not stretched to
    // the full size would show here.
    EXPECT_TRUE(near(image.at(383, 511), 0, 0, 255));
}

TEST_P(RendererTest, SpriteShowsItsTextureUprightAndFlipped) {
    Sprite* s = Sprite::createWithTexture(drawtest::quadrantTexture());
    s->setScale(4);
    s->setPosition(384, 512);   // covers 256..512 x 384..640
    scene->addChild(s);
    Image image = renderer->capture(*scene);
    EXPECT_TRUE(near(canvasPixel(image, 300, 600), 0, 0, 255));   // top-left quarter is blue
    EXPECT_TRUE(near(canvasPixel(image, 300, 420), 255, 0, 0));   // bottom-left red
    EXPECT_TRUE(near(canvasPixel(image, 460, 600), 0, 255, 0));   // right green
    s->setFlipX(true);
    image = renderer->capture(*scene);
    EXPECT_TRUE(near(canvasPixel(image, 460, 600), 0, 0, 255));
    EXPECT_TRUE(near(canvasPixel(image, 300, 420), 0, 255, 0));
}

TEST_P(RendererTest, RotationTintAndOpacity) {
    Sprite* s = Sprite::createWithTexture(drawtest::quadrantTexture());
    s->setScale(4);
    s->setPosition(384, 512);
    s->setRotation(90);   // clockwise: the top-left (blue) quarter goes to the top right
    scene->addChild(s);
    Image image = renderer->capture(*scene);
    EXPECT_TRUE(near(canvasPixel(image, 460, 600), 0, 0, 255));
    // The same quarter turn brings the bottom-left red quarter up to the top left.
    EXPECT_TRUE(near(canvasPixel(image, 300, 600), 255, 0, 0));
    s->setRotation(0);
    s->setColor({0, 255, 255});   // red becomes black
    s->setOpacity(128);
    image = renderer->capture(*scene);
    // The tint multiplies each channel, so red turns black. At an opacity of 128 / 255 about half
    // of the blue background remains, which gives 127.
    EXPECT_TRUE(near(canvasPixel(image, 300, 420), 0, 0, 127, 16));
    EXPECT_TRUE(near(canvasPixel(image, 460, 420), 0, 128, 127, 16));
}

// A picture drawn at its own size on the surface shows each texel as it is (GL draws it sampling
// the nearest texel); the same picture magnified is smoothed between its texels, not blocky.
TEST_P(RendererTest, APictureAtItsOwnSizeShowsItsTexelsAndMagnifiedIsSmoothed) {
    if (GetParam() == RenderBackend::Software) GTEST_SKIP() << "SDL's software triangles neither smooth nor sample texel centres";
    std::vector<std::uint8_t> px(8 * 8 * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = std::uint8_t((i / 4) % 8 * 32);   // a ramp across each row
        px[i + 3] = 255;
    }
    Sprite* s = Sprite::createWithTexture(Texture::createFromPixels(8, 8, std::move(px), "ramp"));
    s->setScale(2);   // the canvas is drawn at half size: one texel a pixel, from pixel 188
    s->setPosition(384, 512);
    scene->addChild(s);
    Image image = renderer->capture(*scene);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(int(image.at(188 + x, 254)[0]), x * 32) << "texel " << x;
    s->setScale(16);   // eight pixels a texel
    image = renderer->capture(*scene);
    std::set<int> reds;
    for (int x = 160; x < 224; ++x) reds.insert(image.at(x, 256)[0]);
    EXPECT_GT(reds.size(), 16u) << "a magnified picture shows only its texels' own colours";
}

TEST_P(RendererTest, ZOrderThenInsertionOrder) {
    auto* under = ColorLayer::create({255, 0, 0, 255}, 200, 200);
    auto* over = ColorLayer::create({0, 255, 0, 255}, 200, 200);
    auto* top = ColorLayer::create({255, 255, 255, 255}, 100, 100);
    // Added first but with the highest z, so it must still be drawn last. The other two tie at 1,
    // and the one added later covers the other.
    scene->addChild(top, 5);
    scene->addChild(under, 1);
    scene->addChild(over, 1);
    Image image = renderer->capture(*scene);
    EXPECT_TRUE(near(canvasPixel(image, 50, 50), 255, 255, 255));
    EXPECT_TRUE(near(canvasPixel(image, 150, 150), 0, 255, 0));
}

TEST_P(RendererTest, RotatedSheetFrameShowsUpright) {
    // A 32 x 64 sheet holding the 64 x 32 picture "red left, green right" turned a quarter clockwise:
    // its left (red) half is the sheet's top.
    std::vector<std::uint8_t> px(32 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 32; ++x) {
            std::uint8_t* p = &px[(y * 32 + x) * 4];
            p[0] = y < 32 ? 255 : 0;
            p[1] = y < 32 ? 0 : 255;
            p[3] = 255;
        }
    Texture* sheet = Texture::createFromPixels(32, 64, std::move(px), "sheet");
    // The rectangle gives the upright size of 64 x 32, though on the sheet the frame takes up 32 x
    // 64; the last argument marks it as turned.
    Sprite* s = Sprite::createWithSpriteFrame(SpriteFrame::create(sheet, {0, 0, 64, 32}, true));
    s->setScale(4);
    s->setPosition(384, 512);   // 256 wide, 128 high
    scene->addChild(s);
    Image image = renderer->capture(*scene);
    EXPECT_TRUE(near(canvasPixel(image, 300, 512), 255, 0, 0));
    EXPECT_TRUE(near(canvasPixel(image, 470, 512), 0, 255, 0));
}

TEST_P(RendererTest, EdgeOnCameraHidesANodeAndDefaultCameraChangesNothing) {
    auto* panel = ColorLayer::create({255, 255, 0, 255}, 200, 200);
    panel->setPosition(284, 412);
    scene->addChild(panel);
    // The panel spans 284 to 484 across, and this capture comes before its camera is touched.
    EXPECT_TRUE(near(canvasPixel(renderer->capture(*scene), 384, 512), 255, 255, 0));
    Camera& cam = panel->camera();
    cam.eyeX = 1;     // looking along the panel's plane: nothing of it shows
    cam.eyeZ = 0;
    EXPECT_TRUE(near(canvasPixel(renderer->capture(*scene), 384, 512), 0, 0, 255));
    // The eye offsets are the sine and cosine of 30 degrees.
    cam.eyeX = 0.5f;  // a 30 degree turn about the vertical axis: narrower, centred on the same point
    cam.eyeZ = 0.866f;
    Image image = renderer->capture(*scene);
    EXPECT_TRUE(near(canvasPixel(image, 384, 512), 255, 255, 0));
    // Facing the viewer, the panel covers x = 300. Turned, its left edge has moved inward past
    // that point.
    EXPECT_TRUE(near(canvasPixel(image, 300, 512), 0, 0, 255));
}

TEST_P(RendererTest, TextureChangesAreUploadedAgain) {
    Texture* t = drawtest::quadrantTexture(8);
    Sprite* s = Sprite::createWithTexture(t);
    s->setScale(20);
    s->setPosition(384, 512);
    scene->addChild(s);
    // Eight pixels at scale 20 cover 304 to 464, so 460 is in the green right half. This capture
    // also uploads the texture, so the new pixels have to replace a copy already in use.
    EXPECT_TRUE(near(canvasPixel(renderer->capture(*scene), 460, 512), 0, 255, 0));
    t->setPixels(8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255));
    EXPECT_TRUE(near(canvasPixel(renderer->capture(*scene), 460, 512), 255, 255, 255));
}

// After the context is lost and made again, every texture comes back from its pixels.
TEST_P(RendererTest, ReloadedGraphicsUploadEveryTextureAgain) {
    Sprite* s = Sprite::createWithTexture(drawtest::quadrantTexture(8));
    s->setScale(20);
    s->setPosition(384, 512);
    scene->addChild(s);
    renderer->drawFrame(*scene);
    // The blue layer adds no texture copy, so the count is the sprite's texture alone.
    EXPECT_EQ(renderer->textureCopies(), 1u);
    renderer->reloadGraphics();
    // Reloading only drops the copies; the next capture makes them again as it draws.
    EXPECT_EQ(renderer->textureCopies(), 0u);
    EXPECT_TRUE(near(canvasPixel(renderer->capture(*scene), 460, 512), 0, 255, 0));
    EXPECT_EQ(renderer->textureCopies(), 1u);
}

// Parameterised tests run only once their suite is instantiated, so this line has to stay for the
// tests above to run.
DRAW_TEST_ON_EVERY_BACKEND(RendererTest);

} // namespace

// What the GL ES renderer does beyond the pictures every backend shares: one draw call for each
// run of one texture and blend mode, untinted runs drawn without the colour, and render textures
// drawn inside its own context.
#include "DrawTestScene.h"
#include <engine/Director.h>
#include <engine/Layer.h>
#include <engine/ParticleSystem.h>
#include <engine/RenderTexture.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>
#include <gtest/gtest.h>
#include <cstring>

using namespace engine;

namespace {

// A square of a texture drawn with a chosen blend (sprites always blend over; particles add).
class BlendedQuad : public Node {
public:
    BlendedQuad(Texture* texture, Blend blend, Color4B tint) : texture_(texture), blend_(blend), tint_(tint) {
        setContentSize({16, 16});
    }
    void draw(Renderer& renderer, const Affine& world) override {
        const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        renderer.drawQuad(texture_.get(), world, {0, 0, 16, 16}, uv, tint_, blend_);
    }

private:
    Ptr<Texture> texture_;
    Blend blend_;
    Color4B tint_;
};

class GlesRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        renderer = makeOffscreenRenderer(384, 512, RenderBackend::Gles);
        ASSERT_TRUE(renderer);
        scene = Scene::create();
        scene->addChild(ColorLayer::create({0, 0, 80, 255}));
    }
    void TearDown() override {
        scene.reset();
        Director::get().setRenderer(nullptr);
        renderer.reset();
        Director::get().pool().drain();
    }
    BlendedQuad* addQuad(Texture* t, float x, Blend blend, Color4B tint = {255, 255, 255, 255}) {
        auto* quad = new BlendedQuad(t, blend, tint);
        quad->setPosition(x, 500);
        scene->addChild(quad);
        quad->release();
        return quad;
    }
    std::unique_ptr<Renderer> renderer;
    Ptr<Scene> scene;
};

TEST_F(GlesRendererTest, ConsecutiveQuadsOfOneTextureAndBlendShareOneDrawCall) {
    struct Case {
        const char* what;
        std::vector<int> textures;   // which texture each sprite in drawing order uses; -1 additive of texture 0
        std::size_t calls;           // the background layer's call included
    };
    const Case cases[] = {
        {"forty sprites of one texture", std::vector<int>(40, 0), 2},
        {"two runs of two textures", {0, 0, 0, 1, 1, 1}, 3},
        {"textures alternating", {0, 1, 0, 1, 0, 1}, 7},
        {"one texture, the blend changing in the middle", {0, 0, -1, -1, 0}, 4},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Texture* textures[2] = {drawtest::quadrantTexture(16), drawtest::quadrantTexture(16)};
        for (std::size_t i = 0; i < c.textures.size(); ++i) {
            int t = c.textures[i];
            addQuad(textures[t < 0 ? 0 : t], 20.0f + 20 * i, t < 0 ? Blend::Additive : Blend::Alpha);
        }
        Image image = renderer->capture(*scene);
        EXPECT_EQ(renderer->drawCalls(), c.calls) << c.what;
        // The first square's lower left quarter is red (blended over, or added to the blue).
        const std::uint8_t* p = drawtest::canvasPixel(image, 23, 503);
        EXPECT_TRUE(drawtest::near(p, 255, 0, 0) || drawtest::near(p, 255, 0, 80)) << c.what << ": the first square shows";
    }
}

// A run whose every vertex is opaque white is drawn by a program that leaves the colour out; one
// tinted quad makes its whole run tinted, without a call of its own. Either way a white quad comes
// out byte for byte the same, smoothed, half transparent and scaled as it is here.
TEST_F(GlesRendererTest, AnUntintedQuadComesOutTheSameWhicheverProgramDrawsIt) {
    std::vector<std::uint8_t> px(16 * 16 * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = std::uint8_t(i * 7 % 256);
        px[i + 1] = std::uint8_t(i * 13 % 256);
        px[i + 2] = std::uint8_t(i * 29 % 256);
        px[i + 3] = std::uint8_t(60 + i % 190);
    }
    Ptr<Texture> texture = Texture::createFromPixels(16, 16, std::move(px), "untinted");
    auto capture = [&](bool withTinted) {
        TearDown();
        SetUp();
        addQuad(texture.get(), 20.3f, Blend::Alpha)->setScale(2.7f);
        if (withTinted) addQuad(texture.get(), 120, Blend::Alpha, {255, 0, 0, 255});
        return renderer->capture(*scene);
    };
    Image alone = capture(false);
    EXPECT_EQ(renderer->drawCalls(), 2u);
    Image beside = capture(true);
    EXPECT_EQ(renderer->drawCalls(), 2u) << "the tinted quad joins the white one's run";
    // The white quad lies left of x 54 on this half-size output, the tinted one right of it.
    int differing = 0, tintedGreen = 0;
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 100; ++x) {
            if (x < 54) differing += std::memcmp(alone.at(x, y), beside.at(x, y), 4) != 0;
            else tintedGreen = std::max(tintedGreen, int(beside.at(x, y)[1]));
        }
    EXPECT_EQ(differing, 0) << "pixels of the white quad that differ";
    EXPECT_EQ(tintedGreen, 0) << "the red tint leaves no green over the blue layer";
}

TEST_F(GlesRendererTest, RenderTextureDrawsThroughTheDirectorsGlesRenderer) {
    Director::get().setRenderer(std::move(renderer));
    auto* red = ColorLayer::create({255, 0, 0, 255}, 50, 50);
    red->setPosition(10, 10);
    scene->addChild(red);
    RenderTexture* rt = RenderTexture::create(100, 100);
    rt->beginWithClear({0, 0, 0, 0});
    rt->visit(red);
    rt->end();
    const auto& px = rt->texture()->pixels();
    auto at = [&](int x, int yUp) { return &px[(std::size_t(99 - yUp) * 100 + x) * 4]; };
    EXPECT_EQ(at(30, 30)[0], 255);
    EXPECT_EQ(at(30, 30)[3], 255);
    EXPECT_EQ(at(30, 80)[3], 0) << "above the layer the picture stays clear";
    EXPECT_EQ(at(5, 30)[3], 0) << "left of the layer too: rows and columns are not swapped or flipped";
}

} // namespace

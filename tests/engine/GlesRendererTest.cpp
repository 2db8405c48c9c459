// What the GL ES renderer does beyond the pictures every backend shares: one draw call for each
// run of one texture and blend mode, and render textures drawn inside its own context.
#include "DrawTestScene.h"
#include <engine/Director.h>
#include <engine/Layer.h>
#include <engine/ParticleSystem.h>
#include <engine/RenderTexture.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// A square of a texture drawn with a chosen blend (sprites always blend over; particles add).
class BlendedQuad : public Node {
public:
    BlendedQuad(Texture* texture, Blend blend) : texture_(texture), blend_(blend) { setContentSize({16, 16}); }
    void draw(Renderer& renderer, const Affine& world) override {
        const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        renderer.drawQuad(texture_.get(), world, {0, 0, 16, 16}, uv, {255, 255, 255, 255}, blend_);
    }

private:
    Ptr<Texture> texture_;
    Blend blend_;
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
    void addQuad(Texture* t, float x, Blend blend) {
        auto* quad = new BlendedQuad(t, blend);
        quad->setPosition(x, 500);
        scene->addChild(quad);
        quad->release();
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

/*
 * Draws two colour layers into a 200 x 200 render texture, then checks the result as pixels read
 * back, as a PNG saved and loaded again, and as a node in a captured frame.
 */
#include "TempDir.h"
#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Layer.h>
#include <engine/RenderTexture.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>
#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(RenderTextureTest, DrawsVisitedNodesSkipsHiddenOnesAndSavesAPng) {
    Director::reset();
    Ptr<Scene> scene = Scene::create();
    auto* red = ColorLayer::create({255, 0, 0, 255}, 100, 100);
    auto* hidden = ColorLayer::create({0, 255, 0, 255}, 100, 100);
    hidden->setVisible(false);
    red->setPosition(10, 10);
    scene->addChild(red);
    scene->addChild(hidden);
    RenderTexture* rt = RenderTexture::create(200, 200);
    ASSERT_NE(rt, nullptr);
    rt->begin();
    rt->visit(red);
    // Visited after red and covering 0..100 from the origin, it would turn the pixel at (50, 50)
    // green if it were drawn.
    rt->visit(hidden);
    rt->end();
    const auto& px = rt->texture()->pixels();
    // Rows are stored from the top while nodes count y upwards, so at(50, 50) reads row 149, byte
    // (149 * 200 + 50) * 4 = 119400.
    auto at = [&](int x, int yUp) { return &px[(std::size_t(199 - yUp) * 200 + x) * 4]; };
    EXPECT_EQ(at(50, 50)[0], 255);
    EXPECT_EQ(at(50, 50)[1], 0);
    EXPECT_EQ(at(150, 150)[3], 0);   // untouched: transparent
    // Red starts at (10, 10), so this pixel stays empty only if the node's position is applied.
    EXPECT_EQ(at(5, 5)[3], 0);

    TempDir folder("rt-test");
    const std::string dir = folder.string() + "/";
    Director::get().files().setWritablePath(dir);
    ASSERT_TRUE(rt->saveToFile("Image_Save.png"));
    ASSERT_TRUE(Director::get().files().finishWrites());
    SDL_Surface* saved = IMG_Load((dir + "Image_Save.png").c_str());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->w, 200);
    SDL_FreeSurface(saved);

    // Shown as a node, placed by its centre.
    auto renderer = makeOffscreenRenderer(768, 1024);
    ASSERT_TRUE(renderer);
    Ptr<Scene> shown = Scene::create();
    rt->setPosition(384, 512);
    shown->addChild(rt);
    Image frame = renderer->capture(*shown);
    // Centred on (384, 512), the texture's left edge is at 284 and its top at row 412; pixel (334,
    // 562) is thus 50 across and 150 down, inside red.
    EXPECT_EQ(frame.at(384 - 100 + 50, 512 + 100 - 50)[0], 255);
    scene.reset();
    shown.reset();
    Director::get().pool().drain();
}

} // namespace

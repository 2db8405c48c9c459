// Screens compared with stored pictures (see tests/golden/GoldenCompare.h).
#include "../golden/GoldenCompare.h"
#include "DrawTestScene.h"
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/ProgressTimer.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Only the accelerated backend may rewrite the stored pictures; the others are held to them.
void expectMatchesGolden(const Image& actual, const std::string& name) {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    auto ends = [&](const std::string& tail) { return test.size() > tail.size() && test.compare(test.size() - tail.size(), tail.size(), tail) == 0; };
    std::string stem = name + (ends("/Software") ? ".software" : ends("/Gles") ? ".gles" : "");
    golden::expectMatches(actual, name, stem, ends("/Accelerated"));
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

// What an opaque picture drawn later hides is not drawn, on every backend, and no pixel changes:
// each frame is compared with the same frame without the picture underneath.
#include "DrawTestScene.h"
#include "TempDir.h"

#include <engine/Layer.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>

#include <functional>

using namespace engine;

namespace {

constexpr int kOutW = 192, kOutH = 256;   // a quarter of the canvas in each direction
constexpr double kOutScale = 0.25 * 0.25; // output pixels per canvas unit squared

Texture* filled(Color4B colour, int size = 20, bool oneClearTexel = false) {
    std::vector<std::uint8_t> px(std::size_t(size) * size * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = colour.r;
        px[i + 1] = colour.g;
        px[i + 2] = colour.b;
        px[i + 3] = colour.a;
    }
    if (oneClearTexel) px[3] = 0;
    return Texture::createFromPixels(size, size, std::move(px), "filled");
}

// A picture placed by its bottom-left corner, scaled to w x h canvas units.
Sprite* picture(Texture* texture, float x, float y, float w, float h) {
    Sprite* s = Sprite::createWithTexture(texture);
    s->setAnchorPoint({0, 0});
    s->setPosition(x, y);
    s->setScale(w / float(texture->width()), h / float(texture->height()));
    return s;
}

class HiddenDrawsTest : public drawtest::BackendTest {
protected:
    void SetUp() override { startRenderer(kOutW, kOutH); }

    // The frame with the 200 x 200 picture at (100, 100) under what cover() adds on top: hidden
    // says whether it was left out, and then the frame is the very frame drawn without it.
    void expectFrame(const std::function<void(Node&)>& cover, bool hidden, const std::string& what) {
        Ptr<Scene> with = Scene::create(), without = Scene::create();
        with->addChild(picture(filled({255, 0, 0, 255}), 100, 100, 200, 200));
        cover(*with);
        cover(*without);
        Image shown = renderer->capture(*with);
        double coveredWith = renderer->coveredPixels();
        Image expected = renderer->capture(*without);
        double coveredWithout = renderer->coveredPixels();
        if (hidden) {
            EXPECT_TRUE(shown.rgba == expected.rgba) << what << ": the frame changed";
        }
        EXPECT_NEAR(coveredWith - coveredWithout, hidden ? 0.0 : 200 * 200 * kOutScale, 1.0) << what;
    }
};

TEST_P(HiddenDrawsTest, AnOpaqueUnrotatedPictureDrawnLaterHidesWhatLiesWithinIt) {
    struct Case {
        const char* what;
        std::function<void(Node&)> cover;
        bool hidden;
    };
    const Case cases[] = {
        {"an opaque picture over it", [](Node& s) { s.addChild(picture(filled({0, 0, 255, 255}), 50, 50, 300, 300)); }, true},
        {"tinted, still opaque",
         [](Node& s) {
             Sprite* p = picture(filled({0, 0, 255, 255}), 50, 50, 300, 300);
             p->setColor({0, 255, 0});
             s.addChild(p);
         },
         true},
        {"an opaque colour layer", [](Node& s) { s.addChild(ColorLayer::create({0, 80, 0, 255}, 768, 1024)); }, true},
        {"two opaque halves meeting over it",
         [](Node& s) {
             s.addChild(picture(filled({0, 0, 255, 255}), 0, 0, 768, 200));
             s.addChild(picture(filled({0, 90, 255, 255}), 0, 200, 768, 824));
         },
         true},
        {"covering it on the canvas, reaching beyond it",
         [](Node& s) { s.addChild(picture(filled({0, 0, 255, 255}), -100, -100, 1000, 1300)); }, true},
        {"one texel not opaque", [](Node& s) { s.addChild(picture(filled({0, 0, 255, 255}, 20, true), 50, 50, 300, 300)); }, false},
        {"translucent texels", [](Node& s) { s.addChild(picture(filled({0, 0, 255, 200}), 50, 50, 300, 300)); }, false},
        {"drawn at opacity 254",
         [](Node& s) {
             Sprite* p = picture(filled({0, 0, 255, 255}), 50, 50, 300, 300);
             p->setOpacity(254);
             s.addChild(p);
         },
         false},
        {"turned a little",
         [](Node& s) {
             Sprite* p = picture(filled({0, 0, 255, 255}), 0, 0, 768, 1024);
             p->setRotation(3);
             s.addChild(p);
         },
         false},
        {"covering only part of it", [](Node& s) { s.addChild(picture(filled({0, 0, 255, 255}), 150, 50, 300, 300)); }, false},
        {"drawn before it", [](Node& s) { s.addChild(picture(filled({0, 0, 255, 255}), 50, 50, 300, 300), -1); }, false},
        {"a translucent colour layer", [](Node& s) { s.addChild(ColorLayer::create({0, 80, 0, 250}, 768, 1024)); }, false},
    };
    for (const Case& c : cases) expectFrame(c.cover, c.hidden, c.what);
}

// Opacity is known only once a picture's pixels are decoded: before that it hides nothing.
TEST_P(HiddenDrawsTest, APictureNotDecodedYetHidesNothingUntilItIs) {
    TempDir dir("hidden-draws");
    Image blue{20, 20, std::vector<std::uint8_t>(20 * 20 * 4, 255)};
    ASSERT_TRUE(savePng(blue, dir.string() + "/cover.png"));
    Ptr<Texture> cover = Texture::createFromFile(dir.string() + "/cover.png", "cover.png");
    ASSERT_TRUE(cover);
    EXPECT_FALSE(cover->isOpaque());
    scene->addChild(picture(filled({255, 0, 0, 255}), 100, 100, 200, 200));
    scene->addChild(picture(cover.get(), 0, 0, 768, 1024));
    renderer->capture(*scene);
    EXPECT_NEAR(renderer->coveredPixels(), (768.0 * 1024 + 200 * 200) * kOutScale, 1.0);
    EXPECT_TRUE(cover->isOpaque());   // learnt when it was decoded, and kept once its pixels went
    EXPECT_FALSE(cover->hasPixels());
    renderer->capture(*scene);
    EXPECT_NEAR(renderer->coveredPixels(), 768.0 * 1024 * kOutScale, 1.0);
}

// The count takes each triangle's part on the output: a picture half beyond the edge counts half.
TEST_P(HiddenDrawsTest, CoveredPixelsCountOnlyWhatLiesOnTheOutput) {
    scene->addChild(picture(filled({255, 0, 0, 128}), -100, 0, 200, 100));
    Sprite* turned = picture(filled({0, 255, 0, 128}), 300, 300, 100, 100);
    turned->setRotation(45);
    scene->addChild(turned);
    renderer->capture(*scene);
    EXPECT_NEAR(renderer->coveredPixels(), (100.0 * 100 + 100 * 100) * kOutScale, 1.0);
}

DRAW_TEST_ON_EVERY_BACKEND(HiddenDrawsTest);

} // namespace

// Pictures from files: a sprite knows its size from the file's header, the pixels are decoded when
// the picture is first drawn, let go once uploaded, and the uploaded copies go again when nothing
// has drawn them for a while or at once on a memory warning.
#include "DrawTestScene.h"
#include "TempDir.h"

#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Layer.h>
#include <engine/Log.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace engine;
using drawtest::canvasPixel;
using drawtest::near;

namespace {

// An asset folder of the test's own, log lines captured.
class PictureFiles {
public:
    PictureFiles() : dir_("picturedecoding-") {
        auto files = std::make_unique<FileSystem>();
        files->setAssetRoots({dir_.string()});
        Director::get().setFiles(std::move(files));
        setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~PictureFiles() { setLogSink({}); }

    // A w x h picture of one colour, as PNG or (by the name's ending) JPEG.
    void write(const std::string& name, int w, int h, SDL_Color colour) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, colour.r, colour.g, colour.b, 255));
        std::string path = (dir_.path() / name).string();
        bool jpeg = name.size() > 4 && name.substr(name.size() - 4) == ".jpg";
        ASSERT_EQ(jpeg ? IMG_SaveJPG(s, path.c_str(), 95) : IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
    }
    void put(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_.path() / name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(dir_.path() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    int linesWith(const std::string& text) const {
        int n = 0;
        for (auto& line : lines) n += line.find(text) != std::string::npos;
        return n;
    }

    std::vector<std::string> lines;

private:
    TempDir dir_;
};

class PictureHeaderTest : public ::testing::Test {
protected:
    void SetUp() override { Director::reset(); }
    void TearDown() override { Director::reset(); }
};

TEST_F(PictureHeaderTest, SpriteTakesItsSizeFromTheHeaderWithoutDecoding) {
    PictureFiles files;
    files.write("wide.png", 37, 11, {200, 10, 10, 255});
    files.write("tall.jpg", 16, 40, {10, 200, 10, 255});
    for (auto [name, w, h] : {std::tuple{"wide.png", 37, 11}, std::tuple{"tall.jpg", 16, 40}}) {
        Sprite* sprite = Sprite::create(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_EQ(sprite->contentSize(), (Size{float(w), float(h)})) << name;
        EXPECT_EQ(sprite->textureRect(), (Rect{0, 0, float(w), float(h)})) << name;
        EXPECT_FALSE(sprite->texture()->hasPixels()) << name;
        // Asked for, the pixels are there, decoded at the size the header gave.
        EXPECT_EQ(sprite->texture()->pixels().size(), std::size_t(w) * h * 4) << name;
        EXPECT_TRUE(sprite->texture()->hasPixels()) << name;
    }
    EXPECT_TRUE(files.lines.empty());
}

// A file whose header is damaged is refused when the sprite is made, with one log line.
TEST_F(PictureHeaderTest, DamagedHeaderIsFoundWhenTheSpriteIsMade) {
    PictureFiles files;
    files.write("good.png", 4, 4, {1, 2, 3, 255});
    const std::string png = files.read("good.png");
    std::string zeroWidth = png;
    zeroWidth.replace(16, 4, std::string(4, '\0'));
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"PNG cut inside its header", png.substr(0, 20)},
        {"PNG of width 0", zeroWidth},
        {"PNG whose first chunk is not IHDR", png.substr(0, 12) + "IDAT" + png.substr(16)},
        {"JPEG with no frame header", std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xD9", 10)},
        {"JPEG segment cut short", std::string("\xFF\xD8\xFF\xE0\x00", 5)},
        {"text named as a picture", "not a picture at all"},
    };
    for (const auto& c : cases) {
        files.lines.clear();
        files.put("damaged.png", c.bytes);
        EXPECT_EQ(Sprite::create("damaged.png"), nullptr) << c.what;
        EXPECT_EQ(files.linesWith("cannot decode \"damaged.png\""), 1) << c.what;
        Director::get().textures().removeAll();
    }
}

// A decode on a worker gives what a decode on the engine thread gives, failures included.
TEST_F(PictureHeaderTest, BackgroundDecodeGivesThePixelsOrReportsTheDamageOnce) {
    PictureFiles files;
    files.write("teal.png", 6, 5, {0, 128, 128, 255});
    files.put("cut.png", files.read("teal.png").substr(0, 40));
    Texture* teal = Director::get().textures().load("teal.png");
    Texture* cut = Director::get().textures().load("cut.png");
    ASSERT_TRUE(teal && cut);
    teal->decodeInBackground();
    cut->decodeInBackground();
    ASSERT_EQ(teal->pixels().size(), 6u * 5 * 4);
    EXPECT_EQ(std::vector<int>(teal->pixels().begin(), teal->pixels().begin() + 4), (std::vector<int>{0, 128, 128, 255}));
    EXPECT_TRUE(teal->pixelsReady());
    EXPECT_EQ(cut->pixels(), std::vector<std::uint8_t>(6u * 5 * 4, 0));
    EXPECT_EQ(files.linesWith("cannot decode \"cut.png\""), 1);
    EXPECT_EQ(files.linesWith("teal.png"), 0);
}

class PictureDrawingTest : public drawtest::BackendTest {
protected:
    void SetUp() override {
        startRenderer(96, 128);
        if (HasFatalFailure()) return;
        files = std::make_unique<PictureFiles>();
        scene->addChild(ColorLayer::create({0, 0, 255, 255}));
    }
    void TearDown() override {
        files.reset();
        drawtest::BackendTest::TearDown();
    }
    // A sprite of the picture covering the middle of the canvas.
    Sprite* show(const std::string& name) {
        Sprite* sprite = Sprite::create(name);
        EXPECT_NE(sprite, nullptr) << name;
        if (!sprite) return nullptr;
        sprite->setScale(10);
        sprite->setPosition(384, 512);
        scene->addChild(sprite);
        return sprite;
    }
    // A new 20 x 20 picture of one colour, shown at x (the canvas's middle height).
    Sprite* showNew(const std::string& name, SDL_Color colour, float x = 384) {
        files->write(name, 20, 20, colour);
        Sprite* sprite = show(name);
        if (sprite) sprite->setPositionX(x);
        return sprite;
    }
    std::unique_ptr<PictureFiles> files;
};

TEST_P(PictureDrawingTest, FirstDrawDecodesAndUploadsThenLetsThePixelsGo) {
    Sprite* red = showNew("red.png", {255, 0, 0, 255});
    Sprite* green = showNew("green.jpg", {0, 255, 0, 255}, 600);
    ASSERT_TRUE(red && green);
    Image image = renderer->capture(*scene);
    EXPECT_TRUE(near(canvasPixel(image, 384, 512), 255, 0, 0));
    EXPECT_TRUE(near(canvasPixel(image, 650, 512), 0, 255, 0));
    EXPECT_EQ(renderer->textureCopies(), 2u);
    // The uploaded copy is what is drawn from now on: no decoded pixels stay behind.
    EXPECT_FALSE(red->texture()->hasPixels());
    EXPECT_FALSE(green->texture()->hasPixels());
    EXPECT_TRUE(near(canvasPixel(renderer->capture(*scene), 384, 512), 255, 0, 0));
}

// A panel parked beyond the canvas costs neither a decode nor an upload until it slides in.
TEST_P(PictureDrawingTest, PictureBeyondTheCanvasIsNotDecodedUntilItComesIn) {
    Sprite* panel = showNew("panel.png", {255, 255, 0, 255});
    ASSERT_TRUE(panel);
    const Vec2 parked[] = {{768 + 101, 512}, {-101, 512}, {384, 1024 + 101}, {384, -101}};
    for (Vec2 at : parked) {
        panel->setPosition(at);
        renderer->drawFrame(*scene);
        EXPECT_EQ(renderer->textureCopies(), 0u) << at.x << "," << at.y;
        EXPECT_FALSE(panel->texture()->hasPixels()) << at.x << "," << at.y;
    }
    panel->setPosition(768 + 90, 512);   // its left edge is 10 units inside
    EXPECT_TRUE(near(canvasPixel(renderer->capture(*scene), 762, 512), 255, 255, 0));
    EXPECT_EQ(renderer->textureCopies(), 1u);
}

// A file damaged past its header is drawn as nothing, and said once, at its first draw.
TEST_P(PictureDrawingTest, DamagedPixelsDrawTransparentAndAreReportedOnce) {
    files->write("whole.png", 20, 20, {255, 0, 0, 255});
    files->put("cut.png", files->read("whole.png").substr(0, 40));
    Sprite* cut = show("cut.png");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->contentSize(), (Size{20, 20}));
    EXPECT_EQ(files->linesWith("cannot decode \"cut.png\""), 0);
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(near(canvasPixel(renderer->capture(*scene), 384, 512), 0, 0, 255));
    renderer->releaseIdleTextures();
    cut->setVisible(false);
    renderer->drawFrame(*scene);
    renderer->releaseIdleTextures();
    cut->setVisible(true);
    EXPECT_TRUE(near(canvasPixel(renderer->capture(*scene), 384, 512), 0, 0, 255));
    EXPECT_EQ(files->linesWith("cannot decode \"cut.png\""), 1);
}

TEST_P(PictureDrawingTest, UndrawnCopiesGoAfterAWhileAndAreMadeAgainOnNeed) {
    Sprite* a = showNew("a.png", {255, 0, 0, 255}, 200);
    Sprite* b = showNew("b.png", {0, 255, 0, 255});
    ASSERT_TRUE(a && b);
    renderer->drawFrame(*scene);
    ASSERT_EQ(renderer->textureCopies(), 2u);
    b->setVisible(false);
    for (int frame = 0; frame < 60; ++frame) renderer->drawFrame(*scene);
    EXPECT_EQ(renderer->textureCopies(), 2u);   // a second unused is not "a while"
    for (int frame = 0; frame < 20 * 60; ++frame) renderer->drawFrame(*scene);
    EXPECT_EQ(renderer->textureCopies(), 1u);   // twenty seconds is
    b->setVisible(true);
    Image image = renderer->capture(*scene);
    EXPECT_TRUE(near(canvasPixel(image, 384, 512), 0, 255, 0));
    EXPECT_TRUE(near(canvasPixel(image, 200, 512), 255, 0, 0));
    EXPECT_EQ(renderer->textureCopies(), 2u);
}

// On the memory warning everything the last frame did not draw goes at once: its uploaded copy
// and any decoded pixels of a picture read from a file; what is on screen stays uploaded.
TEST_P(PictureDrawingTest, MemoryWarningLetsGoOfWhatTheLastFrameDidNotDraw) {
    Sprite* shown = showNew("shown.png", {255, 0, 0, 255});
    Sprite* hidden = showNew("hidden.png", {0, 255, 0, 255});
    ASSERT_TRUE(shown && hidden);
    Texture* made = Texture::createFromPixels(2, 2, std::vector<std::uint8_t>(16, 255), "made in memory");
    Ptr<Texture> keepMade(made);
    renderer->drawFrame(*scene);
    hidden->setVisible(false);
    renderer->drawFrame(*scene);
    shown->texture()->pixels();   // a read outside drawing decodes it
    Director::get().setRenderer(std::move(renderer));
    Renderer& installed = *Director::get().renderer();
    Director::get().memoryWarning();
    EXPECT_EQ(installed.textureCopies(), 1u);
    EXPECT_FALSE(shown->texture()->hasPixels());
    EXPECT_TRUE(made->hasPixels());   // its only copy
    hidden->setVisible(true);
    hidden->setPositionX(600);
    Image image = installed.capture(*scene);
    EXPECT_TRUE(near(canvasPixel(image, 650, 512), 0, 255, 0));
    EXPECT_TRUE(near(canvasPixel(image, 384, 512), 255, 0, 0));
}

// A frame for the screen does not wait for a picture bigger than what it decodes itself: a worker
// decodes it and it is drawn from the first frame after. A capture draws everything at once.
TEST_P(PictureDrawingTest, LargePictureIsDecodedOnAWorkerWhileFramesGoOn) {
    files->write("large.png", 1025, 1024, {255, 0, 255, 255});
    Sprite* large = show("large.png");
    Sprite* small = showNew("small.png", {255, 255, 0, 255}, 650);
    ASSERT_TRUE(large && small);
    large->setScale(0.25f);
    renderer->drawFrame(*scene);
    EXPECT_EQ(renderer->textureCopies(), 1u);   // the small one, at once
    EXPECT_FALSE(large->texture()->hasPixels());
    large->texture()->pixels();   // the worker's decode, waited for
    renderer->drawFrame(*scene);
    EXPECT_EQ(renderer->textureCopies(), 2u);
    EXPECT_TRUE(near(canvasPixel(renderer->capture(*scene), 384, 512), 255, 0, 255));

    files->write("large too.png", 1025, 1024, {0, 255, 255, 255});
    Sprite* another = show("large too.png");
    ASSERT_TRUE(another);
    another->setScale(0.25f);
    EXPECT_TRUE(near(canvasPixel(renderer->capture(*scene), 384, 512), 0, 255, 255));
}

DRAW_TEST_ON_EVERY_BACKEND(PictureDrawingTest);

} // namespace

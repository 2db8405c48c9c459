/*
 * Writes small PNGs and plist sheets into a temp folder and checks what the texture, sprite frame
 * and animation caches load from them, keep and drop. The tests reach the caches through the
 * Director, which SetUp() resets and gives a file system rooted in that folder, so asset names are
 * relative to it. Log lines are collected in the fixture because some tests judge a failed load by
 * the number of lines it gives. Objects fresh from a create function are still held by the
 * director's pool, so tests of removeUnused() call endFrame() first.
 */
#include <engine/AnimationCache.h>
#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Log.h>
#include <engine/Sprite.h>
#include <engine/SpriteFrameCache.h>
#include <engine/TextureCache.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace fs = std::filesystem;
using namespace engine;

namespace {
// A fresh director whose only asset root is a temp folder the test fills.
class CachesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp() overwrites the six X characters in place, so it needs a writable buffer, and
        // the real folder name is only known after the call.
        std::string pattern = (fs::temp_directory_path() / "cachestest-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // The reset comes first, so that the file system goes to the new director and not to the
        // one being dropped.
        Director::reset();
        auto files = std::make_unique<FileSystem>();
        files->setAssetRoots({dir_.string()});
        Director::get().setFiles(std::move(files));
        // The sink captures this fixture, so it has to be replaced before the fixture is
        // destroyed.
        setLogSink([this](const std::string& line) { lines_.push_back(line); });
    }
    void TearDown() override {
        // The director goes first, while the sink and the folder it may use still exist.
        Director::reset();
        setLogSink({});
        fs::remove_all(dir_);
    }
    // A w x h PNG whose pixel (x, y) is (x*10, y*10, 7, 200 + x).
    void writePng(const std::string& name, int w, int h) {
        // RGBA32 means red, green, blue, alpha in memory order on either byte order, which is what
        // lets the bytes be written as p[0] to p[3].
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Rows are stepped by pitch, since SDL may pad a row beyond w * 4 bytes.
                auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                // The casts wrap on wide pictures: x 26 gives red 260, stored as 4. Tests that
                // compare pixels must stay small; the 64 x 64 sheet is used only for its geometry.
                p[0] = std::uint8_t(x * 10); p[1] = std::uint8_t(y * 10); p[2] = 7; p[3] = std::uint8_t(200 + x);
            }
        // A name may contain a folder, as "sheets/pets.png" does. Nothing happens if the folder is
        // already there.
        fs::create_directories((dir_ / name).parent_path());
        ASSERT_EQ(IMG_SavePNG(s, (dir_ / name).string().c_str()), 0);
        SDL_FreeSurface(s);
    }
    void put(const std::string& name, const std::string& text) {
        fs::create_directories((dir_ / name).parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before a cache reads it.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    // Drops the references the pool holds for the current frame, as the end of a real frame would.
    static void endFrame() { Director::get().pool().drain(); }

    fs::path dir_;
    std::vector<std::string> lines_;
};

// Puts framesXml inside the "frames" dictionary and metadata beside it, so metadata has to bring
// its own key element.
std::string sheetPlist(const std::string& framesXml, const std::string& metadata = "") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + framesXml +
           "</dict>" + metadata + "</dict></plist>";
}
} // namespace

TEST_F(CachesTest, DecodesPngAsRgbaRowsTopToBottom) {
    writePng("Zub (1) .png", 5, 3);
    Texture* t = Director::get().textures().load("Zub (1) .png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name(), "Zub (1) .png");
    ASSERT_EQ(t->width(), 5);
    ASSERT_EQ(t->height(), 3);
    ASSERT_EQ(t->pixels().size(), 5u * 3 * 4);
    // The index is (2 * 5 + 4) * 4 = 56, the start of the last four of 60 bytes. The size
    // assertions above keep it in range.
    const auto* p = &t->pixels()[(2 * 5 + 4) * 4];  // x 4, y 2: the last pixel
    // Green 20 proves the row order, as a bottom-up picture would give 0 here. Red 40 beside alpha
    // 204 proves that colours are not premultiplied, which would make it 32.
    EXPECT_EQ(std::vector<int>(p, p + 4), (std::vector<int>{40, 20, 7, 204}));
    // The same pointer means the second load came from the cache.
    EXPECT_EQ(Director::get().textures().load("Zub (1) .png"), t);
}

TEST_F(CachesTest, MissingPictureIsLoggedOnceAndUndecodableOneFails) {
    auto& textures = Director::get().textures();
    EXPECT_EQ(textures.load("Zub_nothing.png"), nullptr);
    // The second miss adds no log line, so the count below stays at one for two calls.
    EXPECT_EQ(textures.load("Zub_nothing.png"), nullptr);
    EXPECT_EQ(lines_.size(), 1u);
    // A real PNG signature followed by junk: the file is found, and the failure comes from
    // decoding it.
    put("broken.png", "\x89PNG\r\n\x1a\n but then nothing");
    lines_.clear();
    EXPECT_EQ(textures.load("broken.png"), nullptr);
    EXPECT_EQ(lines_.size(), 1u);
    EXPECT_EQ(textures.size(), 0u);
}

TEST_F(CachesTest, PurgeKeepsTexturesOfLiveSprites) {
    writePng("a.png", 2, 2);
    writePng("b.png", 2, 2);
    auto& textures = Director::get().textures();
    Ptr<Sprite> sprite(Sprite::create("a.png"));
    ASSERT_TRUE(sprite);
    ASSERT_NE(textures.load("b.png"), nullptr);
    // Once the pool is drained, b.png has no holder but the cache, while a.png also has the
    // sprite.
    endFrame();

    textures.removeUnused();
    EXPECT_EQ(textures.size(), 1u);
    EXPECT_NE(textures.find("a.png"), nullptr);
    textures.purge();
    EXPECT_EQ(textures.size(), 0u);
    // The sprite still holds its picture, and it is intact.
    EXPECT_EQ(sprite->texture()->name(), "a.png");
    // 2 x 2 pixels of four bytes each.
    EXPECT_EQ(sprite->texture()->pixels().size(), 16u);
    // The one reference left is the sprite's, so purge() gave up the cache's own.
    EXPECT_EQ(sprite->texture()->refCount(), 1u);
}

TEST_F(CachesTest, SheetFramesInBothFormatsWithTheirGeometry) {
    writePng("sheets/pets.png", 64, 64);
    // The first frame uses the keys frame, offset, rotated and sourceSize, the second textureRect,
    // spriteOffset, textureRotated and spriteSourceSize. Both sit in one sheet, so the keys are
    // recognised frame by frame. The rectangle of bad.png has three numbers instead of four.
    put("sheets/pets.plist", sheetPlist(
        "<key>Zub_eye.png</key><dict><key>frame</key><string>{{2,4},{10,12}}</string>"
        "<key>offset</key><string>{1,-1}</string><key>rotated</key><true/>"
        "<key>sourceSize</key><string>{14,16}</string></dict>"
        "<key>Zub_ear (2).png</key><dict><key>textureRect</key><string>{{20, 0}, {8, 9}}</string>"
        "<key>spriteOffset</key><string>{0,2}</string><key>textureRotated</key><false/>"
        "<key>spriteSourceSize</key><string>{8,13}</string></dict>"
        "<key>bad.png</key><dict><key>frame</key><string>{{1,2},{3}}</string></dict>",
        "<key>metadata</key><dict><key>format</key><integer>2</integer>"
        "<key>textureFileName</key><string>pets.png</string></dict>"));
    auto& frames = Director::get().spriteFrames();
    frames.addFramesFromFile("sheets/pets.plist");

    SpriteFrame* eye = frames.frame("Zub_eye.png");
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(eye->name(), "Zub_eye.png");
    // The rectangle keeps the width and height written in the sheet, even though the frame is
    // rotated.
    EXPECT_EQ(eye->rect(), (Rect{2, 4, 10, 12}));
    EXPECT_TRUE(eye->isRotated());
    EXPECT_EQ(eye->offset().x, 1);
    EXPECT_EQ(eye->offset().y, -1);
    EXPECT_EQ(eye->originalSize().height, 16);
    // The metadata says only "pets.png"; the name is resolved against the folder of the sheet.
    EXPECT_EQ(eye->texture()->name(), "sheets/pets.png");

    SpriteFrame* ear = frames.frame("Zub_ear (2).png");
    ASSERT_NE(ear, nullptr);
    EXPECT_EQ(ear->rect(), (Rect{20, 0, 8, 9}));
    EXPECT_FALSE(ear->isRotated());
    EXPECT_EQ(ear->originalSize().height, 13);
    EXPECT_EQ(ear->texture(), eye->texture());

    // Cleared so that only the line written by the failed lookup is compared, not those from
    // loading.
    lines_.clear();
    EXPECT_EQ(frames.frame("bad.png"), nullptr);
    EXPECT_EQ(lines_, (std::vector<std::string>{"Invalid spriteFrameName: bad.png"}));
}

TEST_F(CachesTest, SheetWithoutMetadataUsesItsOwnNameAndBrokenSheetsAddNothing) {
    writePng("food.png", 16, 16);
    put("food.plist", sheetPlist("<key>apple.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>"));
    // The wrapper before the first frame is 88 characters long, so the cut at 90 falls two
    // characters into the frame's key tag and the XML is not well formed.
    put("truncated.plist", sheetPlist("<key>x.png</key><dict>").substr(0, 90));
    // This sheet parses, but no nopicture.png is written for it to draw from.
    put("nopicture.plist", sheetPlist("<key>y.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>"));
    auto& frames = Director::get().spriteFrames();
    // The good sheet loads first, so the checks below also show that the three failures after it
    // leave its frame alone.
    frames.addFramesFromFile("food.plist");
    frames.addFramesFromFile("truncated.plist");
    frames.addFramesFromFile("nopicture.plist");
    frames.addFramesFromFile("absent.plist");
    ASSERT_NE(frames.frame("apple.png"), nullptr);
    EXPECT_EQ(frames.frame("apple.png")->texture()->name(), "food.png");
    lines_.clear();
    EXPECT_EQ(frames.frame("x.png"), nullptr);
    EXPECT_EQ(frames.frame("y.png"), nullptr);
}

// Frames that would draw from outside their picture, or with sizes no drawing can use, are
// refused; the sheet's other frames load, and the sheet gives one log line.
TEST_F(CachesTest, FramesOutsideThePictureOrNotFiniteAreRefusedWithOneLine) {
    writePng("wide.png", 32, 16);
    auto frame = [](const char* name, const char* rect, bool rotated, const char* offset = "{0,0}") {
        return std::string("<key>") + name + "</key><dict><key>frame</key><string>" + rect + "</string><key>offset</key><string>" +
               offset + "</string><key>rotated</key>" + (rotated ? "<true/>" : "<false/>") + "</dict>";
    };
    // In a 32 x 16 picture, fits.png ends exactly at 32 and 16, and turned.png covers 8 x 16 once
    // rotated. Past the edge reaches 20 + 16 = 36. Turned too tall would fit unrotated, but needs
    // 20 rows of the 16 when turned.
    put("wide.plist", sheetPlist(frame("fits.png", "{{16,8},{16,8}}", false) + frame("turned.png", "{{0,0},{16,8}}", true) +
                                 frame("past the edge.png", "{{20,0},{16,4}}", false) +
                                 frame("turned too tall.png", "{{0,0},{20,4}}", true) +
                                 frame("before the edge.png", "{{-1,0},{4,4}}", false) +
                                 frame("nan.png", "{{0,0},{nan,4}}", false) + frame("inf offset.png", "{{0,0},{4,4}}", false, "{inf,0}") +
                                 frame("negative.png", "{{4,4},{-2,4}}", false)));
    auto& frames = Director::get().spriteFrames();
    frames.addFramesFromFile("wide.plist");
    // Checked before the lookups, because asking for a frame that is not there writes a line of
    // its own.
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("6 frame(s) refused"), std::string::npos) << lines_[0];
    EXPECT_NE(frames.frame("fits.png"), nullptr);
    EXPECT_NE(frames.frame("turned.png"), nullptr);
    for (const char* name : {"past the edge.png", "turned too tall.png", "before the edge.png", "nan.png", "inf offset.png", "negative.png"})
        EXPECT_EQ(frames.frame(name), nullptr) << name;
}

TEST_F(CachesTest, FramesAndAnimationsInUseOutliveTheirCaches) {
    writePng("s.png", 8, 8);
    put("s.plist", sheetPlist("<key>f.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>"
                              "<key>g.png</key><dict><key>frame</key><string>{{4,4},{4,4}}</string></dict>"));
    auto& director = Director::get();
    director.spriteFrames().addFramesFromFile("s.plist");
    Ptr<Sprite> sprite(Sprite::createWithSpriteFrameName("f.png"));
    ASSERT_TRUE(sprite);
    Ptr<Animation> held(Animation::create({director.spriteFrames().frame("g.png")}, 0.1f));
    director.animations().add(held, "blink");
    director.animations().add(Animation::create({}, 0.2f), "idle");
    // Until the pool is drained everything would look in use, and removeUnused() would prove
    // nothing.
    endFrame();

    director.spriteFrames().removeUnused();
    EXPECT_NE(director.spriteFrames().frame("f.png"), nullptr);
    EXPECT_NE(director.spriteFrames().frame("g.png"), nullptr);  // the animation holds it
    EXPECT_EQ(director.animations().animation("blink"), held.get());
    // "idle" has no holder but the animation cache. It stays, since removeUnused() was asked of
    // the sprite frames only.
    EXPECT_NE(director.animations().animation("idle"), nullptr);
    // After these three purges the objects live on only through the sprite and the held animation,
    // which the last two checks read.
    director.animations().purge();
    director.spriteFrames().purge();
    director.textures().purge();
    EXPECT_EQ(director.animations().animation("blink"), nullptr);
    EXPECT_EQ(held->frames().at(0)->rect(), (Rect{4, 4, 4, 4}));
    EXPECT_EQ(sprite->texture()->width(), 8);
}

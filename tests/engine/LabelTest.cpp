/*
 * Checks how labels turn text into a size and a texture or glyph quads, for TrueType and for
 * bitmap fonts. The TrueType tests name fonts that do not exist, so they run on the fallback font
 * and compare sizes with each other instead of with fixed numbers. The bitmap tests share one
 * small font description whose metrics give exact expected values. Tests that need files or a
 * texture limit put their own file system or renderer into the director, which is reset before
 * each fixture test.
 */
#include "TempDir.h"

#include <engine/BitmapFont.h>
#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Image.h>
#include <engine/Label.h>
#include <engine/Log.h>
#include <engine/Renderer.h>
#include <engine/Texture.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

using namespace engine;

namespace {

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        setLogSink([this](const std::string& line) { logs.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it is taken out before the fixture is destroyed.
        setLogSink({});
        Director::get().pool().drain();
    }
    std::vector<std::string> logs;
};

// Without dimensions the label is as wide as its longest line and as high as its lines together;
// given dimensions become the content size whatever the text needs.
TEST_F(LabelTest, TrueTypeSizeFollowsTextLinesAndDimensions) {
    LabelTTF* one = LabelTTF::create("Hello", "Missing.ttf", 30);
    LabelTTF* two = LabelTTF::create("Hello\nHello", "Missing.ttf", 30);
    EXPECT_GT(one->contentSize().width, 30);
    EXPECT_EQ(two->contentSize().width, one->contentSize().width);
    EXPECT_FLOAT_EQ(two->contentSize().height, 2 * one->contentSize().height);
    LabelTTF* boxed = LabelTTF::create("one two three four five six", "Missing.ttf", 30, {120, 300}, TextAlign::Left);
    EXPECT_EQ(boxed->contentSize(), Size(120, 300));
    ASSERT_NE(boxed->texture(), nullptr);
    EXPECT_EQ(boxed->texture()->width(), 120);
    // The wrapped text reaches further down the box than one line would.
    const auto& px = boxed->texture()->pixels();
    // Rows run from the top, so the last row with any alpha holds the lowest ink.
    int lowestInk = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 120; ++x)
            if (px[(y * 120 + x) * 4 + 3] > 0) lowestInk = y;
    // Ink below two line heights means the text was broken into at least three lines.
    EXPECT_GT(lowestInk, 2 * one->contentSize().height);
    one->setString("Hello, world");
    EXPECT_GT(one->contentSize().width, two->contentSize().width);
}


} // namespace

namespace {

// The two sizes of Nowhere.ttf share one line, so the message is tied to the name, not to the
// label or the size.
TEST_F(LabelTest, MissingFontFallsBackWithOneLogLinePerName) {
    LabelTTF::create("a", "Nowhere.ttf", 20);
    LabelTTF::create("b", "Nowhere.ttf", 40);
    LabelTTF::create("c", "Elsewhere.ttf", 20);
    int nowhere = 0, elsewhere = 0;
    for (auto& l : logs) {
        nowhere += l.find("Nowhere.ttf") != std::string::npos;
        elsewhere += l.find("Elsewhere.ttf") != std::string::npos;
    }
    EXPECT_EQ(nowhere, 1);
    EXPECT_EQ(elsewhere, 1);
}

// A (65) advances 22, V (86) 20 and the space (32) 10, and V directly after A moves 4 to the left.
// The widths expected in the layout and fit tests are sums of these numbers, and the rereading
// test searches for the text "lineHeight=40", so a change here has to be carried through to them.
const char* kFnt =
    "info face=\"Test Font\" size=32 bold=0\n"
    "common lineHeight=40 base=30 scaleW=128 scaleH=128 pages=1 packed=0\n"
    "page id=0 file=\"test.png\"\n"
    "chars count=4\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10 page=0 chnl=15\n"
    "char id=65 x=0 y=0 width=20 height=30 xoffset=1 yoffset=2 xadvance=22 page=0 chnl=15\n"
    "char id=86 x=20 y=0 width=20 height=30 xoffset=0 yoffset=2 xadvance=20 page=0 chnl=15\n"
    "char id=233 x=40 y=0 width=16 height=24 xoffset=0 yoffset=8 xadvance=18 page=0 chnl=15\n"
    "kernings count=1\n"
    "kerning first=65 second=86 amount=-4\n";

TEST(BitmapFontTest, ParsesPagesCharsAndKerning) {
    auto font = BitmapFont::parse(kFnt);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->lineHeight(), 40);
    EXPECT_EQ(font->base(), 30);
    ASSERT_EQ(font->pages().size(), 1u);
    EXPECT_EQ(font->pages()[0], "test.png");
    const BitmapGlyph* a = font->glyph(U'A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->rect, Rect(0, 0, 20, 30));
    EXPECT_EQ(a->offset, Vec2(1, 2));
    EXPECT_EQ(a->advance, 22);
    EXPECT_EQ(font->kerning(U'A', U'V'), -4);
    // A kerning pair holds in one direction only; a pair not listed gives 0.
    EXPECT_EQ(font->kerning(U'V', U'A'), 0);
    EXPECT_EQ(font->glyph(U'Z'), nullptr);
    EXPECT_FALSE(BitmapFont::parse("char id=65 x=0\n"));   // no common line, no page
}

TEST(BitmapFontTest, LayoutAppliesKerningOffsetsLinesAndAlignment) {
    auto font = BitmapFont::parse(kFnt);
    ASSERT_TRUE(font);
    auto one = font->layout("AV", 0, TextAlign::Left);
    // The width adds up advances and kerning, 38 in all, not the glyphs' drawn widths.
    EXPECT_EQ(one.size, Size(22 - 4 + 20, 40));
    ASSERT_EQ(one.glyphs.size(), 2u);
    EXPECT_EQ(one.glyphs[0].quad, Rect(1, 40 - 2 - 30, 20, 30));   // y up from the line's top
    // V starts where the pen stands after A and the kerning: 22 - 4 = 18, with an x offset of 0.
    EXPECT_EQ(one.glyphs[1].quad.origin.x, 18);
    auto utf8 = font->layout("\xC3\xA9", 0, TextAlign::Left);     // é is one character
    ASSERT_EQ(utf8.glyphs.size(), 1u);
    EXPECT_EQ(utf8.glyphs[0].glyph->id, 233u);
    // The 54 is 22 + 10 + 22. Three lines of 40 make the height 120, and the spaces at the breaks
    // leave no glyphs behind. The size takes the given width of 50, not that of the longest line.
    auto wrapped = font->layout("A A A", 50, TextAlign::Right);    // "A A" is 54 wide: one A a line
    EXPECT_EQ(wrapped.size, Size(50, 120));
    ASSERT_EQ(wrapped.glyphs.size(), 3u);
    EXPECT_EQ(wrapped.glyphs[2].quad.origin.x, 50 - 22 + 1);
    // The last line's bottom is at y 0, so its A sits at 40 - 2 - 30 = 8.
    EXPECT_EQ(wrapped.glyphs[2].quad.origin.y, 0 + 40 - 2 - 30);
    // A width of 0 means no wrapping, and lines are then centred within the longest one: AV is 38
    // wide, so the lone A starts at 8 plus its offset of 1.
    auto centred = font->layout("A\nAV", 0, TextAlign::Center);
    EXPECT_EQ(centred.glyphs[0].quad.origin.x, (38 - 22) / 2.0f + 1);
}

} // namespace

namespace {

// Labels in one font share its parsed file, yet a font file rewritten on disk is read again.
TEST_F(LabelTest, BitmapFontIsReadOnceAndAgainWhenItsFileChanges) {
    TempDir dir("labeltest-");
    auto files = std::make_unique<FileSystem>();
    files->setAssetRoots({dir.string()});
    Director::get().setFiles(std::move(files));
    auto write = [&](const std::string& text) { std::ofstream(dir.path() / "font.fnt", std::ios::binary) << text; };
    write(kFnt);
    LabelBMFont* first = LabelBMFont::create("A", "font.fnt");
    LabelBMFont* second = LabelBMFont::create("AV", "font.fnt");
    ASSERT_TRUE(first->font());
    // The same object, not merely an equal one.
    EXPECT_EQ(first->font(), second->font());
    std::string taller = kFnt;
    // The 13 characters of "lineHeight=40" are replaced by 14, so the file's size changes even if
    // both writes get the same time stamp.
    taller.replace(taller.find("lineHeight=40"), 13, "lineHeight=400");
    write(taller);
    LabelBMFont* third = LabelBMFont::create("A", "font.fnt");
    ASSERT_TRUE(third->font());
    EXPECT_EQ(third->font()->lineHeight(), 400);
    // Labels made earlier keep the font they were created with; rereading the file does not alter
    // it under them.
    EXPECT_EQ(first->font()->lineHeight(), 40);
}

} // namespace

namespace {

// Keeps the corners of every triangle drawn, to see where a label puts its glyphs.
class CornerRenderer : public Renderer {
public:
    void drawFrame(Node&) override {}
    void drawTriangles(Texture*, const Vertex* v, std::size_t count, Blend) override {
        for (std::size_t i = 0; i < count; ++i) corners.push_back(v[i].position);
    }
    // Starts from 0, so no triangles at all also gives 0; the caller checks first that corners
    // were recorded.
    float right() const {
        float r = 0;
        for (auto& c : corners) r = std::max(r, c.x);
        return r;
    }
    std::vector<Vec2> corners;
};

// A text wider than the fit width is drawn smaller to fit; the font size given stays, and a text
// that fits (or no limit) keeps its natural size.
TEST_F(LabelTest, FitWidthShrinksTextThatIsTooWide) {
    LabelTTF* ttf = LabelTTF::create("Hello, wide world", "Missing.ttf", 30);
    Size natural = ttf->contentSize();
    ASSERT_GT(natural.width, 100);
    ttf->setFitWidth(natural.width + 10);
    EXPECT_EQ(ttf->contentSize(), natural);
    ttf->setFitWidth(natural.width / 2);
    EXPECT_LE(ttf->contentSize().width, natural.width / 2);
    // A lower bound as well, so that shrinking much further than needed fails too.
    EXPECT_GT(ttf->contentSize().width, natural.width / 3);
    EXPECT_LT(ttf->contentSize().height, natural.height);
    EXPECT_EQ(ttf->fontSize(), 30);
    ASSERT_NE(ttf->texture(), nullptr);
    // The texture itself is made at the smaller size, not only scaled when drawn.
    EXPECT_LE(ttf->texture()->width(), natural.width / 2);
    ttf->setString("Hi");   // short enough again: full size
    EXPECT_EQ(ttf->contentSize().height, natural.height);
    ttf->setString("Hello, wide world");
    ttf->setFitWidth(0);
    EXPECT_EQ(ttf->contentSize(), natural);

    TempDir dir("labeltest-");
    auto files = std::make_unique<FileSystem>();
    files->setAssetRoots({dir.string()});
    Director::get().setFiles(std::move(files));
    std::ofstream(dir.path() / "fit.fnt", std::ios::binary) << kFnt;
    // The font's page names test.png, so an image of that name and of the stated 128 x 128 has to
    // lie beside the font file.
    ASSERT_TRUE(savePng({128, 128, std::vector<std::uint8_t>(128 * 128 * 4, 255)}, (dir.path() / "test.png").string()));
    LabelBMFont* bm = LabelBMFont::create("AVAV", "fit.fnt");   // 22 - 4 + 20 - 0 + 22 - 4 + 20 = 76 wide
    ASSERT_TRUE(bm->font());
    ASSERT_EQ(bm->contentSize(), Size(76, 40));
    // 38 / 76 halves the label, so its height goes from 40 to 20.
    bm->setFitWidth(38);
    EXPECT_EQ(bm->contentSize(), Size(38, 20));
    CornerRenderer renderer;
    bm->draw(renderer, Affine{});
    ASSERT_FALSE(renderer.corners.empty());
    // The last V ends at 76 in natural size, so at 38 when halved; the 0.01 allows for rounding.
    // The lower bound shows that the quads reach across the label, not just that they stay inside
    // it.
    EXPECT_LE(renderer.right(), 38.01f);
    EXPECT_GT(renderer.right(), 30);
    bm->setFitWidth(200);
    EXPECT_EQ(bm->contentSize(), Size(76, 40));
}

} // namespace

namespace {

// Setting what a label already shows (a caption set every frame) lays nothing out again and makes
// no new texture; a real change does.
TEST_F(LabelTest, SettingTheSameTextKeepsTheTexture) {
    LabelTTF* label = LabelTTF::create("1234", "Missing.ttf", 30, {200, 50}, TextAlign::Center, VerticalAlign::Center);
    Ptr<Texture> first(label->texture());   // held, so no new texture can take its address
    ASSERT_TRUE(first);
    // Each setter gets the value given at creation or one that needs no new picture. The texture's
    // address is compared after every round, so one needless rebuild is enough to fail.
    for (int frame = 0; frame < 3; ++frame) {
        label->setString("1234");
        label->setFontName("Missing.ttf");
        label->setFontSize(30);
        label->setDimensions({200, 50});
        label->setHorizontalAlignment(TextAlign::Center);
        label->setVerticalAlignment(VerticalAlign::Center);
        label->setFitWidth(0);
        label->setColor({0, 0, 0});
        EXPECT_EQ(label->texture(), first.get()) << "frame " << frame;
    }
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // Applied in turn to the same label, so each change starts from the state the ones before it
    // left. Every entry must therefore differ from the current value, or no new texture is made
    // and the check fails.
    const std::vector<Change> changes{
        {"text", [&] { label->setString("1235"); }},
        {"font", [&] { label->setFontName("Other.ttf"); }},
        {"size", [&] { label->setFontSize(20); }},
        {"dimensions", [&] { label->setDimensions({180, 50}); }},
        {"alignment", [&] { label->setHorizontalAlignment(TextAlign::Left); }},
        {"vertical alignment", [&] { label->setVerticalAlignment(VerticalAlign::Top); }},
        {"fit width", [&] { label->setFitWidth(20); }},
    };
    for (const Change& change : changes) {
        // Held for the same reason as the first one: a freed texture's address could be used
        // again.
        Ptr<Texture> before(label->texture());
        change.apply();
        EXPECT_NE(label->texture(), before.get()) << change.what;
    }
}

// A renderer that takes textures of at most 1024 pixels a side.
class SmallTextureRenderer : public Renderer {
public:
    void drawFrame(Node&) override {}
    int maxTextureSize() const override { return 1024; }
};

// A text larger than the largest texture (a 100,000-character name, say) is cut to what fits,
// with one log line, instead of a texture of gigabytes.
TEST_F(LabelTest, TextLargerThanTheLargestTextureIsCutToIt) {
    // Counts over the whole log so far, so the expected number grows from 1 to 2 within the test.
    auto cutLines = [&] {
        return std::count_if(logs.begin(), logs.end(), [](const std::string& l) { return l.find("larger than the largest texture") != std::string::npos; });
    };
    const std::string name(100000, 'W');
    LabelTTF* line = LabelTTF::create(name, "Missing.ttf", 30);
    // No renderer has been set yet; the limit that applies then is 4096.
    EXPECT_EQ(line->contentSize().width, 4096);
    Texture* t = line->texture();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 4096);
    // Still a single line: the text is cut at the limit, not wrapped.
    EXPECT_LT(t->height(), 100);
    // What fits is drawn: ink reaches both ends.
    auto inkInColumn = [](Texture* texture, int x) {
        for (int y = 0; y < texture->height(); ++y)
            if (texture->pixels()[(std::size_t(y) * texture->width() + x) * 4 + 3] > 0) return true;
        return false;
    };
    EXPECT_TRUE(inkInColumn(t, 2));
    // Either column will do, as one of them may fall on a gap in the lettering.
    EXPECT_TRUE(inkInColumn(t, 4090) || inkInColumn(t, 4080));
    EXPECT_EQ(cutLines(), 1);

    Director::get().setRenderer(std::make_unique<SmallTextureRenderer>());
    std::string words;
    for (int i = 0; i < 20000; ++i) words += "word ";
    // A height of 0 leaves the box free to grow with its wrapped lines. 20,000 words at 300 wide
    // need far more than 1024 pixels, so this time the height is cut while the width stays as
    // given.
    LabelTTF* box = LabelTTF::create(words, "Missing.ttf", 30, {300, 0}, TextAlign::Left);
    EXPECT_EQ(box->contentSize(), Size(300, 1024));
    ASSERT_NE(box->texture(), nullptr);
    EXPECT_EQ(box->texture()->height(), 1024);
    EXPECT_EQ(cutLines(), 2);
}

} // namespace

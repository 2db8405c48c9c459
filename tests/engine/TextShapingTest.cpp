// TrueType text through the face chain: each script drawn by a face that holds it, shaped with its
// direction, laid out in the order a reader sees it.
#include "TempDir.h"

#include "draw/FontFile.h"
#include "draw/FontLibrary.h"
#include "draw/TextRuns.h"
#include "draw/TextShaper.h"
#include <engine/Utf8.h>

#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Label.h>
#include <engine/Log.h>
#include <gtest/gtest.h>
#include <hb.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kNoto = "/usr/share/fonts/truetype/noto/";

// An asset folder as the pack lays it out: a Latin-named font and the three fallbacks, linked
// from the system's copies under a new folder each run (so every font file is opened fresh).
class TextShapingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        setLogSink([this](const std::string& line) { logs.push_back(line); });
        namespace fs = std::filesystem;
        fs::create_directories(dir.path() / "fonts/fallback");
        fs::create_symlink(std::string(kNoto) + "NotoSans-Regular.ttf", dir.path() / "Latin.ttf");
        fs::create_symlink("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", dir.path() / "DejaVuSans.ttf");
        for (const char* f : {"NotoSansDevanagari-Regular.ttf", "NotoSansArabic-Regular.ttf"})
            fs::create_symlink(std::string(kNoto) + f, dir.path() / "fonts/fallback" / f);
        fs::create_symlink("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", dir.path() / "fonts/fallback/NotoSansCJK-Regular.ttc");
        auto files = std::make_unique<FileSystem>();
        files->setAssetRoots({dir.string()});
        Director::get().setFiles(std::move(files));
    }
    void TearDown() override {
        setLogSink({});
        Director::get().pool().drain();
    }
    std::string fallback(const char* name) const { return (dir.path() / "fonts/fallback" / name).string(); }
    bool isOpen(const std::string& path) const {
        auto open = openFontFiles();
        return std::find(open.begin(), open.end(), path) != open.end();
    }
    // The glyph each character would have on its own, unshaped.
    static std::vector<std::uint32_t> isolated(FontChain& chain, const std::string& text) {
        std::vector<std::uint32_t> glyphs;
        for (char32_t c : utf8::decode(text)) {
            hb_codepoint_t g = 0;
            hb_font_get_nominal_glyph(chain.faceFor(c, nullptr)->shaper(30), c, &g);
            glyphs.push_back(g);
        }
        return glyphs;
    }
    static std::vector<std::uint32_t> ids(const ShapedLine& line) {
        std::vector<std::uint32_t> out;
        for (auto& g : line.glyphs) out.push_back(g.glyph);
        return out;
    }
    TempDir dir{"textshaping-"};
    std::vector<std::string> logs;
};

TEST_F(TextShapingTest, ArabicJoinsAndRunsRightToLeft) {
    FontChain chain("Latin.ttf");
    const std::string word = "\u0627\u0644\u0639\u0631\u0628\u064A\u0629";   // العربية
    ShapedLine line = shapeLine(chain, word, 30);
    std::vector<std::uint32_t> alone = isolated(chain, word);
    ASSERT_EQ(line.glyphs.size(), alone.size());
    for (auto& g : line.glyphs) EXPECT_EQ(g.face->path(), fallback("NotoSansArabic-Regular.ttf"));
    // Seen left to right: the last letter first. The opening alef joins nothing on its right, so it
    // keeps its own form at the right end; the letters after it take joined forms.
    EXPECT_EQ(line.glyphs.back().glyph, alone.front());
    std::vector<std::uint32_t> seen = ids(line);
    int joined = 0;   // letters whose own form is nowhere in the word
    for (std::size_t i = 1; i < alone.size(); ++i) joined += std::count(seen.begin(), seen.end(), alone[i]) == 0;
    EXPECT_GE(joined, 5) << "the lam, ain, reh, beh, yeh and teh marbuta all join";
    for (std::size_t i = 1; i < line.glyphs.size(); ++i) EXPECT_GT(line.glyphs[i].x, line.glyphs[i - 1].x);
}

TEST_F(TextShapingTest, DevanagariFormsConjunctsAndReordersItsVowelSign) {
    FontChain chain("Latin.ttf");
    const std::string hindi = "\u0939\u093F\u0928\u094D\u0926\u0940";   // हिन्दी
    ShapedLine line = shapeLine(chain, hindi, 30);
    std::vector<std::uint32_t> alone = isolated(chain, hindi);
    for (auto& g : line.glyphs) EXPECT_EQ(g.face->path(), fallback("NotoSansDevanagari-Regular.ttf"));
    // न + ् + द: the virama is not drawn on its own, the two consonants make one conjunct form.
    EXPECT_LT(line.glyphs.size(), alone.size());
    std::vector<std::uint32_t> seen = ids(line);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), alone[3]), 0) << "no bare virama";
    // The i vowel sign is written after its consonant but seen before it.
    ASSERT_FALSE(seen.empty());
    EXPECT_NE(seen.front(), alone[0]);
    EXPECT_EQ(seen[1], alone[0]);
}

// Visual order of mixed text: a right-to-left paragraph puts its runs right to left, numbers and
// Latin inside read left to right; in a left-to-right paragraph an Arabic word keeps its place.
TEST_F(TextShapingTest, MixedDirectionsFollowTheParagraph) {
    struct Case {
        std::string text;
        std::vector<std::string> runs;   // each run's text, runs as seen left to right
    };
    const std::string arabic = "\u0627\u0644\u0633\u0639\u0631";   // السعر
    const std::vector<Case> cases{
        {"Price 15", {"Price 15"}},
        {arabic + " 15", {"15", arabic + " "}},
        {arabic + " ABC " + arabic, {arabic, " ", "ABC", arabic + " "}},
        {"ABC " + arabic + " DEF", {"ABC ", arabic, " ", "DEF"}},
        {"15 " + arabic, {arabic, " ", "15"}},   // the Arabic sets the paragraph: the number reads first, at the right
    };
    auto encode = [](const std::vector<char32_t>& points) {
        std::string out;
        for (char32_t p : points) {
            if (p < 0x80) out += char(p);
            else if (p < 0x800) out += {char(0xC0 | (p >> 6)), char(0x80 | (p & 0x3F))};
            else out += {char(0xE0 | (p >> 12)), char(0x80 | ((p >> 6) & 0x3F)), char(0x80 | (p & 0x3F))};
        }
        return out;
    };
    FontChain chain("Latin.ttf");
    for (const Case& c : cases) {
        std::vector<char32_t> points = utf8::decode(c.text);
        std::vector<std::string> seen;
        for (auto& r : visualRuns(points, [&](char32_t ch, FontFile* previous) { return chain.faceFor(ch, previous); }))
            seen.push_back(encode({points.begin() + std::ptrdiff_t(r.start), points.begin() + std::ptrdiff_t(r.start + r.length)}));
        EXPECT_EQ(seen, c.runs) << c.text;
    }
    // The whole line laid out: in "السعر 15" the number stands left of the word.
    ShapedLine price = shapeLine(chain, arabic + " 15", 30);
    ASSERT_FALSE(price.glyphs.empty());
    hb_codepoint_t one = 0;
    hb_font_get_nominal_glyph(price.glyphs.front().face->shaper(30), U'1', &one);
    EXPECT_EQ(price.glyphs.front().glyph, one);
}

// Each script opens its face only when a character of it is drawn: Latin, Hindi and Arabic never
// open the large CJK face.
TEST_F(TextShapingTest, FallbackFacesOpenOnlyWhenTheirScriptIsDrawn) {
    const std::string cjk = fallback("NotoSansCJK-Regular.ttc"), arabic = fallback("NotoSansArabic-Regular.ttf");
    LabelTTF* label = LabelTTF::create("Hello", "Latin.ttf", 24);
    ASSERT_NE(label->texture(), nullptr);
    EXPECT_FALSE(isOpen(arabic));
    label->setString("\u0939\u093F\u0928\u094D\u0926\u0940 \u0627\u0644\u0639\u0631\u0628\u064A\u0629 Hello");
    ASSERT_NE(label->texture(), nullptr);
    EXPECT_TRUE(isOpen(arabic));
    // A font that is missing is drawn with the pack's free font, not with the first face that
    // happens to hold Latin letters.
    LabelTTF* unnamed = LabelTTF::create("Items unlocked", "Cheseburger", 40);
    ASSERT_NE(unnamed->texture(), nullptr);
    EXPECT_TRUE(isOpen((dir.path() / "DejaVuSans.ttf").string()));
    EXPECT_FALSE(isOpen(cjk));
    label->setString("\u4E2D\u6587");   // 中文
    ASSERT_NE(label->texture(), nullptr);
    EXPECT_TRUE(isOpen(cjk));
    // One face per file, whatever the sizes drawn.
    LabelTTF::create("\u4E2D", "Latin.ttf", 48)->texture();
    auto open = openFontFiles();
    EXPECT_EQ(std::count(open.begin(), open.end(), cjk), 1);
}

TEST_F(TextShapingTest, CharacterNoFaceHoldsIsLoggedOncePerFontAndCharacter) {
    LabelTTF::create("a\u0D85b\u0D85", "Latin.ttf", 20);            // Sinhala: in none of the faces
    LabelTTF::create("\u0D85 \U00013000", "Latin.ttf", 30);          // and an Egyptian hieroglyph
    LabelTTF::create("\u0D85", "Absent.ttf", 20);
    auto count = [&](const std::string& line) { return std::count(logs.begin(), logs.end(), line); };
    EXPECT_EQ(count("font: \"Latin.ttf\" has no glyph for U+0D85"), 1);
    EXPECT_EQ(count("font: \"Latin.ttf\" has no glyph for U+13000"), 1);
    EXPECT_EQ(count("font: \"Absent.ttf\" has no glyph for U+0D85"), 1);
    EXPECT_EQ(count("Font Absent.ttf not found; using the fallback font"), 1);
    for (auto& l : logs) EXPECT_EQ(l.find("U+0061"), std::string::npos) << l;
}

} // namespace

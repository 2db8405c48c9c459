// The text check on small screens built from engine nodes, drawn by the software renderer and
// dumped as the runner dumps them; the contrast measure on hand-made pixels; and the whole-gallery
// run with its list of known failures.
#include "Contrast.h"
#include "GalleryCheck.h"
#include "GameRig.h"
#include "TextCheck.h"
#include "runner/Dumps.h"
#include "runner/PlaceholderPack.h"

#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Image.h>
#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/Menu.h>
#include <engine/MenuItem.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using Kind = gallery::TextFault::Kind;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

constexpr engine::Color3B kBlack{0, 0, 0};
constexpr engine::Color3B kWhite{255, 255, 255};

// A plate of one colour, w x h, centred on (x, y): the picture a caption sits on.
engine::ColorLayer* plate(engine::Color4B colour, float x, float y, float w, float h) {
    // A ColorLayer is placed by its lower left corner, hence the half sizes. A plate of 120 x 100
    // centred on (384, 500) starts at (324, 450) and ends at (444, 550).
    auto* p = engine::ColorLayer::create(colour, w, h);
    p->setPosition(x - w / 2, y - h / 2);
    return p;
}

engine::LabelTTF* caption(const std::string& text, engine::Color3B colour, float size = 40) {
    auto* label = engine::LabelTTF::create(text, "Cheeseburger.ttf", size);
    label->setColor(colour);
    return label;
}

// A caption placed at the middle of its plate.
engine::ColorLayer* captioned(engine::Color4B colour, float x, float y, float w, float h, engine::Label* label) {
    // The label becomes a child of the plate, so its position counts from the plate's corner and
    // the plate is its parent picture. Cases that need a caption without a parent picture add both
    // to the scene instead.
    auto* p = plate(colour, x, y, w, h);
    label->setPosition(w / 2, h / 2);
    p->addChild(label);
    return p;
}

class TextCheckTest : public ::testing::Test {
protected:
    TextCheckTest() { engine::Director::get().files().setAssetRoots({runner::placeholderPackDir()}); }

    // One screen as the check takes it. Tree and picture must come from the same frame, because
    // the boxes in the tree are looked up in the pixels.
    struct Screen {
        std::string tree;
        gallery::Picture picture;
    };
    Screen draw(const std::function<void(engine::Scene&)>& build) {
        auto* scene = engine::Scene::create();
        build(*scene);
        rig_.director().replaceScene(scene);
        rig_.step();
        // The picture has the size of the canvas, so one pixel stands for one unit and boxes need
        // no scaling.
        auto renderer = engine::makeOffscreenRenderer(768, 1024, engine::RenderBackend::Software);
        EXPECT_TRUE(renderer);
        // EXPECT_TRUE does not stop the function, and ASSERT cannot be used in one that returns a
        // value. Without a renderer the test has already failed, and the empty image avoids a null
        // dereference.
        engine::Image image = renderer ? renderer->capture(*rig_.runningScene()) : engine::Image{};
        return {runner::treeJson(*rig_.runningScene()), {image.width, image.height, image.rgba}};
    }
    std::vector<gallery::TextFault> check(const std::function<void(engine::Scene&)>& build) {
        Screen s = draw(build);
        std::string error;
        auto faults = gallery::checkText("fixture", s.tree, s.picture, &error);
        // A tree that cannot be read must not pass for a screen without faults.
        EXPECT_EQ(error, "");
        return faults;
    }
    static std::vector<Kind> kinds(const std::vector<gallery::TextFault>& faults) {
        std::vector<Kind> out;
        for (const auto& f : faults) out.push_back(f.kind);
        return out;
    }

    GameRig rig_;
};

TEST_F(TextCheckTest, FindsCaptionsAPlayerCannotRead) {
    // A caption needs at least 3:1. Black on navy reaches about 2.1 and white on yellow about 1.7,
    // so both are faults, while white on navy reaches about 9.9 and serves where only something
    // else is tested.
    const engine::Color4B light{240, 240, 230, 255}, navy{37, 67, 112, 255}, yellow{255, 190, 11, 255},
        orange{251, 86, 7, 255}, teal{45, 196, 182, 255};
    struct Case {
        const char* what;
        std::function<void(engine::Scene&)> build;
        std::vector<Kind> want;
    };
    const Case cases[] = {
        {"a dark caption inside a light button",
         [&](engine::Scene& s) { s.addChild(captioned(light, 384, 500, 300, 100, caption("PLAY", kBlack))); }, {}},
        {"a caption wider than its button",
         [&](engine::Scene& s) { s.addChild(captioned(light, 384, 500, 120, 100, caption("DEBLOQUER", kBlack))); },
         {Kind::Outside}},
        {"a caption beside the picture under it, no parent picture",
         [&](engine::Scene& s) {
             // Plate and caption are siblings here, so the parent chain does not lead to the
             // picture; it has to be found as the one drawn earlier beneath the caption.
             s.addChild(plate(light, 384, 500, 120, 100));
             auto* label = caption("FREISCHALTEN", kBlack);
             label->setPosition(384, 500);
             s.addChild(label);
         },
         {Kind::Outside}},
        {"a line on a panel, by the rays drawn on the panel behind a star",
         [&](engine::Scene& s) {
             // The panel covers y 260..740 and the rays y 490..810, so the line at y 505 touches
             // the lower end of the rays, which are also drawn later than the panel. Judged by the
             // rays, it would count as outside; the panel is the picture it belongs to.
             s.addChild(plate(light, 384, 500, 640, 480));
             auto* rays = engine::Sprite::create("Zub_rais.png");
             rays->setScale(320 / rays->contentSize().width, 320 / rays->contentSize().height);
             rays->setPosition(384, 650);
             s.addChild(rays);
             auto* line = caption("OBJETS DEBLOQUES", kBlack);
             line->setPosition(384, 505);
             s.addChild(line);
         },
         {}},
        {"black on navy",
         [&](engine::Scene& s) { s.addChild(captioned(navy, 384, 500, 400, 100, caption("BEST SCORE", kBlack))); },
         {Kind::Contrast}},
        {"white on yellow",
         [&](engine::Scene& s) { s.addChild(captioned(yellow, 384, 500, 300, 100, caption("600", kWhite))); },
         {Kind::Contrast}},
        {"black on its own colour",
         [&](engine::Scene& s) {
             // The caption's colour fills the plate as well, so no stroke can be told apart. That
             // must come out as a contrast of 1:1 and not be passed over as a caption that is not
             // drawn.
             s.addChild(captioned({0, 0, 0, 255}, 384, 500, 300, 100, caption("SOUND", kBlack)));
         },
         {Kind::Contrast}},
        {"a bitmap-font caption, its box wider than its button but its glyphs on it, in cyan on orange",
         [&](engine::Scene& s) {
             // The box is 250 wide on a plate of 190, so it hangs over by 30 on either side. Only
             // the contrast fault is wanted, because it is the drawn glyphs that must lie on the
             // picture, not the label's box.
             auto* label = engine::LabelBMFont::create("GET IT", "Cyan_Font.fnt", 250, engine::TextAlign::Center);
             s.addChild(captioned(orange, 384, 500, 190, 90, label));
         },
         {Kind::Contrast}},
        {"a bitmap-font price in cyan on teal",
         [&](engine::Scene& s) { s.addChild(captioned(teal, 384, 500, 200, 100, engine::LabelBMFont::create("15", "Cyan_Font.fnt"))); },
         {Kind::Contrast}},
        {"two captions overprinting",
         [&](engine::Scene& s) {
             // Both captions sit on one line, their centres 150 apart, which is less than the long
             // one needs. The pair gives a single fault, not one for each caption.
             auto* p = plate(light, 384, 500, 600, 200);
             auto* a = caption("MEILLEUR SCORE", kBlack);
             a->setPosition(250, 100);
             auto* b = caption("1279", kBlack);
             b->setPosition(400, 100);
             p->addChild(a);
             p->addChild(b);
             s.addChild(p);
         },
         {Kind::Overprint}},
        {"a caption with its shadow just below it",
         [&](engine::Scene& s) {
             // The same text twice, 2 units apart, the shadow first so that the white one is drawn
             // over it. This is no overprint, and the shadow's own black on navy, about 2.1:1, is
             // not reported either.
             auto* p = plate(navy, 384, 500, 300, 100);
             auto* shadow = caption("38", kBlack);
             shadow->setPosition(148, 50);
             auto* text = caption("38", kWhite);
             text->setPosition(150, 50);
             p->addChild(shadow);
             p->addChild(text);
             s.addChild(p);
         },
         {}},
        {"two turned captions on a tag whose boxes overlap but whose lines do not",
         [&](engine::Scene& s) {
             auto* p = plate(yellow, 384, 500, 260, 160);
             auto* top = caption("GET IT", kBlack, 34);
             top->setRotation(-15);
             top->setPosition(125, 115);
             auto* bottom = caption("300", kBlack, 34);
             bottom->setRotation(-15);
             bottom->setPosition(140, 65);
             p->addChild(top);
             p->addChild(bottom);
             s.addChild(p);
         },
         {}},
        {"a button drawn over part of a caption",
         [&](engine::Scene& s) {
             // The menu is added after the plate, so its button, x 340..420, is drawn over the
             // caption centred at x 300. Overprint therefore covers a picture on top of a caption
             // as well as two captions.
             s.addChild(captioned(light, 300, 500, 500, 100, caption("MUSIQUE", kBlack)));
             auto* toggle = engine::MenuItemImage::create("Zub_Close_button.png", "Zub_Close_button.png");
             toggle->setScale(80 / toggle->contentSize().width, 60 / toggle->contentSize().height);
             auto* menu = engine::Menu::create(toggle, nullptr);
             menu->setPosition(380, 500);
             s.addChild(menu);
         },
         {Kind::Overprint}},
        {"an unreadable caption under a popup's cover",
         [&](engine::Scene& s) {
             // The caption is still visible by its flags and in the tree; only the layer added
             // after it, and so drawn over it, takes it out of the check.
             s.addChild(captioned(navy, 384, 500, 300, 100, caption("MENU", kBlack)));
             s.addChild(engine::ColorLayer::create({0, 0, 0, 200}, 768, 1024));
         },
         {}},
        {"an unreadable caption that is hidden",
         [&](engine::Scene& s) {
             // Only the label is hidden, its plate still shows. The pixels there say nothing about
             // the caption, so the visible flag has to decide.
             auto* label = caption("ALERT", kBlack);
             label->setVisible(false);
             s.addChild(captioned(navy, 384, 500, 300, 100, label));
         },
         {}},
        {"an unreadable caption parked below the screen",
         [&](engine::Scene& s) { s.addChild(captioned(navy, 384, -600, 300, 100, caption("LATER", kBlack))); }, {}},
        {"an unreadable caption of a scrolled list, its upper edge just above the bottom of the screen",
         [&](engine::Scene& s) { s.addChild(captioned(navy, 384, -10, 300, 60, caption("LOVE POTION", kBlack))); }, {}},
        {"an unreadable caption under a popup's half-dark veil",
         [&](engine::Scene& s) {
             // At an opacity of 127 out of 255 the caption still shows through in the picture, yet
             // it lies behind the popup and is not judged.
             s.addChild(captioned(navy, 384, 500, 300, 100, caption("VUM", kBlack)));
             s.addChild(engine::ColorLayer::create({0, 0, 0, 127}, 768, 1024));
         },
         {}},
    };
    for (const Case& c : cases) {
        auto faults = check(c.build);
        std::string said;
        for (const auto& f : faults) said += f.text() + "\n";
        // The lists must match exactly, so an extra fault fails a case just as a missing one does.
        EXPECT_EQ(kinds(faults), c.want) << c.what << "\n" << said;
    }
}

TEST_F(TextCheckTest, AFaultNamesTheScreenTheCaptionItsBoxesAndTheRatio) {
    auto outside = check([](engine::Scene& s) {
        s.addChild(captioned({240, 240, 230, 255}, 384, 500, 120, 100, caption("DEBLOQUER", kBlack)));
    });
    ASSERT_EQ(outside.size(), 1u);
    std::string line = outside[0].text();
    EXPECT_THAT(line, HasSubstr("fixture: caption \"DEBLOQUER\" [x "));
    EXPECT_THAT(line, HasSubstr("the picture it sits on, \"ColorLayer\" [x 324..444, y 450..550]"));
    EXPECT_THAT(line, HasSubstr("LabelTTF (Scene/ColorLayer[0]/LabelTTF[0])"));
    // The key holds the kind, the screen and the caption but no boxes or ratio, so an entry in the
    // list of known failures still matches after the caption has moved a little.
    EXPECT_EQ(outside[0].key(), "outside fixture \"DEBLOQUER\"");

    auto contrast = check([](engine::Scene& s) {
        s.addChild(captioned({37, 67, 112, 255}, 384, 500, 400, 100, caption("SCORE", kBlack)));
    });
    ASSERT_EQ(contrast.size(), 1u);
    // The ratio is measured from the drawn pixels, hence the tolerance around the value worked out
    // from the two colours, about 2.12.
    EXPECT_NEAR(contrast[0].colours.ratio, gallery::contrastRatio({0, 0, 0}, {37, 67, 112}), 0.05);
    EXPECT_THAT(contrast[0].text(), HasSubstr("reads at 2."));
    EXPECT_THAT(contrast[0].text(), HasSubstr(":1 (at least 3:1): #000000 on #"));
}

// The ratio does not depend on which colour comes first, and runs from 1 for equal colours to 21:
// white against black gives (1 + 0.05) / (0 + 0.05).
TEST(Contrast, RatiosAsWcagDefinesThem) {
    struct Case {
        gallery::Rgb a, b;
        double ratio;
    };
    const Case cases[] = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},
        {{255, 255, 255}, {0, 0, 0}, 21.0},
        {{120, 40, 200}, {120, 40, 200}, 1.0},
        {{119, 119, 119}, {255, 255, 255}, 4.48},
        {{0, 228, 254}, {255, 190, 11}, 1.07},
    };
    for (const Case& c : cases) EXPECT_NEAR(gallery::contrastRatio(c.a, c.b), c.ratio, 0.01) << gallery::hexText(c.a);
}

// A 768 x 1024 picture of `ground` with a block of `ink` strokes (every other column) inside the
// box x 100..200, y 500..540 (canvas, y up), and optionally a rim of `rim` along the box's sides.
gallery::Picture strokes(gallery::Rgb ground, gallery::Rgb ink, std::optional<gallery::Rgb> rim = std::nullopt) {
    // Filling every byte with 255 makes the picture opaque; put() then writes only the three
    // colour bytes and leaves alpha alone.
    gallery::Picture p{768, 1024, std::vector<std::uint8_t>(768 * 1024 * 4, 255)};
    auto put = [&](int x, int y, gallery::Rgb c) {
        // Rows are stored from the top, four bytes a pixel, so y counts downwards here, unlike in
        // the canvas boxes.
        std::uint8_t* px = p.rgba.data() + (std::size_t(y) * 768 + x) * 4;
        px[0] = std::uint8_t(c.r), px[1] = std::uint8_t(c.g), px[2] = std::uint8_t(c.b);
    };
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 768; ++x) put(x, y, ground);
    // The canvas range y 505..535 becomes rows 489 to 518. Ink goes into the 20 even columns from
    // 130 to 168, which makes 600 of the box's 4000 pixels, so the ground stays the main colour.
    for (int y = 1024 - 535; y < 1024 - 505; ++y)
        for (int x = 130; x < 170; x += 2) put(x, y, ink);
    // The rim takes five columns at each side over the box's full height, 400 pixels, and does not
    // touch the strokes.
    if (rim)
        for (int y = 1024 - 540; y < 1024 - 500; ++y)
            for (int x : {100, 101, 102, 103, 104, 195, 196, 197, 198, 199}) put(x, y, *rim);
    return p;
}

TEST(Contrast, TheCaptionsColourAgainstTheMainColourOfItsBox) {
    const gallery::Box box{100, 500, 100, 40};
    const gallery::Rgb orange{251, 86, 7}, cyan{0, 228, 254}, brown{138, 47, 3};
    // Its own colour known: the ink where that colour shows.
    auto known = gallery::measureCaption(strokes(orange, {0, 0, 0}), box, gallery::Rgb{0, 0, 0});
    EXPECT_TRUE(known.shown);
    EXPECT_NEAR(known.ratio, gallery::contrastRatio({0, 0, 0}, orange), 0.05);
    // The ink box shrinks to the strokes: the first column is 130, the last is 168 and its right
    // side lies at 169. The surrounding box would give 100 and 200.
    EXPECT_NEAR(known.ink.x, 130, 1);
    EXPECT_NEAR(known.ink.right(), 169, 1);
    // Unknown (a bitmap font's own colours): the box's two main colours, not a rim at its sides.
    auto unknown = gallery::measureCaption(strokes(orange, cyan, brown), box, std::nullopt);
    // The ground has 3000 pixels, the strokes 600 and the rim 400. The largest must come out as
    // the background and the strokes, not the rim, as the text.
    EXPECT_EQ(gallery::hexText(unknown.text), gallery::hexText(cyan));
    EXPECT_EQ(gallery::hexText(unknown.background), gallery::hexText(orange));
    EXPECT_NEAR(unknown.ink.x, 130, 1);
    // Nothing but the ground: the caption reads as itself on itself.
    auto blank = gallery::measureCaption(strokes(orange, orange), box, std::nullopt);
    EXPECT_DOUBLE_EQ(blank.ratio, 1.0);
}

// A gallery folder made for the test under TMPDIR, removed afterwards.
class GalleryFolder {
public:
    // mkdtemp replaces the X's in the string itself, so it needs a writable buffer, and pattern
    // holds the real name afterwards. If it fails it returns null and the root stays empty, which
    // the test has to check before it writes.
    GalleryFolder() {
        std::string pattern = (fs::temp_directory_path() / "gallery-XXXXXX").string();
        root_ = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~GalleryFolder() {
        // With an empty root no folder was made, so there is nothing to remove.
        if (!root_.empty()) fs::remove_all(root_);
    }
    const fs::path& root() const { return root_; }
    void write(const fs::path& relative, const std::string& text) const {
        fs::create_directories((root_ / relative).parent_path());
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // before a reader opens the file.
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }

private:
    fs::path root_;
};

TEST_F(TextCheckTest, AGalleryRunListsNewFaultsKnownOnesAndKnownOnesNoLongerSeen) {
    GalleryFolder folder;
    ASSERT_FALSE(folder.root().empty());
    auto* label = caption("SCORE", kBlack);
    Screen s = draw([&](engine::Scene& scene) { scene.addChild(captioned({37, 67, 112, 255}, 384, 500, 400, 100, label)); });
    engine::Image image{s.picture.width, s.picture.height, s.picture.rgba};
    // The same faulty screen is stored for two languages, but only the French one is listed as
    // known, so one run shows both outcomes. The folder has to exist before savePng writes into
    // it.
    for (const char* code : {"fr", "ru"}) {
        fs::create_directories(folder.root() / code);
        ASSERT_TRUE(engine::savePng(image, (folder.root() / code / "score_card.png").string()));
        folder.write(fs::path(code) / "score_card.json", s.tree);
    }
    // Only the line about a missing glyph may become a fault; the other one shows that ordinary
    // log lines are ignored.
    folder.write("ru/logs/minigame.log", "font: \"Cheeseburger.ttf\" has no glyph for U+0905\nother line\n");
    // A comment line, an entry that is seen, one for a screen that no longer shows the fault, and
    // one for a language without a folder in this gallery.
    folder.write("known.txt", "# pictures the pack will change\ncontrast fr/score_card \"SCORE\"\ncontrast fr/title \"PLAY\"\n"
                                "contrast de/title \"PLAY\"\n");

    std::string error;
    auto known = gallery::KnownFailures::read((folder.root() / "known.txt").string(), &error);
    EXPECT_EQ(error, "");
    auto report = gallery::checkGallery(folder.root().string(), known);
    ASSERT_EQ(report.known.size(), 1u);
    EXPECT_THAT(report.known[0], HasSubstr("fr/score_card: caption \"SCORE\""));
    ASSERT_EQ(report.faults.size(), 2u);
    EXPECT_THAT(report.faults[0], HasSubstr("ru/score_card: caption \"SCORE\""));
    EXPECT_THAT(report.faults[1], HasSubstr("ru/logs/minigame.log: font: \"Cheeseburger.ttf\" has no glyph for U+0905"));
    // Listed for a language this run did not play: not judged.
    EXPECT_EQ(report.stale, std::vector<std::string>{"contrast fr/title \"PLAY\""});
    // The summary counts known faults too: French shows 1 contrast although its only fault is
    // listed.
    EXPECT_THAT(report.summary(), HasSubstr("fr: 1 screens, 0 layout, 0 outside, 0 overprint, 1 contrast, 0 flows missing glyphs"));
    EXPECT_THAT(report.summary(), HasSubstr("ru: 1 screens, 0 layout, 0 outside, 0 overprint, 1 contrast, 1 flows missing glyphs"));

    folder.write("bad.txt", "contrast fr/score_card \"SCORE\"\nthis is no key\n");
    gallery::KnownFailures::read((folder.root() / "bad.txt").string(), &error);
    EXPECT_THAT(error, HasSubstr("bad.txt:2: not a known failure: this is no key"));
}

} // namespace

/*
 * Checks the title screen through what a player, the host and the store can see: where its pieces
 * rest, which pictures it picks, what a touch or the back key does, and how the language popup
 * changes it. The shared set-up launches the application and waits for the intro, so tests begin
 * with a title at rest and with the launch's host calls already recorded. Tests that need another
 * language or a new intro replace the scene with a freshly built title. Pointers taken from
 * title() belong to the title of that moment and must be fetched again after such a change.
 */
#include "ShellFixture.h"
#include "shell/LanguageID.h"
#include "shell/LanguageSelection.h"

#include <engine/Label.h>
#include <engine/MenuItem.h>
#include <engine/ParticleSystem.h>
#include <engine/Store.h>

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;

class MainScreenTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        launch();
        settleTitle();
    }
    // Runs a frame before looking, so a scene change asked for by the last touch can take effect;
    // calling it therefore also moves the game on. Having no title is not enough: the new scene
    // must carry tag 1.
    bool leftForHome() {
        rig_.step();
        auto* scene = rig_.runningScene();
        return scene && scene->tag() == 1 && title() == nullptr;
    }
    // Read from the sprite at each call, so it follows the intro's movement. It needs a title on
    // screen, since title() is used without a null check; languageButton is the same.
    engine::Vec2 playButton() const { return title()->playButtonSprite()->position(); }
    engine::Vec2 languageButton() const { return title()->languageButtonSprite()->position(); }
};

TEST_F(MainScreenTest, IntroBringsEveryPieceToItsHomePoint) {
    EXPECT_NEAR(playButton().x, 387.079773f, 0.01f);
    EXPECT_NEAR(playButton().y, 297.387939f, 0.01f);
    EXPECT_NEAR(title()->titleSprite()->position().x, 373.139709f, 0.01f);
    EXPECT_NEAR(title()->titleSprite()->position().y, 730.718445f, 0.01f);
    EXPECT_NEAR(languageButton().x, 387.08f, 0.01f);
    EXPECT_NEAR(languageButton().y, 147.39f, 0.01f);
    EXPECT_NEAR(title()->characterSprite()->position().x, 600, 0.01f);
    EXPECT_NEAR(title()->characterSprite()->position().y, 840, 0.01f);
}

TEST_F(MainScreenTest, IntroStartsEveryPieceOffTheCanvas) {
    // The title from the set-up has finished its intro, so a new one is built and looked at after
    // a single frame.
    rig_.director().replaceScene(MainScreen::scene());
    rig_.step();
    auto* screen = title();
    ASSERT_NE(screen, nullptr);
    const engine::Node* pieces[] = {screen->titleSprite(), screen->characterSprite(), screen->playButtonSprite(),
                                    screen->languageButtonSprite()};
    for (const engine::Node* piece : pieces)
        EXPECT_FALSE(GameRig::isOnCanvas(piece)) << engine::className(*piece) << " at " << piece->positionX() << ", " << piece->positionY();
    // 3.2 s is 192 frames at the default step, enough for all four pieces to have arrived.
    rig_.advance(3.2);
    for (const engine::Node* piece : pieces)
        EXPECT_TRUE(GameRig::isOnCanvas(piece));
}

TEST_F(MainScreenTest, FiveParticleEffectsEmitFromAboveThePetInOrder) {
    // Gathers the particle systems among the title's direct children, in child order; one nested
    // deeper would not be counted.
    std::vector<engine::ParticleSystem*> found;
    for (engine::Node* child : title()->children())
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(child)) found.push_back(p);
    ASSERT_EQ(found.size(), 5u);
    for (auto* p : found) {
        EXPECT_EQ(p->position(), engine::Vec2(357, 572));
        EXPECT_GT(p->particleCount(), 0u) << "emitting after the intro";
    }
}

// Nothing is triggered here: the calls, the request and the sound all come from the launch in
// SetUp. The exact counts would catch a title that announces itself twice.
TEST_F(MainScreenTest, SetUpAnnouncesTheTitleToHostAndAnalytics) {
    EXPECT_EQ(host_->methods().front(), "mainScreenTrue");
    EXPECT_EQ(hostCount("showMore"), 1u);
    EXPECT_EQ(hostCount("call_multilang"), 1u);
    EXPECT_TRUE(rig_.director().store().getBool("isMainScreen"));
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_THAT(requests_[0].url, HasSubstr("&cd=MainScreen&qt=2500&z=185"));
    EXPECT_GE(audio_->count("playEffect"), 1u);
}

struct PictureCase {
    const char* device;
    const char* title;
    const char* play;
    const char* caption;  // "PLAY" in the pack's text table, in the device's language
};

TEST_F(MainScreenTest, PicturesFollowTheLanguageAndThePlayButtonAlwaysSaysPlay) {
    const PictureCase cases[] = {{"en", "Zub_my-vum.png", "Zub_Play_button.png", "PLAY"},
                                 {"fr", "french.png", "Zub_Play_button.png", "JOUER"},
                                 {"zh", "Chinese-Simplified.png", "Zub_Play_button.png", "\u5F00\u59CB"},
                                 {"it", "Zub_my-vum.png", "Zub_mainplay.png", "PLAY"}};  // no column of its own: 11
    // The language is set before the scene is replaced, because the pictures are compared on a
    // newly built title. The last row covers a language without text of its own, which gets
    // another play picture but the same English caption.
    for (const auto& c : cases) {
        app_.setLanguageCode(c.device);
        rig_.director().replaceScene(MainScreen::scene());
        rig_.step();
        EXPECT_EQ(title()->titleSprite()->pictureName(), c.title) << c.device;
        EXPECT_EQ(title()->playButtonSprite()->pictureName(), c.play) << c.device;
        // The caption is a label somewhere below the button sprite, so it is searched for by class
        // name and then cast to read its text.
        auto* label = dynamic_cast<engine::Label*>(GameRig::findByClass(title()->playButtonSprite(), "LabelTTF"));
        ASSERT_NE(label, nullptr) << c.device;
        EXPECT_EQ(label->string(), c.caption) << c.device;
    }
}

// dx and dy are how far the finger has moved from its touch-down point when it lifts; starts tells
// whether the game should open.
struct DriftCase {
    float dx, dy;
    bool starts;
};

// The limit holds for each axis by itself and includes 15. A drift of 15, 15 still starts, though
// it is about 21.2 units in a straight line, while 16 on one axis is enough to stop it. Negative
// drifts check that the size counts and not the direction.
TEST_F(MainScreenTest, PlayStartsOnlyWhenTheFingerStaysWithin15Units) {
    const DriftCase cases[] = {{0, 0, true}, {15, 0, true}, {0, -15, true}, {15, 15, true},
                               {16, 0, false}, {0, 16, false}, {-16, 3, false}};
    for (const auto& c : cases) {
        rig_.director().replaceScene(MainScreen::scene());  // a fresh title for every case
        rig_.step();
        settleTitle();
        // Drops the calls made while this title was set up, so the count of hideMore below covers
        // this one touch.
        host_->clear();
        engine::Vec2 at = playButton();
        rig_.touchDown(0, at.x, at.y);
        rig_.touchMove(0, at.x + c.dx, at.y + c.dy);
        rig_.touchUp(0, at.x + c.dx, at.y + c.dy);
        EXPECT_EQ(leftForHome(), c.starts) << "drift " << c.dx << ", " << c.dy;
        if (c.starts) {
            // The title hides the promotion button, then the home it opened hides it again.
            EXPECT_EQ(hostCount("hideMore"), 2u);
        }
    }
}

TEST_F(MainScreenTest, TouchOutsideThePlayButtonStaysOnTheTitle) {
    rig_.tap(40, 40);
    EXPECT_FALSE(leftForHome());
    // The touch point is logged with six decimals, so 40 appears as 40.000000.
    EXPECT_TRUE(rig_.logged("40.000000,40.000000"));
}

TEST_F(MainScreenTest, OpenPopupBlocksPlayAndBackKeyClosesIt) {
    rig_.tap(languageButton().x, languageButton().y);
    rig_.step();
    ASSERT_TRUE(title()->isLanguagePopupOpen());
    ASSERT_NE(title()->childByTag(MainScreen::kLanguagePopupTag), nullptr);
    // Opening the popup counts as leaving the title: the host is told so and the stored flag is
    // cleared, until closing it reverses both.
    EXPECT_EQ(hostCount("mainScreenFalse"), 1u);
    EXPECT_FALSE(rig_.director().store().getBool("isMainScreen"));

    // A backdrop smaller than the screen (as a real picture may be) leaves the play button
    // uncovered: the title itself must ignore the tap. It lands on the button's right end, clear of
    // the English button that lies over its middle.
    auto* popup = title()->childByTag(MainScreen::kLanguagePopupTag);
    // The tag alone could belong to another kind of node, so the match also asks for a menu item.
    auto* backdrop = GameRig::find(popup, [](const engine::Node& n) {
        return n.tag() == LanguageSelection::kBackgroundTag && dynamic_cast<const engine::MenuItem*>(&n);
    });
    ASSERT_NE(backdrop, nullptr);
    backdrop->setScale(0.3f);
    // With the button at about 387.08, 297.39, this point is about 472.08, 317.39.
    const engine::Vec2 uncovered{playButton().x + 85, playButton().y + 20};
    // Guards the test itself: if the shrunken backdrop still covered the point, it could swallow
    // the tap and the title's own check would go untested. The bounding box is in the parent's
    // coordinates, so the point is converted into that space first.
    ASSERT_FALSE(backdrop->boundingBox().containsPoint(backdrop->parent()->convertToNodeSpace(uncovered)));
    rig_.tap(uncovered.x, uncovered.y);
    EXPECT_FALSE(leftForHome());
    EXPECT_TRUE(title()->isLanguagePopupOpen());

    rig_.back();
    rig_.step();
    EXPECT_FALSE(title()->isLanguagePopupOpen());
    EXPECT_EQ(title()->childByTag(MainScreen::kLanguagePopupTag), nullptr);
    // The first back key is spent on the popup, so the host has heard nothing yet. The second,
    // with no popup open, reaches it and raises the count to 1.
    EXPECT_EQ(hostCount("getInstance"), 0u);
    EXPECT_TRUE(rig_.director().store().getBool("isMainScreen"));

    rig_.back();
    EXPECT_EQ(hostCount("getInstance"), 1u);
    EXPECT_TRUE(rig_.logged("Open Web View......"));
    EXPECT_TRUE(rig_.logged("Back Key Click"));
}

TEST_F(MainScreenTest, OpeningAndClosingThePopupTwiceLeavesTheTitleAnnounced) {
    // The second round shows that closing leaves the title ready to open the popup again.
    for (int i = 0; i < 2; ++i) {
        rig_.tap(languageButton().x, languageButton().y);
        rig_.step();
        rig_.back();
        rig_.step();
    }
    // Two openings give two mainScreenFalse calls; one set-up and two closings give 1 + 2 = 3
    // mainScreenTrue calls.
    EXPECT_EQ(hostCount("mainScreenFalse"), 2u);
    EXPECT_EQ(hostCount("mainScreenTrue"), 3u);  // set-up, then each close
    EXPECT_TRUE(rig_.director().store().getBool("isMainScreen"));
}

// The popup's buttons, tapped where the player sees them.
class LanguagePopupTest : public MainScreenTest {
protected:
    // These are fixed canvas points, not read from the nodes, so moving a button in the popup's
    // layout means changing them here as well.
    static constexpr engine::Vec2 kClose{680, 840};
    static constexpr engine::Vec2 kBackgroundOnly{384, 150};   // on the background, off every button
    static constexpr engine::Vec2 kArabic{580, 420};
    static constexpr engine::Vec2 kEnglish{380, 260};

    // Gives null when no popup opened or when the node under that tag is of another type, so
    // callers assert on it before pressing anything.
    LanguageSelection* openPopup() {
        rig_.tap(languageButton().x, languageButton().y);
        rig_.step();
        return dynamic_cast<LanguageSelection*>(title()->childByTag(MainScreen::kLanguagePopupTag));
    }
    // The frame after the tap lets a closing popup or a rebuilt title be in place before the
    // caller looks.
    void press(engine::Vec2 at) {
        rig_.tap(at.x, at.y);
        rig_.step();
    }
};

TEST_F(LanguagePopupTest, CloseButtonLetsTheNextBackKeyReachTheHost) {
    ASSERT_NE(openPopup(), nullptr);
    press(kClose);
    EXPECT_FALSE(title()->isLanguagePopupOpen());
    EXPECT_EQ(title()->childByTag(MainScreen::kLanguagePopupTag), nullptr);
    // Closing by button has to clear the same state as closing by back key; otherwise this key
    // would be spent on a popup that is gone.
    rig_.back();
    EXPECT_EQ(hostCount("getInstance"), 1u);
}

TEST_F(LanguagePopupTest, BackgroundPictureOnlyRepeatsTheTitleAnnouncement) {
    ASSERT_NE(openPopup(), nullptr);
    // Taken after the popup is open, so the launch's announcement is part of the base and the tap
    // accounts for exactly one more.
    std::size_t before = hostCount("mainScreenTrue");
    press(kBackgroundOnly);
    EXPECT_TRUE(title()->isLanguagePopupOpen());
    EXPECT_EQ(hostCount("mainScreenTrue"), before + 1);
}

TEST_F(LanguagePopupTest, ChoiceIsStoredAndRebuildsTheTitleInThatLanguage) {
    // Set after the launch, so the rebuilt title finds a French device together with a stored
    // choice of 8. Arabic has to win: LanguageID is 8, where the device code alone would give 1.
    app_.setLanguageCode("fr");
    MainScreen* old = title();
    ASSERT_NE(openPopup(), nullptr);
    press(kArabic);
    auto& store = rig_.director().store();
    EXPECT_TRUE(store.getBool("IsLocalAppLanguage"));
    EXPECT_EQ(store.getInt("MyLanguageCode"), 8);
    ASSERT_NE(title(), nullptr);
    EXPECT_NE(title(), old);
    EXPECT_EQ(LanguageID, 8);
    EXPECT_EQ(title()->titleSprite()->pictureName(), "Arabic.png");
    EXPECT_EQ(host_->calls().back().argument.value_or(""), "8");  // the new title reports the choice
}

// Picking the language already in use is not skipped: 10, the index for English, is stored and a
// different title object takes over.
TEST_F(LanguagePopupTest, ChoosingTheCurrentLanguageStillRebuildsTheTitle) {
    app_.setLanguageCode("en");
    MainScreen* old = title();
    ASSERT_NE(openPopup(), nullptr);
    press(kEnglish);
    EXPECT_NE(title(), old);
    EXPECT_EQ(rig_.director().store().getInt("MyLanguageCode"), 10);
}

// The title must still be there a frame later, so the key is passed on to the host without leaving
// the screen.
TEST_F(MainScreenTest, BackKeyWithoutPopupGoesToTheHostOnly) {
    rig_.back();
    rig_.step();
    EXPECT_EQ(hostCount("getInstance"), 1u);
    EXPECT_NE(title(), nullptr);
}

} // namespace

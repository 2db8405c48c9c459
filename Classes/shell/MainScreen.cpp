/*
 * Builds the title scene and turns touches and the back key into its actions. init clears the
 * texture cache, reports the screen view, then creates the sprites in the current language and
 * starts the intro and a repeating idle beat. A press can set off a title or pet animation or open
 * the language popup; the play button waits for the release and then replaces the scene. While the
 * popup is a child of this layer, the touch handlers ignore the title's own sprites.
 */
#include "shell/MainScreen.h"

#include "home/ZubPlayarea.h"
#include "shell/GoogleAnalytics.h"
#include "shell/LanguageID.h"
#include "shell/LanguageSelection.h"
#include "shell/QuvMultiLanguageString.h"
#include "shell/demoClass.h"

#include <engine/Action.h>
#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Log.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>

#include <array>
#include <cmath>

namespace {

constexpr engine::Vec2 kCanvasCentre{384, 512};
constexpr engine::Vec2 kCharacterHome{600, 840};
constexpr engine::Vec2 kTitleHome{373.139709f, 730.718445f};
constexpr engine::Vec2 kPlayButtonHome{387.079773f, 297.387939f};

const char* titlePicture(int language) {
    // The order is the language index, 0 to 9, so an entry put in the middle would shift the later
    // languages.
    static constexpr std::array<const char*, 10> kTitles = {
        "Chinese-Simplified.png", "french.png", "german.png", "Spanish.png", "Russian.png",
        "Korean.png", "Japanese.png", "dutch.png", "Arabic.png", "hindi.png"};
    // English, the catch-all 11, and any unexpected stored value show the English title.
    if (language >= 0 && language < int(kTitles.size())) return kTitles[std::size_t(language)];
    return "Zub_my-vum.png";
}

const char* playButtonPicture(int language) {
    // Index 10, English, is included here although titlePicture has no table entry for it; 11 and
    // unexpected values get the other picture.
    return language >= 0 && language <= 10 ? "Zub_Play_button.png" : "Zub_mainplay.png";
}

} // namespace

MainScreen* MainScreen::create() { return engine::createAutoreleased<MainScreen>(); }

engine::Scene* MainScreen::scene() {
    auto* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

bool MainScreen::init() {
    if (!Layer::init()) return false;
    auto& director = engine::Director::get();
    Is_Language_Popup_Open = false;
    setKeypadEnabled(true);
    demoClass::setMainScreen(true);
    demoClass::QUVPromotion_ShowMoreButton();
    // The cache is emptied before Create_Sprites, so the purge cannot drop the pictures this title
    // is about to load.
    director.textures().removeAll();
    director.textures().purge();

    auto* analytics = GoogleAnalytics::create();
    analytics->call_google_analytics("MainScreen");
    addChild(analytics);

    director.audio().playEffect("my vum.ogg");
    // The first beat comes 6 s in, when the sprites exist and the intro, 3 s at its longest, is
    // over.
    schedule(&MainScreen::Title_Animate, 6.0f);
    setTouchEnabled(true);
    // Has to run before Run_Intro, which moves these sprites and needs the home points stored
    // here.
    Create_Sprites();
    Run_Intro();
    Create_Particles();
    return true;
}

void MainScreen::Create_Sprites() {
    Title_Background_Sprite = engine::Sprite::create("Zub_mainscreen_bg.png");
    if (Title_Background_Sprite) {
        Title_Background_Sprite->setPosition(kCanvasCentre);
        addChild(Title_Background_Sprite, 0);
    }

    // Comes before the title and play pictures are picked, since both go by LanguageID.
    language::recomputeLanguageID();
    demoClass::setPopupLanguage(LanguageID);

    Character_Sprite = engine::Sprite::create("Zub_main_character.png");
    // An empty sprite stands in for a missing picture, because the touch handlers and animations
    // use these pointers unchecked. The background is not used again after it is added, so it may
    // stay null.
    if (!Character_Sprite) Character_Sprite = engine::Sprite::create();
    Character_Sprite->setPosition(768 + 0.5f * 768, 0);
    addChild(Character_Sprite, 0);

    Play_Button_Sprite = engine::Sprite::create(playButtonPicture(LanguageID));
    if (!Play_Button_Sprite) Play_Button_Sprite = engine::Sprite::create();
    auto* playLabel = engine::LabelTTF::create(QuvMultiLanguageString("PLAY"), "Cheeseburger.ttf", 36);
    Play_Button_Sprite->setPosition(kPlayButtonHome);
    addChild(Play_Button_Sprite, 0);
    engine::Size button = Play_Button_Sprite->contentSize();
    playLabel->setPosition(button.width / 2, button.height / 2);
    Play_Button_Sprite->addChild(playLabel);

    Title_Sprite = engine::Sprite::create(titlePicture(LanguageID));
    if (!Title_Sprite) Title_Sprite = engine::Sprite::create();
    Title_Sprite->setPosition(kTitleHome);
    addChild(Title_Sprite, 0);
    // Read while the sprites stand at home: Run_Intro then moves them away and uses these points
    // to bring them back.
    Title_Home_Point = Title_Sprite->position();
    Play_Button_Home_Point = Play_Button_Sprite->position();
    Character_Home_Point = kCharacterHome;

    Language_Button_Sprite = engine::Sprite::create("multi-lang.png");
    if (!Language_Button_Sprite) Language_Button_Sprite = engine::Sprite::create();
    Language_Button_Sprite->setScale(1, 0.8f);
    // The button has no position yet; Run_Intro gives it one.
    addChild(Language_Button_Sprite, 0);
}

engine::Vec2 MainScreen::layerPoint(const engine::TouchSet& touches) const {
    // Needs at least one touch, so the callers return early on an empty set.
    return convertToNodeSpace(touches.front()->location());
}

void MainScreen::onTouchesBegan(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    Touch_Location = layerPoint(touches);
    // With the popup open the press stops here, and the start point of the last press on the title
    // is kept.
    if (childByTag(kLanguagePopupTag)) return;
    Touch_Start_Location = Touch_Location;

    bool inTitle = Title_Sprite->boundingBox().containsPoint(Touch_Location);
    bool inCharacter = Character_Sprite->boundingBox().containsPoint(Touch_Location);
    // A point inside both boxes sets off neither sprite, and a sprite with an action still running
    // is left alone. The 3 s delay that opens the pet's idle beat counts as running too, so taps
    // on the pet do nothing then.
    if (inTitle && !inCharacter && Title_Sprite->numberOfRunningActions() == 0) {
        engine::Director::get().audio().playEffect("my vum.ogg");
        Run_Title_Flip();
    }
    if (inCharacter && !inTitle && Character_Sprite->numberOfRunningActions() == 0) {
        Character_Sprite->runAction(Character_Reaction());
    }
    if (Language_Button_Sprite->boundingBox().containsPoint(Touch_Location) &&
        Language_Button_Sprite->numberOfRunningActions() == 0) {
        Open_Language_Popup();
    }
}

void MainScreen::Open_Language_Popup() {
    engine::Director::get().audio().playEffect("menu box button.ogg");
    demoClass::QUVPromotion_HideMoreButton();
    Is_Language_Popup_Open = true;
    // The touch handlers look for this tag to tell that the popup is up, while the back key goes
    // by the flag set above.
    if (auto* popup = LanguageSelection::create()) addChild(popup, kLanguagePopupZ, kLanguagePopupTag);
    demoClass::setMainScreen(false);
}

void MainScreen::onTouchesMoved(const engine::TouchSet& touches) {
    if (!touches.empty()) Touch_Location = touches.front()->location();
}

void MainScreen::onTouchesEnded(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    Touch_Location = layerPoint(touches);
    // The press that opened the popup also ends here, with the popup already added, and must not
    // go on to the play button.
    if (childByTag(kLanguagePopupTag)) return;
    engine::Vec2 drift = Touch_Location - Touch_Start_Location;
    // Each axis is tested alone: a drift of 14, 10 is a tap, a drift of 16, 0 is not.
    bool stayed = std::fabs(drift.x) <= kPlayTapDrift && std::fabs(drift.y) <= kPlayTapDrift;
    // No check for running actions here: the button can be tapped while it is still moving.
    if (stayed && Play_Button_Sprite->boundingBox().containsPoint(Touch_Location)) {
        engine::Director::get().audio().playEffect("play button.ogg");
        demoClass::QUVPromotion_HideMoreButton();
        engine::Director::get().replaceScene(ZubPlayarea::scene());
        // Turns touches off so that a second tap cannot ask for another scene change.
        setTouchEnabled(false);
    }
    engine::log("%f,%f", Touch_Location.x, Touch_Location.y);
}

void MainScreen::onBackKey() {
    // With the popup open the key only closes it, leaves the language as it was and returns before
    // the base handler runs.
    if (Is_Language_Popup_Open) {
        Is_Language_Popup_Open = false;
        removeChildByTag(kLanguagePopupTag);
        demoClass::QUVPromotion_ShowMoreButton();
        demoClass::setMainScreen(true);
        return;
    }
    Layer::onBackKey();
    engine::log("Open Web View......");
    demoClass::getInstance();
    engine::log("Back Key Click");
}

/*
 * Carries a mini-game from set-up to its way out. init builds the game and then the overlay; a
 * touch on the play button goes through Start_Test to Start_Game, which schedules Timer in a timed
 * game. When the time is used up Timer calls Create_Level_Complete, which settles the score in the
 * store and builds the card from the three Temp_ values. The pause state lives in the store and
 * not in a field, so each way out clears it. Time_Left must be set before the top bar is built,
 * and Top_Panel before anything placed on it.
 */
#include "minigames/common/MiniGameFrame.h"

#include "home/CoinRules.h"
#include "home/ZubNodes.h"
#include "home/ZubStoreChecks.h"
#include "home/ZubStoreKeys.h"
#include "minigames/common/MiniGameRegistry.h"
#include "minigames/common/MiniGameRules.h"
#include "shell/GoogleAnalytics.h"
#include "shell/LanguageID.h"
#include "shell/QuvMultiLanguageString.h"

#include <engine/Animate.h>
#include <engine/Animation.h>
#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Menu.h>
#include <engine/MenuItem.h>
#include <engine/Repeat.h>
#include <engine/Sprite.h>
#include <engine/Store.h>
#include <engine/TextureCache.h>

#include <string>

int Temp_Score = 0;
int Temp_Highscore = 0;
int Temp_Mingame_Coins = 0;

namespace {

engine::Director& director() { return engine::Director::get(); }
engine::Audio& audio() { return director().audio(); }
engine::Store& store() { return director().store(); }

// Above the top panel, which is added at 5 by default.
constexpr int kOverlayZ = 50;
// The score card: where its numbers begin (their captions end a little before), and the widest
// its title is drawn on the top bar, clear of the back button.
constexpr float kScoreNumberLeft = 435;
constexpr float kTitleWidth = 440;

} // namespace

MiniGameFrame::MiniGameFrame(MiniGameSettings settings) : Settings_(settings) {}

MiniGameFrame::~MiniGameFrame() = default;

bool MiniGameFrame::init() {
    if (!Layer::init()) return false;
    if (Settings_.Screen_Name) {
        auto* analytics = GoogleAnalytics::create();
        analytics->call_google_analytics(Settings_.Screen_Name);
        addChild(analytics);
    }
    setKeypadEnabled(true);
    setTouchEnabled(true);
    // Set before Setup_Scene, because Create_Top_Bar writes it into the time label.
    Time_Left = Settings_.Countdown_Seconds;
    Setup_Scene();
    Create_Tutorial_Overlay();
    return true;
}

// --- Hooks ------------------------------------------------------------------------------------------

void MiniGameFrame::Start_Game() {
    // The member pointer is to a virtual method, so an overriding Timer is the one that runs.
    if (Settings_.Countdown_Seconds > 0) schedule(&MiniGameFrame::Timer, 1.0f);
}

int MiniGameFrame::Coins_For_Score(int score) const {
    return minigame::Coins_From_Score(score, Settings_.Coins_Multiplier, Settings_.Coins_Divisor);
}

std::string MiniGameFrame::Best_Score_Key() const { return minigame::Best_Score_Key(Settings_.Game_Number); }

std::string MiniGameFrame::Tutorial_Picture() const { return minigame::Tutorial_Picture(Settings_.Game_Number); }

engine::Scene* MiniGameFrame::Retry_Scene() const {
    // The registry's list counts from 0 and the games from 1: game 11 is looked up under 10.
    // Without a factory the null sends Retry_Action home.
    auto factory = minigame::Find_Scene_Factory(Settings_.Game_Number - 1);
    return factory ? factory() : nullptr;
}

void MiniGameFrame::Timer(float) {
    // A clock of 60 reaches 0 on the 60th tick and shows it for one more second; the 61st tick
    // ends the game.
    if (Tick_Countdown()) return;
    // Unscheduled before the score is settled, so no further tick can pay the coins again.
    unscheduleAllSelectors();
    stopAllActions();
    Create_Level_Complete();
    setTouchEnabled(false);
}

void MiniGameFrame::Show_Time() {
    // An untimed game, or one with a display of its own, may have no label.
    if (!Time_Label) return;
    Time_Label->setString(minigame::Get_Timer_String(Time_Left));
    // Once red the label stays red; nothing in this method sets it back.
    if (Settings_.Red_Time_From >= 0 && Time_Left <= Settings_.Red_Time_From) Time_Label->setColor({255, 0, 0});
}

bool MiniGameFrame::Tick_Countdown() {
    // From 1 the call counts down to 0 and returns true; only the next call, finding 0, returns
    // false.
    if (Time_Left <= 0) return false;
    --Time_Left;
    Show_Time();
    return true;
}

// --- Builders -----------------------------------------------------------------------------------------

void MiniGameFrame::Create_Top_Panel(engine::Vec2 position, engine::Vec2 anchor, int z) {
    Top_Panel = zubnodes::image("Zub_top_panel_bg.png");
    Top_Panel->setAnchorPoint(anchor);
    Top_Panel->setPosition(position);
    Top_Panel->setScale(1, 0.8f);
    addChild(Top_Panel, z);
}

void MiniGameFrame::Create_Pause_And_Leave(int leaveZ) {
    const auto panel = Top_Panel->contentSize();
    auto* pause = zubnodes::imageItem("Zub_pause-button.png", this, engine::menuFn(&MiniGameFrame::Pause_Action));
    // Null if the item is of another class, so Pause_Action tests it before changing the picture.
    Pause_Item = dynamic_cast<engine::MenuItemSprite*>(pause);
    Pause_Menu = zubnodes::menuWith(pause, {panel.width / 1.7f, panel.height / 2.3f});
    Top_Panel->addChild(Pause_Menu);

    // Despite its picture's name this button leaves for home, through Level_Action.
    Leave_Item = zubnodes::imageItem("replay.png", this, engine::menuFn(&MiniGameFrame::Level_Action));
    Leave_Menu = zubnodes::menuWith(Leave_Item, {panel.width / 2.3f, panel.height / 2.3f});
    Top_Panel->addChild(Leave_Menu, leaveZ);
}

void MiniGameFrame::Create_Top_Bar() {
    Create_Top_Panel({379, 950});
    const auto panel = Top_Panel->contentSize();

    Score_Button = zubnodes::image("Zub_score_Button.png");
    Score_Button->setPosition(panel.width / 1.2f, panel.height / 2.1f);
    Top_Panel->addChild(Score_Button);
    Score_Label = engine::LabelTTF::create("0 ", "Verdana", 45);
    Score_Label->setPosition(Score_Button->position());
    Top_Panel->addChild(Score_Label);

    Create_Pause_And_Leave();

    // An untimed game ends here with Time_Button and Time_Label still null.
    if (Settings_.Countdown_Seconds <= 0) return;
    Time_Button = zubnodes::image("Zub_Time_Button.png");
    Time_Button->setPosition(panel.width / 6.3f, panel.height / 2.3f);
    Top_Panel->addChild(Time_Button, 20);
    Time_Label = engine::LabelTTF::create(minigame::Get_Timer_String(Time_Left), "GROBOLD", 40);
    Time_Label->setColor({255, 255, 0});
    // The label is a child of the button, so x is measured within the button, although y is worked
    // out from the panel's height.
    Time_Label->setPosition(Time_Button->contentSize().width / 1.5f, panel.height / 3.5f);
    Time_Button->addChild(Time_Label, 10);
}

void MiniGameFrame::Empty_Texture_Cache() { director().textures().removeAll(); }

void MiniGameFrame::Create_Tutorial_Overlay() {
    Tutorial_Overlay = zubnodes::image("Zub_Back_Black_Part.png");
    const auto window = director().winSize();
    // The picture is laid out for 768 by 1024; a window of 1536 by 2048 gives a scale of 2 both
    // ways.
    Tutorial_Overlay->setScale(window.width / 768, window.height / 1024);
    Tutorial_Overlay->setPosition(384, 512);
    addChild(Tutorial_Overlay, kOverlayZ);

    auto* picture = zubnodes::image(Tutorial_Picture());
    const auto overlay = Tutorial_Overlay->contentSize();
    picture->setPosition(overlay.width / 2, overlay.height / 2);
    // As a child of the overlay it vanishes with it when Start_Test sets the scale to 0.
    Tutorial_Overlay->addChild(picture);

    Play_Button = zubnodes::image("Zub_Play_button.png");
    Play_Button->setScale(0.9f);
    Play_Button->setPosition(Settings_.Play_Button_Position);
    // A child of the layer, not of the overlay, so its bounding box is in the same space as
    // Touch_Point; added after the overlay at the same z, it is drawn above it.
    addChild(Play_Button, kOverlayZ);
    auto* word = engine::LabelTTF::create(QuvMultiLanguageString("PLAY"), "Cheeseburger.ttf", 40);
    const auto button = Play_Button->contentSize();
    word->setPosition(button.width / 2, button.height / 2);
    Play_Button->addChild(word);
}

// --- Touch, pause, leaving --------------------------------------------------------------------------

void MiniGameFrame::Read_Touch(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    Touch_Point = convertTouchToNodeSpace(touches.front());
}

void MiniGameFrame::onTouchesBegan(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    Read_Touch(touches);
    // The touch that starts the game also reaches Game_Touches_Began, with Is_Game_Started already
    // true.
    Start_Test();
    Game_Touches_Began(touches);
}

bool MiniGameFrame::Start_Test() {
    if (Is_Game_Started || !Play_Button || !Play_Button->boundingBox().containsPoint(Touch_Point)) return false;
    if (Settings_.Click_On_Play) audio().playEffect("menu box button.ogg");
    Is_Game_Started = true;
    // Hidden by scale and not removed, so the pointers stay valid.
    Play_Button->setScale(0);
    if (Tutorial_Overlay) Tutorial_Overlay->setScale(0);
    Start_Game();
    return true;
}

void MiniGameFrame::Pause_Action(engine::Ref*) {
    if (!Is_Game_Started) return;
    audio().playEffect("menu box button.ogg");
    // The stored flag decides which half of the toggle runs; it must be false when a game begins,
    // or the first press would resume instead of pausing.
    const bool paused = store().getBool(kPausedKey);
    if (!paused) {
        if (Leave_Menu) {
            Leave_Menu->setEnabled(false);
            Leave_Menu->setOpacity(127);
        }
        setTouchEnabled(false);
        if (Pause_Item) Pause_Item->setNormalImage(zubnodes::image("play.png"));
        store().setBool(kPausedKey, true);
        store().flush();
        // Dropping an earlier request first gives this pause its full 0.05 s.
        unschedule(&MiniGameFrame::Stop_All_Animation);
        // The countdown is on the layer's own scheduler, so the freeze holds it too.
        scheduleOnce(&MiniGameFrame::Stop_All_Animation, kFreezeDelay);
        return;
    }
    if (Leave_Menu) {
        Leave_Menu->setEnabled(true);
        Leave_Menu->setOpacity(255);
    }
    setTouchEnabled(true);
    if (Pause_Item) Pause_Item->setNormalImage(zubnodes::image("Zub_pause-button.png"));
    // A resume before the freeze has happened must not let the freeze happen afterwards.
    unschedule(&MiniGameFrame::Stop_All_Animation);
    Resume_All_Animation();
    store().setBool(kPausedKey, false);
    store().flush();
}

void MiniGameFrame::Stop_All_Animation(float) { pauseSchedulerAndActions(); }

void MiniGameFrame::Resume_All_Animation() { resumeSchedulerAndActions(); }

void MiniGameFrame::Clear_Pause_Flag() {
    // Skips the write and the flush when the flag is not set.
    if (!store().getBool(kPausedKey)) return;
    store().setBool(kPausedKey, false);
    store().flush();
}

void MiniGameFrame::Leave_To_Home() {
    Clear_Pause_Flag();
    // Comes before the click, which would otherwise be cut off at once.
    audio().stopAllEffects();
    if (Settings_.Click_Before_Leaving) audio().playEffect("menu box button.ogg");
    director().popToRootScene();
}

void MiniGameFrame::Level_Action(engine::Ref*) {
    if (!Is_Game_Started) return;
    // Disabled first, so a second press cannot leave twice.
    if (Leave_Menu) Leave_Menu->setEnabled(false);
    Leave_To_Home();
}

void MiniGameFrame::Back_Action(engine::Ref*) {
    if (Score_Card_Back_Menu) Score_Card_Back_Menu->setEnabled(false);
    Leave_To_Home();
}

void MiniGameFrame::onBackKey() {
    // Does not go through Leave_To_Home, so a game's own last steps there do not run; it works
    // before the start as well.
    Clear_Pause_Flag();
    audio().stopAllEffects();
    director().popToRootScene();
}

void MiniGameFrame::Retry_Action(engine::Ref*) {
    audio().stopAllEffects();
    audio().playEffect("menu box button.ogg");
    // The pet number and its energy are read as the home reads them: checked against their domains.
    const std::string energyKey = zubkeys::energyProgress(zubstore::readZubNumber());
    const int energy = zubstore::readMeter(energyKey);
    // Written whether or not the retry goes ahead.
    store().setInt(energyKey, minigame::Energy_After_Retry(energy));
    store().flush();
    Clear_Pause_Flag();
    // Decided by the energy read before the charge. A null from a refusal and one from a missing
    // factory take the same way home.
    engine::Scene* next = minigame::Retry_Goes_Ahead(energy) ? Retry_Scene() : nullptr;
    if (!next) {
        if (Settings_.Quiet_Refused_Retry) audio().stopAllEffects();
        director().popToRootScene();
        return;
    }
    if (Score_Card_Retry_Menu) Score_Card_Retry_Menu->setEnabled(false);
    // Pushed on top, so the finished game stays on the stack until a pop to the root clears it.
    director().pushScene(next);
}

// --- Game over ---------------------------------------------------------------------------------------

void MiniGameFrame::Create_Level_Complete() {
    if (Leave_Menu) Leave_Menu->setEnabled(false);
    if (Pause_Menu) Pause_Menu->setEnabled(false);
    audio().stopAllEffects();
    audio().playEffect("level fail.ogg");

    // The coins and a new best reach the file in one commit, not one each.
    engine::StoreTransaction oneCommit(store());
    const std::string bestKey = Best_Score_Key();
    const int storedBest = store().getInt(bestKey);
    Temp_Score = Game_Score;
    Temp_Highscore = storedBest;
    // payCoins reads this global, as its lambda captures nothing, so it must be set first.
    Temp_Mingame_Coins = Coins_For_Score(Game_Score);

    auto payCoins = [] {
        store().setInt(zubkeys::Coins, coins::Earned(zubstore::readCoins(), Temp_Mingame_Coins));
        store().flush();
    };
    if (Settings_.Coins_Before_Best) payCoins();
    // A tie writes nothing: a stored 300 stays at a score of 300, while 420 replaces it.
    if (storedBest < Temp_Score) {
        Temp_Highscore = Temp_Score;
        store().setInt(bestKey, Temp_Highscore);
        store().flush();
    }
    if (!Settings_.Coins_Before_Best) payCoins();
    // Ended here, so building the card is no part of the commit.
    oneCommit.end();

    Build_Score_Card();
}

namespace {

engine::Sprite* placed(engine::Node* parent, const std::string& picture, engine::Vec2 at, float sx, float sy, int z = 0) {
    auto* sprite = zubnodes::image(picture);
    sprite->setScale(sx, sy);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

void number(engine::Node* parent, int value, engine::Vec2 at) {
    auto* label = engine::LabelBMFont::create(std::to_string(value), "Cyan_Font.fnt");
    label->setScale(0.8f);
    // Anchored at the left edge, so longer numbers grow to the right, away from the caption.
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(at);
    parent->addChild(label);
}

} // namespace

void MiniGameFrame::Build_Score_Card() {
    const auto window = director().winSize();
    Score_Card_Layer = engine::Layer::create();
    Score_Card_Layer->setContentSize(window);
    addChild(Score_Card_Layer, kOverlayZ);
    auto* card = Score_Card_Layer;

    placed(card, "Zub_Back_Black_Part.png", {384, 512}, 1, 1);
    placed(card, "Zub_ScoreCard_panel.png", {384, 512}, 1, 1);
    // Kept for its height, from which the title's place is worked out.
    auto* topBar = placed(card, "Zub_top_panel_bg.png", {384, 950}, 1, 1);

    auto* back = zubnodes::imageItem("Zub_back_Button.png", this, engine::menuFn(&MiniGameFrame::Back_Action));
    back->setScale(1, 0.8f);
    Score_Card_Back_Menu = zubnodes::menuWith(back, {80, 935});
    card->addChild(Score_Card_Back_Menu);

    auto* share = zubnodes::imageItem("Zub_Share.png", this, engine::menuFn(&MiniGameFrame::Back_Action));
    auto* shareMenu = zubnodes::menuWith(share, {534, 341.33f});
    shareMenu->setVisible(false);
    card->addChild(shareMenu);

    auto* retry = zubnodes::imageItem("Buy_Empty_Button.png", this, engine::menuFn(&MiniGameFrame::Retry_Action));
    // Its position and the item's size also place the retry caption.
    Score_Card_Retry_Menu = zubnodes::menuWith(retry, {384, 341.33f});
    card->addChild(Score_Card_Retry_Menu);

    // Starts at 435 + 15 = 450, while the captions have to end by 435.
    number(card, Temp_Score, {kScoreNumberLeft + 15, 650});
    number(card, Temp_Highscore, {kScoreNumberLeft + 15, 550});
    number(card, Temp_Mingame_Coins, {230, 460});

    auto* coin = placed(card, "Zub_coin-ani01.png", {384, 462}, 1, 1, 6);
    auto* spin = engine::Animation::create({}, 0.2f);
    for (int i = 1; i <= 4; ++i) spin->addFrameWithFile("Zub_coin-ani0" + std::to_string(i) + ".png");
    coin->runAction(engine::RepeatForever::create(engine::Animate::create(spin)));

    Build_Score_Card_Captions(Score_Card_Retry_Menu->position(), retry->contentSize(), topBar->contentSize().height);
}

void MiniGameFrame::Build_Score_Card_Captions(engine::Vec2 retryAt, engine::Size retrySize, float topBarHeight) {
    struct Caption {
        const char* key;
        float ttfSize;
        engine::Color3B ttfColour;
        const char* bitmapFont;
        float scale;
        engine::Vec2 at;
        bool leftAnchored;
    };
    // Half a bar below the top of 1024: a bar 148 high puts the title at 950, the centre of the
    // bar.
    const engine::Vec2 gameOverAt{384, 1024 - topBarHeight / 2};
    const Caption captions[] = {
        {"HIGHSCORE", 40, {0, 0, 0}, "Cyan_Font.fnt", 0.8f, {150, 550}, true},
        {"GAME OVER", 56, {0, 255, 255}, "View_Display_Font.fnt", 0.8f, gameOverAt, false},
        {"RETRY", 20, {0, 0, 0}, "Cyan_Font.fnt", 1, retryAt, false},
        {"SCORE", 40, {0, 0, 0}, "Cyan_Font.fnt", 0.8f, {150, 650}, true},
    };
    // Each lookup works LanguageID out afresh, so the label kind is chosen after the lookup.
    for (const auto& caption : captions) {
        const std::string text = QuvMultiLanguageString(caption.key);
        const bool trueType = LanguageID <= 9;
        const bool isRetry = std::string(caption.key) == "RETRY";
        engine::Label* label = nullptr;
        engine::Vec2 at = caption.at;
        if (trueType) {
            auto* ttf = engine::LabelTTF::create(text, "Cheeseburger.ttf", caption.ttfSize);
            ttf->setColor(caption.ttfColour);
            if (isRetry) {
                ttf->setDimensions(retrySize);
                // Only the true-type label is given a box of the button's size, and it sits 45
                // lower: 341.33 - 45 = 296.33.
                at.y -= 45;
            }
            label = ttf;
        } else {
            // ttfSize and ttfColour are not used on this path.
            label = engine::LabelBMFont::create(text, caption.bitmapFont);
        }
        label->setScale(caption.scale);
        // Each caption keeps to its place: the two score captions end before their numbers, the
        // retry caption stays on its button and the title on the top bar.
        const float room = caption.leftAnchored ? kScoreNumberLeft - caption.at.x : isRetry ? retrySize.width * 0.85f : kTitleWidth;
        // The width is divided by the scale because the label is drawn scaled: the score captions
        // have 435 - 150 = 285 of room, and 285 / 0.8 = 356.25 shrinks back to 285.
        label->setFitWidth(room / caption.scale);
        // The score captions begin at x 150 however long the word is in the chosen language.
        if (caption.leftAnchored) label->setAnchorPoint({0, 0.5f});
        label->setPosition(at);
        Score_Card_Layer->addChild(label);
    }
}

// The start-up sequence: loading cover, cache purge, defaults, first-run keys, the stored basics,
// the first half of the scene at once and the rest on a timed schedule.
#include "home/FoodCatalogue.h"
#include "home/SwellingLayer.h"
#include "home/ZubPlayarea.h"
#include "home/ZubStoreChecks.h"
#include "home/ZubStoreKeys.h"

#include "shell/GoogleAnalytics.h"
#include "shell/LocalDate.h"
#include "shell/QuvMultiLanguageString.h"
#include "shell/demoClass.h"

#include <engine/AnimationCache.h>
#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Label.h>
#include <engine/Repeat.h>
#include <engine/ScaleActions.h>
#include <engine/Sequence.h>
#include <engine/Sprite.h>
#include <engine/SpriteFrameCache.h>
#include <engine/Store.h>
#include <engine/TextureCache.h>

#include <cstdio>

namespace {

// The balance a new save starts with. Write_First_Run_Data stores it, and Read_Basic_Data reads it
// back like any later balance.
constexpr int kFirstRunCoins = 3000;
constexpr int kFirstRunMeter = 55;
// Far above the status bar (15), the room arrows (10) and the coin reward (6), so the cover hides
// the scene while it is being built.
constexpr int kLoadingOverlayZ = 1000;
constexpr int kPulseTag = 1000;

// The attention pulse of the loading text and of the icons of low meters.
engine::Action* makePulse() {
    // One beat takes 0.6 s, up to 1.1 and back to 1.0. Both are absolute scales, so the pulse
    // suits nodes that rest at scale 1, the scale stopPulse returns them to.
    auto* pulse = engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(0.3f, 1.1f), engine::ScaleTo::create(0.3f, 1.0f)}));
    pulse->setTag(kPulseTag);
    return pulse;
}

engine::Store& store() { return engine::Director::get().store(); }

// Flushes after each value, so the values reach the store in the order they are written.
// Write_First_Run_Data relies on this for the flag it writes last.
void writeInt(const std::string& key, int value) {
    store().setInt(key, value);
    store().flush();
}
void writeBool(const std::string& key, bool value) {
    store().setBool(key, value);
    store().flush();
}
void writeString(const std::string& key, const std::string& value) {
    store().setString(key, value);
    store().flush();
}

} // namespace

// The order matters. The language is chosen before the first text is looked up, the caches are
// emptied before the sprites are made, Current_Date is set before the first-run data copies it,
// and the stored basics are read before labels show them.
bool ZubPlayarea::init() {
    if (!engine::Layer::init()) return false;
    Choose_Label_Kind();

    auto* analytics = GoogleAnalytics::create();
    analytics->call_google_analytics("ZubPlayarea");
    addChild(analytics);

    demoClass::setMainScreen(false);
    demoClass::QUVPromotion_HideMoreButton();

    Create_Loading_Overlay();
    Purge_Caches();
    setTag(kTag);
    Set_Defaults();
    Fill_Catalogue_Tables();
    // This one moment serves the whole session: Write_First_Run_Data takes its dates from it, and
    // Write_Zub_State writes it again with every save.
    Current_Date = LocalDate::createWithCurrentTime();

    Is_First_Run_Done = store().getBool(zubkeys::IsFirstRunDone);
    if (!Is_First_Run_Done) {
        Zub_Number = 1;
        Lab_Shown_Zub = 1;
        Write_First_Run_Data();
    }
    // Runs after the first-run writes, so a new save and an old one are loaded the same way. The
    // level and coin labels take their first text from the fields filled here.
    Read_Basic_Data();

    Create_Sprites();
    Create_Physics();
    Schedule_Start_Steps();
    return true;
}

void ZubPlayarea::Create_Loading_Overlay() {
    Loading_Overlay = SwellingLayer::create();
    Loading_Overlay->Switch_On_Touch();
    addChild(Loading_Overlay, kLoadingOverlayZ);

    // If the picture cannot be made, the cover shows the loading text alone.
    if (auto* picture = engine::Sprite::create("IpadLoading.jpg")) {
        picture->setAnchorPoint({0, 0});
        picture->setPosition(0, 0);
        Loading_Overlay->addChild(picture);
    }
    auto* text = engine::LabelTTF::create(QuvMultiLanguageString("LOADING"), "Cheeseburger.ttf", 60);
    text->setColor({255, 255, 255});
    text->setPosition(384, 200);
    text->runAction(makePulse());
    Loading_Overlay->addChild(text);
}

// The title's pictures are not needed in the home; start from empty caches.
void ZubPlayarea::Purge_Caches() {
    auto& director = engine::Director::get();
    director.textures().removeAll();
    director.textures().purge();
    director.spriteFrames().purge();
    director.animations().purge();
    director.files().purgeCachedEntries();
}

void ZubPlayarea::Set_Defaults() {
    Is_Leaving_Scene = false;
    Is_Shadow_Following = false;
    // The home opens in view 1, which Get_View_Name titles LABORATORY.
    Current_View = 1;
    Soap_State = 0;
    // One whole 768 x 1024 screen to the left and below, so a node put here is out of sight.
    Offscreen_Point = {-768, -1024};
    Shower_State = 0;
    Idle_Animation_On = true;
    Visible_Potion = -1;
    Gameroom_Activity = 1;
    Tap_Count = 0;
    Taps_For_Coins = Generate_Int_Value(5, 12);
    Is_Room_Touch_On = true;
    // -1 means no food is out. Apply_Scale_Effect then pulses the kitchen button for a hungry pet
    // instead of the plate.
    Visible_Food_Item = -1;
    Rope_Swing_Time = 1.2f;
    Closet_Item_Scroll_Min_X = 0;
    Closet_Category = -1;
    Closet_Item = -1;
    Closet_Color = -1;
    // Both this and Decor_Panel_Level must be 0 for the bedroom lamp to respond.
    Closet_State = 0;
    Decor_Panel_Level = 0;
    Tutorial_Page = 0;
    Decor_Color = -1;
    Decor_Item = -1;
    Decor_Category = -1;
    // A template that is never run itself: Apply_Scale_Effect gives each node its own copy,
    // because a running action drives a single node.
    Pulse_Action = makePulse();
    Jump_Count = 0;
    // 100 units on a screen 1024 high, scaled with the height and cut to an int: a height of 480
    // gives 46.875, stored as 46.
    Jump_Height = int(engine::Director::get().winSize().height * 100 / 1024);
    Jump_Limit = 4;
    Is_Ball_Game_On = false;
    Is_Rope_Game_On = false;
    Is_Jump_Game_On = false;
}

// Food prices and unlock costs, and the clothes and room palettes.
void ZubPlayarea::Fill_Catalogue_Tables() {
    for (int g = 0; g < kFoodCount; ++g) {
        Food_Prices[std::size_t(g)] = food::Row(g).Price;
        Food_Unlock_Costs[std::size_t(g)] = food::Row(g).Unlock_Cost;
    }
    Fill_Catalogue_Palettes();
}

// The flag goes last, so a run stopped half-way through writes everything again next time.
// Every date and time comes from the one moment the home started at.
void ZubPlayarea::Write_First_Run_Data() {
    const LocalDate& now = *Current_Date;
    writeInt(zubkeys::CurrentZubNumber, 1);
    char birthDate[40];
    // The month counts from 0, so 1 is added for the readable date, while MonthLastPlayed below
    // keeps the raw number: 5 March is written as day 5, month 3 here and as month 2 there.
    std::snprintf(birthDate, sizeof birthDate, "%d-%d-%d", now.getDay(), now.getMonth() + 1, now.getYear());
    writeString(zubkeys::birthDate(1), birthDate);
    Coin_Count = kFirstRunCoins;
    writeInt(zubkeys::Coins, kFirstRunCoins);
    writeInt(zubkeys::DayLastPlayed, now.getDay());
    writeInt(zubkeys::MonthLastPlayed, now.getMonth());
    writeInt(zubkeys::YearLastPlayed, now.getYear());
    writeInt(zubkeys::MinLastPlayed, now.getMinutes());
    writeInt(zubkeys::HourLastPlayed, now.getHours());
    writeInt(zubkeys::starProgress(1), 0);
    writeInt(zubkeys::loveProgress(1), kFirstRunMeter);
    writeInt(zubkeys::energyProgress(1), kFirstRunMeter);
    writeInt(zubkeys::foodProgress(1), kFirstRunMeter);
    // The second pet starts wearing pattern 2 in colour 1: its three keys name the same thumb.
    constexpr int kPatternThumb = 1;
    writeBool(zubkeys::isWearForThumb(2, kPatternThumb), true);
    writeInt(zubkeys::wearItemNoForThumb(2, kPatternThumb), 2);
    writeInt(zubkeys::wearItemColorNoForThumb(2, kPatternThumb), 1);
    writeBool(zubkeys::IsFirstRunDone, true);
}

void ZubPlayarea::Read_Basic_Data() {
    // Only two pets exist; anything else (a damaged or foreign store) is the first one.
    Zub_Number = zubstore::readZubNumber();
    // The pet number has to be settled first, since the level and potion keys below are built from
    // it.
    Lab_Shown_Zub = Zub_Number;
    Coin_Count = zubstore::readCoins();
    // Puts the accepted balance back in the store, because Coin_Display keeps reloading Coin_Count
    // from there.
    writeInt(zubkeys::Coins, Coin_Count);
    Zub_Level = zubstore::readLevel(zubkeys::level(Zub_Number));
    Growth_Potion_Value = zubstore::readSize(zubkeys::growthPotion(Zub_Number));
    Shrink_Potion_Value = zubstore::readSize(zubkeys::shrinkPotion(Zub_Number));
}

void ZubPlayarea::Schedule_Start_Steps() {
    // The steps run half a second apart so the loading cover can be drawn between them. Each
    // Insert step comes before the Reload step of the same data, for example the closet at 2.0 s
    // and 4.0 s; keep that order when changing the times.
    scheduleOnce(&ZubPlayarea::Create_Other_Sprites, 1.0f);
    scheduleOnce(&ZubPlayarea::InsertData, 1.5f);
    scheduleOnce(&ZubPlayarea::Insert_Closet_Data, 2.0f);
    scheduleOnce(&ZubPlayarea::Insert_Customization_Data, 2.5f);
    scheduleOnce(&ZubPlayarea::Reload_Food_Cart, 3.0f);
    scheduleOnce(&ZubPlayarea::Reload_Potion_Data, 3.5f);
    scheduleOnce(&ZubPlayarea::Reload_Closet_Data, 4.0f);
    scheduleOnce(&ZubPlayarea::Reload_Customization_Data, 4.5f);
    scheduleOnce(&ZubPlayarea::Reload_Zub_Save_Data, 5.0f);

    scheduleUpdate();
    schedule(&ZubPlayarea::Blink_Eye_Animation_Only, 5.0f);
    schedule(&ZubPlayarea::Breath_Expression, 3.5f);

    Set_View_Title(Get_View_Name(Current_View));

    // First fires at 7 s, two seconds after the saved pet is loaded, so it judges the loaded
    // meters and not the half-full bars they are built with.
    schedule(&ZubPlayarea::Apply_Scale_Effect, 7.0f);
    scheduleOnce(&ZubPlayarea::SetTouchEnable, 7.0f);

    if (Birth_Date_Label) Birth_Date_Label->setString(zubstore::readBirthDate(zubkeys::birthDate(Zub_Number)));

    // An interval of 0 means every frame, so a balance written elsewhere shows up at once.
    schedule(&ZubPlayarea::Coin_Display, 0.0f);
}

// Takes an unused float so that it can be passed to scheduleOnce. The layer's own touches stay off
// until the start steps have run.
void ZubPlayarea::SetTouchEnable(float) { setTouchEnabled(true); }

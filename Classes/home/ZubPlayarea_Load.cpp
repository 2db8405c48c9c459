// The last step of the home's start-up: the stored pet is put on screen and aged by the time the
// player was away, the rewards of that absence are handed out (tap coins, the daily gift, pee and
// poo to clean up), worn clothes and placed decorations are put back, the home saves once and
// starts its timers, and the loading cover goes.
#include "home/SwellingLayer.h"
#include "home/TimeAway.h"
#include "home/ZubPlayarea.h"
#include "home/ZubStore.h"
#include "home/ZubStoreChecks.h"
#include "home/ZubStoreKeys.h"

#include "shell/LocalDate.h"

#include <engine/Format.h>
#include <engine/ActionInstant.h>
#include <engine/Audio.h>
#include <engine/Label.h>
#include <engine/Menu.h>
#include <engine/MenuItem.h>
#include <engine/MoveActions.h>
#include <engine/Repeat.h>
#include <engine/RotateActions.h>
#include <engine/ScaleActions.h>
#include <engine/Sequence.h>
#include <engine/Spawn.h>
#include <engine/Sprite.h>

#include <cstdio>
#include <string>

using zubstore::store;

namespace {

enum Part { Body = 0, Ear_L = 3, Ear_R = 4, Nose = 10, Face = 11, Shine_L = 12, Shine_R = 13, Eyelid_L = 14, Eyelid_R = 15 };

constexpr float kBarAnimation = 0.2f;
constexpr float kResetTapWindowAfter = 600;
constexpr float kSaveEvery = 10;
constexpr float kDustEvery = 1;
// The load shows the pet at rest only when no meter is low enough to give it a face.
constexpr float kRestFaceAbove = 15;

using engine::format;

Played_Moment momentOf(const LocalDate& date) {
    return {date.getYear(), date.getMonth(), date.getDay(), date.getHours(), date.getMinutes()};
}

// A last-played moment that is not a real date (a damaged store) counts as no time away; the
// first key out of its calendar range is named in one log line.
bool isRealLastPlayed(const Played_Moment& m) {
    struct Field {
        const char* key;
        int value, lo, hi;
    };
    const Field fields[] = {
        {zubkeys::YearLastPlayed, m.Year, kFirstYear, kLastYear},
        {zubkeys::MonthLastPlayed, m.Month, 0, 11},
        {zubkeys::DayLastPlayed, m.Day, 1, Days_In_Month(m.Year, m.Month)},
        {zubkeys::HourLastPlayed, m.Hour, 0, 23},
        {zubkeys::MinLastPlayed, m.Minute, 0, 59},
    };
    for (const Field& f : fields)
        if (!zubstore::holdsWithin(f.key, f.value, f.lo, f.hi, "no time away")) return false;
    return true;
}

// None of the five keys holds anything: they read 0 and the pet ages from that moment.
bool noLastPlayedStored() {
    for (const char* key : {zubkeys::DayLastPlayed, zubkeys::MonthLastPlayed, zubkeys::YearLastPlayed,
                            zubkeys::HourLastPlayed, zubkeys::MinLastPlayed})
        if (zubstore::isStored(key)) return false;
    return true;
}

// The absence the load ages the pet by: from the stored moment, from the zero moment when none is
// stored, and none for a damaged one.
Time_Away timeAwaySince(const Played_Moment& last, const Played_Moment& now) {
    if (noLastPlayedStored()) return Measure_Time_Away_Without_Date(now);
    return isRealLastPlayed(last) ? Measure_Time_Away(last, now) : Time_Away{};
}

} // namespace

void ZubPlayarea::Reload_Zub_Save_Data(float) {
    auto& st = store();

    Zub_Level = zubstore::readLevelQuietly(zubkeys::level(Zub_Number));
    if (Star_Level_Label) Star_Level_Label->setString(format("%d", Zub_Level));

    if (Dust_Sprite) Dust_Sprite->setOpacity(std::uint8_t(zubstore::readDust(zubkeys::dustOpacity(Zub_Number))));

    if (!Is_First_Run_Done) Open_First_Run_Tutorial();

    Unlock_Gameroom_Activities();

    Current_Date = LocalDate::createWithCurrentTime();
    Last_Played_Day = st.getInt(zubkeys::DayLastPlayed);
    Last_Played_Month = st.getInt(zubkeys::MonthLastPlayed);
    Last_Played_Year = st.getInt(zubkeys::YearLastPlayed);
    Last_Played_Minute = st.getInt(zubkeys::MinLastPlayed);
    Last_Played_Hour = st.getInt(zubkeys::HourLastPlayed);

    Star_Value = float(zubstore::readMeter(zubkeys::starProgress(Zub_Number)));
    Love_Value = float(zubstore::readMeter(zubkeys::loveProgress(Zub_Number)));
    Energy_Value = float(zubstore::readMeter(zubkeys::energyProgress(Zub_Number)));
    Food_Value = float(zubstore::readMeter(zubkeys::foodProgress(Zub_Number)));
    Animate_Meter(Meter::Star, 0, Star_Value, kBarAnimation);

    const Played_Moment last{Last_Played_Year, Last_Played_Month, Last_Played_Day, Last_Played_Hour, Last_Played_Minute};
    const Time_Away away = timeAwaySince(last, momentOf(*Current_Date));

    // Back within a quarter of an hour: the window stays shut until the 600 s reset opens it.
    if (away.Tap_Coins) {
        Taps_For_Coins = Generate_Int_Value(5, 12);
    } else {
        Taps_For_Coins = 0;
        Tap_Count = Taps_For_Coins + 1;
        Is_Tap_Reset_Pending = true;
        scheduleOnce(&ZubPlayarea::Reset_Coins_For_Tap, kResetTapWindowAfter);
    }

    if (away.Mess) {
        if (Dust_Sprite) Dust_Sprite->setOpacity(255);
        Start_Mess_Animations();
    }

    // Each aged meter animates to its end value; the copies hold the end values for the save.
    auto age = [this](Meter meter, float& value, bool lost) {
        if (lost) {
            Animate_Meter(meter, Meter_Percentage(meter), 0, kBarAnimation);
            value = 0;
        } else {
            Animate_Meter(meter, 0, value, kBarAnimation);
        }
    };
    age(Meter::Love, Love_Value, away.Love_Lost);
    zubstore::writeInt(zubkeys::loveProgress(Zub_Number), int(Love_Value));
    age(Meter::Food, Food_Value, away.Food_Lost);
    age(Meter::Energy, Energy_Value, away.Energy_Lost);

    if (away.Gift_Due) {
        const std::string key = zubkeys::giftUnlocked(Last_Played_Day, Last_Played_Month, Last_Played_Year);
        if (!st.getBool(key)) {
            zubstore::writeBool(key, true);
            Give_Daily_Gift();
        }
    }

    for (std::size_t i = 0; i < Wear_Records.size(); ++i)
        if (Wear_Records[i].Is_Worn) Apply_Worn_Record(int(i), Wear_Records[i]);
    for (int view = 1; view <= 5; ++view)
        for (int slot = 0; slot < 7; ++slot) {
            const auto& record = Saved_Room_Decor[std::size_t(view - 1)][std::size_t(slot)];
            if (record.Is_Saved) Apply_Saved_Decor(view, slot, record);
        }

    // The pet chooser is always offered.
    if (Zub_Chooser_Next) Zub_Chooser_Next->setScale(1 + Get_Iphone_Scale());
    if (Zub_Chooser_Prev) Zub_Chooser_Prev->setScale(1 + Get_Iphone_Scale());
    if (Zub_Chooser_Preview) Zub_Chooser_Preview->setScale(0.5f);

    Write_Zub_State(Star_Value, Love_Value, Energy_Value, Food_Value);
    Is_Pet_State_Loaded = true;
    schedule(&ZubPlayarea::Update_Zub_User_Data_Timer, kSaveEvery);
    schedule(&ZubPlayarea::Update_Zub_Dust, kDustEvery);

    if (Loading_Overlay) {
        Loading_Overlay->Switch_Off_Touch();
        Loading_Overlay->runAction(engine::ScaleTo::create(0.3f, 0));
    }

    if (Food_Value > kRestFaceAbove && Love_Value > kRestFaceAbove && Energy_Value > kRestFaceAbove) Reset_All_Expression();

    setKeypadEnabled(true);
}

void ZubPlayarea::Update_Zub_User_Data_Timer(float) { Update_Zub_User_Data(); }

// The same opening as the tutorial button's, on page 1: room buttons and title away, room menus off.
void ZubPlayarea::Open_First_Run_Tutorial() {
    // Opening it takes the room away until its close button gives it back: without the panel
    // there would be nothing to close, so the first run goes straight to the room.
    if (!Tutorial_Panel) return;
    engine::Director::get().audio().playEffect("tutorial button.ogg");
    Tutorial_Page = 1;
    if (Tutorial_Next_Menu) Tutorial_Next_Menu->setVisible(true);
    if (Tutorial_Picture_Sprite) Tutorial_Picture_Sprite->setImage(format("Zub_tuts0%d.png", 1));
    if (Tutorial_Text_Label_TTF) Tutorial_Text_Label_TTF->setString(Get_Tutorial_Text(1));
    if (Tutorial_Text_Label_BMF) Tutorial_Text_Label_BMF->setString(Get_Tutorial_Text(1));
    Hide_Buttons();
    Hide_View_Display_Panel();
    Disable_Button_Touches();
    Is_Room_Touch_On = false;
    for (engine::Node* panel : {static_cast<engine::Node*>(Tutorial_Panel), static_cast<engine::Node*>(Dim_Overlay)}) {
        if (!panel) continue;
        panel->stopAllActions();
        panel->runAction(engine::MoveTo::create(0.2f, {0, 0}));
    }
    Tutorial_Panel->Switch_On_Touch();
}

void ZubPlayarea::Start_Mess_Animations() {
    using namespace engine;
    if (Pee_Sprite) {
        Pee_Sprite->setVisible(true);
        Pee_Sprite->runAction(RepeatForever::create(Sequence::create(
            {ScaleTo::create(0.1f, 1, 1.1f), ScaleTo::create(0.1f, 1.1f, 1.1f), ScaleTo::create(0.1f, 1, 1),
             RotateTo::create(0.1f, -5), RotateTo::create(0.1f, 5), RotateTo::create(0.1f, 0),
             JumpBy::create(1, {0, 0}, 20, 1), DelayTime::create(1)})));
    }
    if (Poo_Sprite) {
        Poo_Sprite->setVisible(true);
        Poo_Sprite->runAction(RepeatForever::create(Sequence::create(
            {JumpBy::create(1, {0, 0}, 20, 1), ScaleTo::create(0.1f, 1.1f, 1), ScaleTo::create(0.1f, 1.1f, 1.1f),
             ScaleTo::create(0.1f, 1, 1), RotateTo::create(0.1f, -5), RotateTo::create(0.1f, 5),
             RotateTo::create(0.1f, 0), DelayTime::create(1.5f)})));
    }
}

// The gift drops in from the right; a tap on it opens the gift popup.
void ZubPlayarea::Give_Daily_Gift() {
    using namespace engine;
    Daily_Gift_Sprite = Sprite::create(format("Zub_gift0%d.png", Generate_Int_Value(1, 4)));
    if (!Daily_Gift_Sprite) Daily_Gift_Sprite = Sprite::create();
    Daily_Gift_Sprite->setScale(1);
    Daily_Gift_Sprite->setPosition(1536, 350);
    auto* body = Zub_Part_Sprites[Body];
    addChild(Daily_Gift_Sprite, (body ? body->zOrder() : 0) + 1);
    Daily_Gift_Sprite->runAction(Sequence::create(
        {JumpTo::create(0.5f, {Generate_Float_Value(100, 600), 350}, 300, 2), RotateBy::create(0.3f, -20),
         RotateBy::create(0.3f, 20), RotateTo::create(0.3f, 0), ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.2f, 1)}));
}

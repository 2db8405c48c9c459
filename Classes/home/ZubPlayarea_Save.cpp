// The pet's save, the meter and coin steps, the coin reward, the tap-reward window, the pulse of
// low meters and the dirt timer. The float copies hold the pet's own meter values: every set and
// every animation of a bar updates its copy at once (to the animation's end value), so a bar's
// passing reading during an animation never reaches the store. The store holds them as ints cut
// toward zero.
#include "home/MeterSteps.h"
#include "home/ZubFrames.h"
#include "home/ZubPlayarea.h"
#include "home/ZubStore.h"
#include "home/ZubStoreChecks.h"
#include "home/ZubStoreKeys.h"

#include "shell/LocalDate.h"

#include <engine/ActionEase.h>
#include <engine/ActionInstant.h>
#include <engine/Audio.h>
#include <engine/Label.h>
#include <engine/MenuItem.h>
#include <engine/MoveActions.h>
#include <engine/ProgressActions.h>
#include <engine/Sequence.h>
#include <engine/Spawn.h>
#include <engine/Sprite.h>

#if __has_include(<engine/ProgressTimer.h>)
#include <engine/ProgressTimer.h>
#define ZUB_HAS_METER_BARS 1
#endif

#include <algorithm>
#include <string>

using zubstore::writeInt;

namespace {

constexpr int kCoinRewardZ = 6;
constexpr float kCoinRise = 200;
const engine::Vec2 kCoinRewardAt{384, 562};
constexpr float kResetTapWindowAfter = 600;
// The tag of a bar's fill animation; a direct set stops it, a pulse of the bar is left alone.
constexpr int kMeterAnimationTag = 0x4d54;

void stopPulse(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->setScale(1);
}

} // namespace

// --- Meters ---------------------------------------------------------------------------------------

#ifdef ZUB_HAS_METER_BARS
namespace {
engine::ProgressTimer* barOf(const ZubPlayarea& home, ZubPlayarea::Meter meter) {
    switch (meter) {
    case ZubPlayarea::Meter::Star: return home.Star_Bar;
    case ZubPlayarea::Meter::Love: return home.Love_Bar;
    case ZubPlayarea::Meter::Energy: return home.Energy_Bar;
    case ZubPlayarea::Meter::Food: return home.Food_Bar;
    }
    return nullptr;
}
} // namespace
#endif

namespace {
float& copyOf(ZubPlayarea& home, ZubPlayarea::Meter meter) {
    switch (meter) {
    case ZubPlayarea::Meter::Star: return home.Star_Value;
    case ZubPlayarea::Meter::Love: return home.Love_Value;
    case ZubPlayarea::Meter::Energy: return home.Energy_Value;
    case ZubPlayarea::Meter::Food: break;
    }
    return home.Food_Value;
}
} // namespace

float ZubPlayarea::Meter_Percentage(Meter meter) const {
#ifdef ZUB_HAS_METER_BARS
    if (auto* bar = barOf(*this, meter)) return bar->percentage();
#endif
    return copyOf(const_cast<ZubPlayarea&>(*this), meter);
}

void ZubPlayarea::Set_Meter_Percentage(Meter meter, float percentage) {
    copyOf(*this, meter) = std::clamp(percentage, 0.0f, 100.0f);
#ifdef ZUB_HAS_METER_BARS
    if (auto* bar = barOf(*this, meter)) {
        bar->stopActionByTag(kMeterAnimationTag);
        bar->setPercentage(percentage);
    }
#endif
}

void ZubPlayarea::Animate_Meter(Meter meter, float from, float to, float duration) {
    copyOf(*this, meter) = std::clamp(to, 0.0f, 100.0f);
#ifdef ZUB_HAS_METER_BARS
    if (auto* bar = barOf(*this, meter)) {
        bar->stopActionByTag(kMeterAnimationTag);
        auto* fill = engine::ProgressFromTo::create(duration, from, to);
        fill->setTag(kMeterAnimationTag);
        bar->runAction(fill);
    }
#else
    (void)from;
    (void)duration;
#endif
}

engine::Node* ZubPlayarea::Meter_Node(Meter meter) const {
#ifdef ZUB_HAS_METER_BARS
    return barOf(*this, meter);
#else
    (void)meter;
    return nullptr;
#endif
}

// Only a fill counts: the low-energy pulse runs on the bar for as long as the energy stays low, and
// if it counted, energy a mini-game's retry took from the store would never be read back and the
// next save would put the old value back.
bool ZubPlayarea::Is_Meter_Animating(Meter meter) const {
    auto* node = Meter_Node(meter);
    return node && node->actionByTag(kMeterAnimationTag) != nullptr;
}

// --- The save -------------------------------------------------------------------------------------

// The pet's own values, never what a bar shows half-way through an animation.
void ZubPlayarea::Update_Zub_User_Data() { Write_Zub_State(Star_Value, Love_Value, Energy_Value, Food_Value); }

// The 10 s save leaves up to ten seconds of care unsaved; whatever takes the home off the screen
// keeps them. A home under a mini-game saved as the game came over it and stays off the screen
// until it is back, so nothing of it overwrites what the game stored (a retry's energy).
void ZubPlayarea::onExit() {
    if (Is_Pet_State_Loaded) Update_Zub_User_Data();
    engine::Layer::onExit();
}

// The last-played keys hold the moment this home loaded, written unchanged by every save: the
// daily gift and the ageing of the next load count from it, so neither a session across midnight
// nor hours spent in the background are lost to a later save.
void ZubPlayarea::Write_Zub_State(float star, float love, float energy, float food) {
    if (Current_Date) {
        writeInt(zubkeys::DayLastPlayed, Current_Date->getDay());
        writeInt(zubkeys::MonthLastPlayed, Current_Date->getMonth());
        writeInt(zubkeys::YearLastPlayed, Current_Date->getYear());
        writeInt(zubkeys::MinLastPlayed, Current_Date->getMinutes());
        writeInt(zubkeys::HourLastPlayed, Current_Date->getHours());
    }
    writeInt(zubkeys::starProgress(Zub_Number), int(star));
    writeInt(zubkeys::loveProgress(Zub_Number), int(love));
    writeInt(zubkeys::energyProgress(Zub_Number), int(energy));
    writeInt(zubkeys::foodProgress(Zub_Number), int(food));
    if (Dust_Sprite) writeInt(zubkeys::dustOpacity(Zub_Number), Dust_Sprite->opacity());
}

// --- Meter steps ----------------------------------------------------------------------------------

void ZubPlayarea::Update_Zub_Love() {
    if (Love_Value >= 100) return;
    Set_Meter_Percentage(Meter::Love, Love_Step(Love_Value));
    writeInt(zubkeys::loveProgress(Zub_Number), int(Love_Value));
}

void ZubPlayarea::Update_Zub_Food() {
    if (Food_Value <= 0) return;
    Set_Meter_Percentage(Meter::Food, Food_Step(Food_Value));
    writeInt(zubkeys::foodProgress(Zub_Number), int(Food_Value));
}

void ZubPlayarea::Update_Zub_Energy() {
    if (Energy_Value <= 0) return;
    Set_Meter_Percentage(Meter::Energy, Energy_Step(Energy_Value));
    writeInt(zubkeys::energyProgress(Zub_Number), int(Energy_Value));
}

// --- Coins ----------------------------------------------------------------------------------------

// Mini-games and purchases write the balance; the label follows it.
void ZubPlayarea::Coin_Display(float) {
    Coin_Count = zubstore::readCoinsQuietly();
    if (Coin_Label) Coin_Label->setString(std::to_string(Coin_Count));
}

void ZubPlayarea::Do_Coin_Animation() {
    Update_Zub_Love();
    Update_Zub_Food();
    engine::Director::get().audio().playEffect("borrowing any material.ogg");
    Show_Coin_Reward(kCoinRewardAt);
}

// The coin removes itself once it has risen, so rewards do not pile up in the scene.
void ZubPlayarea::Show_Coin_Reward(engine::Vec2 at) {
    auto* coin = engine::Sprite::create("Zub_coin-ani01.png");
    if (!coin) coin = engine::Sprite::create();
    coin->setScale(1, 0.8f);
    coin->setPosition(at);
    addChild(coin, kCoinRewardZ);
    auto* rise = engine::EaseBackOut::create(engine::MoveBy::create(0.4f, {0, kCoinRise}));
    coin->runAction(engine::Sequence::create(
        {engine::Spawn::create({zubframes::files("Zub_coin-ani0", 1, 4, 0.1f), rise}), engine::RemoveSelf::create()}));
}

void ZubPlayarea::Reset_Coins_For_Tap(float) {
    Tap_Count = 0;
    Taps_For_Coins = Generate_Int_Value(5, 12);
    Is_Tap_Reset_Pending = false;
}

// --- Pulse of low meters -----------------------------------------------------------------------------

void ZubPlayarea::Apply_Scale_Effect(float) {
    auto pulse = [this](engine::Node* node) {
        if (node && Pulse_Action) node->runAction(Pulse_Action->copy());
    };
    auto pulsing = [](engine::Node* front) { return front && front->numberOfRunningActions() > 0; };

    switch (Pulse_Rule(Meter_Percentage(Meter::Energy), pulsing(Energy_Bar_Front), 15, 15)) {
    case Pulse_Change::Start:
        if (!Energy_Bar_Front) break;
        for (engine::Node* node : {static_cast<engine::Node*>(Energy_Bar_Front), static_cast<engine::Node*>(Energy_Button),
                                   Meter_Node(Meter::Energy), static_cast<engine::Node*>(Lamp_Button)})
            pulse(node);
        break;
    case Pulse_Change::Stop:
        for (engine::Node* node : {static_cast<engine::Node*>(Energy_Bar_Front), static_cast<engine::Node*>(Energy_Button),
                                   Meter_Node(Meter::Energy), static_cast<engine::Node*>(Lamp_Button)})
            stopPulse(node);
        break;
    case Pulse_Change::None: break;
    }

    switch (Pulse_Rule(Meter_Percentage(Meter::Love), pulsing(Love_Bar_Front), 1, 10)) {
    case Pulse_Change::Start:
        if (!Love_Bar_Front) break;
        for (engine::Node* node : {static_cast<engine::Node*>(Love_Bar_Front), static_cast<engine::Node*>(Love_Button),
                                   static_cast<engine::Node*>(Minigame_Open_Button)})
            pulse(node);
        break;
    case Pulse_Change::Stop:
        for (engine::Node* node : {static_cast<engine::Node*>(Love_Bar_Front), static_cast<engine::Node*>(Love_Button),
                                   static_cast<engine::Node*>(Minigame_Open_Button)})
            stopPulse(node);
        break;
    case Pulse_Change::None: break;
    }

    switch (Pulse_Rule(Meter_Percentage(Meter::Food), pulsing(Food_Bar_Front), 1, 10)) {
    case Pulse_Change::Start: {
        if (!Food_Bar_Front) break;
        engine::Node* kitchen = Visible_Food_Item == -1 ? static_cast<engine::Node*>(Kitchen_Food_Button)
                                                        : static_cast<engine::Node*>(Food_Plate_Sprite.get());
        for (engine::Node* node : {static_cast<engine::Node*>(Food_Bar_Front), static_cast<engine::Node*>(Food_Button), kitchen})
            pulse(node);
        break;
    }
    case Pulse_Change::Stop:
        for (engine::Node* node : {static_cast<engine::Node*>(Food_Bar_Front), static_cast<engine::Node*>(Food_Button),
                                   static_cast<engine::Node*>(Kitchen_Food_Button),
                                   static_cast<engine::Node*>(Food_Plate_Sprite.get())})
            stopPulse(node);
        break;
    case Pulse_Change::None: break;
    }
}

// Dirt comes from time away and goes with washing; it does not grow while the player is in the
// home, so the timer has nothing to add.
void ZubPlayarea::Update_Zub_Dust(float) {}

// The pet's save, the meter and coin steps, the coin reward, the tap-reward window, the pulse of
// low meters and the dirt timer. The bars are the meters' truth once they exist; the store holds
// them as ints cut toward zero.
#include "home/MeterSteps.h"
#include "home/ZubFrames.h"
#include "home/ZubPlayarea.h"
#include "home/ZubStore.h"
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
#ifdef ZUB_HAS_METER_BARS
    if (auto* bar = barOf(*this, meter)) {
        bar->setPercentage(percentage);
        return;
    }
#endif
    copyOf(*this, meter) = std::clamp(percentage, 0.0f, 100.0f);
}

void ZubPlayarea::Animate_Meter(Meter meter, float from, float to, float duration) {
#ifdef ZUB_HAS_METER_BARS
    if (auto* bar = barOf(*this, meter)) {
        bar->runAction(engine::ProgressFromTo::create(duration, from, to));
        return;
    }
#endif
    (void)from;
    (void)duration;
    Set_Meter_Percentage(meter, to);
}

engine::Node* ZubPlayarea::Meter_Node(Meter meter) const {
#ifdef ZUB_HAS_METER_BARS
    return barOf(*this, meter);
#else
    (void)meter;
    return nullptr;
#endif
}

bool ZubPlayarea::Is_Meter_Animating(Meter meter) const {
    auto* node = Meter_Node(meter);
    return node && node->numberOfRunningActions() > 0;
}

// --- The save -------------------------------------------------------------------------------------

void ZubPlayarea::Update_Zub_User_Data() {
    Write_Zub_State(Meter_Percentage(Meter::Star), Meter_Percentage(Meter::Love),
                    Meter_Percentage(Meter::Energy), Meter_Percentage(Meter::Food));
}

// The last-played keys take the moment of the save, so the next load measures the time since the
// player last had the home open, not since it was loaded.
void ZubPlayarea::Write_Zub_State(float star, float love, float energy, float food) {
    engine::Ptr<LocalDate> now = LocalDate::createWithCurrentTime();
    writeInt(zubkeys::DayLastPlayed, now->getDay());
    writeInt(zubkeys::MonthLastPlayed, now->getMonth());
    writeInt(zubkeys::YearLastPlayed, now->getYear());
    writeInt(zubkeys::MinLastPlayed, now->getMinutes());
    writeInt(zubkeys::HourLastPlayed, now->getHours());
    writeInt(zubkeys::starProgress(Zub_Number), int(star));
    writeInt(zubkeys::loveProgress(Zub_Number), int(love));
    writeInt(zubkeys::energyProgress(Zub_Number), int(energy));
    writeInt(zubkeys::foodProgress(Zub_Number), int(food));
    if (Dust_Sprite) writeInt(zubkeys::dustOpacity(Zub_Number), Dust_Sprite->opacity());
}

// --- Meter steps ----------------------------------------------------------------------------------

void ZubPlayarea::Update_Zub_Love() {
    float love = Meter_Percentage(Meter::Love);
    if (love >= 100) return;
    Set_Meter_Percentage(Meter::Love, Love_Step(love));
    Love_Value = Meter_Percentage(Meter::Love);
    writeInt(zubkeys::loveProgress(Zub_Number), int(Love_Value));
}

void ZubPlayarea::Update_Zub_Food() {
    float food = Meter_Percentage(Meter::Food);
    if (food <= 0) return;
    Set_Meter_Percentage(Meter::Food, Food_Step(food));
    Food_Value = Meter_Percentage(Meter::Food);
    writeInt(zubkeys::foodProgress(Zub_Number), int(Food_Value));
}

void ZubPlayarea::Update_Zub_Energy() {
    float energy = Meter_Percentage(Meter::Energy);
    if (energy <= 0) return;
    Set_Meter_Percentage(Meter::Energy, Energy_Step(energy));
    Energy_Value = Meter_Percentage(Meter::Energy);
    writeInt(zubkeys::energyProgress(Zub_Number), int(Energy_Value));
}

// --- Coins ----------------------------------------------------------------------------------------

// Mini-games and purchases write the balance; the label follows it.
void ZubPlayarea::Coin_Display(float) {
    Coin_Count = zubstore::store().getInt(zubkeys::Coins);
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

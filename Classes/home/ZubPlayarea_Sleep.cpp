// Sleep: the bedroom lamp darkens the room, closes the pet's eyes, lets it breathe slowly and
// refills the energy bar by half a percent a second; waking (the lamp again, or leaving the
// bedroom any way) opens the eyes and stores the energy reached.
#include "home/ZubFrames.h"
#include "home/ZubPlayarea.h"
#include "home/ZubStore.h"
#include "home/ZubStoreKeys.h"

#include "shell/demoClass.h"

#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Layer.h>
#include <engine/Repeat.h>
#include <engine/ScaleActions.h>
#include <engine/Sequence.h>

namespace {

enum Part { Body = 0, Eyelid_L = 14, Eyelid_R = 15 };
constexpr std::uint8_t kNightOpacity = 127;
constexpr float kEnergyPerSecond = 0.5f;
constexpr float kBreathSeconds = 2;

void play(const char* sound) { engine::Director::get().audio().playEffect(sound); }

} // namespace

void ZubPlayarea::Night_Lamp_Button_Action_Bedroom(engine::Ref*) {
    if (Closet_State != 0 || Decor_Panel_Level != 0) return;
    if (Is_Sleeping) Wake_Up_Zub();
    else Sleep_Zub();
}

void ZubPlayarea::Sleep_Zub() {
    if (Meter_Percentage(Meter::Energy) == 0) Update_Zub_Level();
    play("lamp lights off.ogg");
    if (Night_Overlay) Night_Overlay->setOpacity(kNightOpacity);
    Is_Sleeping = true;
    demoClass::requestInterstitial();
    Reset_All_Expression();

    const float s = Zub_Body_Scale();
    if (auto* body = Zub_Part_Sprites[Body]) {
        // The reset's own settling scale would fight the breathing.
        body->stopAllActions();
        body->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::ScaleTo::create(kBreathSeconds, s + 0.01f, s + 0.02f - 0.1f),
             engine::ScaleTo::create(kBreathSeconds, s, s - 0.1f)})));
    }
    const auto closing = zubframes::numbered("Zub_EyeAnim_", {1, 2, 3, 4, 5});
    for (int lid : {Eyelid_L, Eyelid_R})
        if (auto* part = Zub_Part_Sprites[std::size_t(lid)]) part->runAction(zubframes::frames(closing, 0.1f));
    schedule(&ZubPlayarea::Increse_Energy, 1.0f);
}

// Only the bar fills; the energy is stored when the pet wakes.
void ZubPlayarea::Increse_Energy(float) {
    const float energy = Meter_Percentage(Meter::Energy);
    if (energy + kEnergyPerSecond <= 100) Set_Meter_Percentage(Meter::Energy, energy + kEnergyPerSecond);
}

void ZubPlayarea::Wake_Up_Zub() {
    if (Night_Overlay) Night_Overlay->setOpacity(0);
    play("lamp lights on.ogg");
    Is_Sleeping = false;
    for (int p : {Eyelid_L, Eyelid_R, Body})
        if (auto* part = Zub_Part_Sprites[std::size_t(p)]) part->stopAllActions();
    const float s = Zub_Body_Scale();
    if (auto* body = Zub_Part_Sprites[Body]) body->runAction(engine::ScaleTo::create(1.0f, s, s - 0.1f));
    const auto opening = zubframes::numbered("Zub_EyeAnim_", {5, 4, 3, 2, 1, 0});
    for (int lid : {Eyelid_L, Eyelid_R})
        if (auto* part = Zub_Part_Sprites[std::size_t(lid)]) part->runAction(zubframes::frames(opening, 0.1f));
    unschedule(&ZubPlayarea::Increse_Energy);
    const float energy = Meter_Percentage(Meter::Energy);
    zubstore::writeInt(zubkeys::energyProgress(Zub_Number), int(energy));
    Energy_Value = energy;
}

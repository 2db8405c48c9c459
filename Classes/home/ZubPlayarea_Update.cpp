// The home's frame update: the shadow and the game-room ball kept in step, the eyes on the ball,
// faces from low meters, energy and love read back from the store (how mini-game results reach
// the bars), the low-energy pulse, the pet chooser, the nose accessory, and the second pet's
// birth date on the first frame ever.
#include "home/MeterSteps.h"
#include "home/ZubFrames.h"
#include "home/ZubPlayarea.h"
#include "home/ZubStore.h"
#include "home/ZubStoreChecks.h"
#include "home/ZubStoreKeys.h"

#include "shell/LocalDate.h"

#include <engine/Label.h>
#include <engine/MenuItem.h>

#include <cstdio>

using zubstore::store;

namespace {

enum Part { Body = 0, Ground_Shadow, Eyeball_L = 5, Eyeball_R, Eye_White_L, Eye_White_R, Lips, Nose };
constexpr int kNoseWear = 10;
constexpr int kGameroomView = 2;
constexpr int kWoolBall = 1;
constexpr float kPhysicsStep = 0.05f;
constexpr float kPointsPerMetre = 32;
constexpr float kLowMeter = 10;
constexpr float kLowEnergy = 15;

} // namespace

void ZubPlayarea::update(float) {
    auto& parts = Zub_Part_Sprites;

    if (Is_Shadow_Following && parts[Body] && parts[Ground_Shadow])
        parts[Ground_Shadow]->setPosition(parts[Body]->position() +
                                          engine::Vec2{parts[Ground_Shadow]->boundingBox().size.width / 1.65f, 0});

    if (Physics_World) Physics_World->Step(kPhysicsStep, 10, 10);

    // The ball and its body come with the game room's set-up.
    auto* ball = childByTag(kBallTag);
    if (ball && Ball_Body) {
        ball->setScale(1);
        const b2Vec2 at = Ball_Body->GetPosition();
        ball->setPosition(at.x * kPointsPerMetre, at.y * kPointsPerMetre);
        ball->setRotation(-(Ball_Body->GetAngle() * 57.29578f));
        Follow_Ball_With_Eyes(ball);
    }

    // Before the load the meters are placeholders and give the pet no face.
    if (Is_Pet_State_Loaded) Show_Low_Meter_Faces();
    if (Is_Sick_Shown && (Meter_Percentage(Meter::Love) > kLowMeter || Meter_Percentage(Meter::Food) > kLowMeter ||
                          Meter_Percentage(Meter::Energy) > kLowMeter))
        Reset_All_Expression();

    if (!Is_Meter_Animating(Meter::Energy) && !Is_Sleeping) {
        Energy_Value = float(zubstore::readMeterQuietly(zubkeys::energyProgress(Zub_Number)));
        Set_Meter_Percentage(Meter::Energy, Energy_Value);
    }
    if (!Is_Meter_Animating(Meter::Love))
        Set_Meter_Percentage(Meter::Love, float(zubstore::readMeterQuietly(zubkeys::loveProgress(Zub_Number))));

    // The low-energy pulse: it starts once the energy is 15 or less and stops above.
    if (auto* bar = Meter_Node(Meter::Energy)) {
        switch (Pulse_Rule(Meter_Percentage(Meter::Energy), bar->numberOfRunningActions() > 0, kLowEnergy, kLowEnergy)) {
        case Pulse_Change::Start:
            for (engine::Node* node : {static_cast<engine::Node*>(Energy_Bar_Front), static_cast<engine::Node*>(Energy_Button), bar})
                if (node && Pulse_Action) node->runAction(Pulse_Action->copy());
            break;
        case Pulse_Change::Stop:
            for (engine::Node* node : {static_cast<engine::Node*>(Energy_Bar_Front), static_cast<engine::Node*>(Energy_Button), bar})
                if (node) node->stopAllActions();
            // The lamp pulses with the bar (the 7 s pulse starts it) and must calm down with it.
            if (Lamp_Button) {
                Lamp_Button->stopAllActions();
                Lamp_Button->setScale(1);
            }
            break;
        case Pulse_Change::None: break;
        }
    }

    if (Zub_Chooser_Next) Zub_Chooser_Next->setScale(1, 0.8f);
    if (Zub_Chooser_Prev) Zub_Chooser_Prev->setScale(1, 0.8f);
    if (Zub_Chooser_Preview) Zub_Chooser_Preview->setScale(0.5f);

    if (auto* noseWear = Worn_Item_Sprites[kNoseWear]; noseWear && parts[Nose])
        noseWear->setPosition(parts[Nose]->position() + engine::Vec2{2, -20});

    if (!store().getBool(zubkeys::NewZubIdSaved)) Save_Second_Zub_Birth_Date();
}

// Only while the wool ball is in play in the game room; above the top edge the eyes look up.
void ZubPlayarea::Follow_Ball_With_Eyes(engine::Node* ball) {
    if (!Is_Ball_Game_On || Gameroom_Activity != kWoolBall || !ball->isVisible() || Current_View != kGameroomView) return;
    engine::Vec2 target = ball->position();
    if (target.y == 1024) return;
    if (target.y > 1024) target.y = 1124;
    struct Row {
        int part, rest;
        engine::Vec2 centre;
        float factor;
    };
    static constexpr Row kRows[] = {
        {Eyeball_L, 5, {384, 412}, 0.025f}, {Eyeball_R, 6, {384, 412}, 0.025f}, {14, 12, {384, 362}, 0.015f},
        {15, 13, {384, 362}, 0.015f},       {Eye_White_L, 7, {384, 362}, 0.015f}, {Eye_White_R, 8, {384, 362}, 0.015f},
        {Nose, 10, {384, 362}, 0.015f},      {Lips, 9, {384, 362}, 0.015f},
    };
    for (const Row& row : kRows)
        if (auto* part = Zub_Part_Sprites[std::size_t(row.part)])
            part->setPosition(Zub_Part_Rest_Positions[std::size_t(row.rest)] + (target - row.centre) * row.factor);
}

void ZubPlayarea::Show_Low_Meter_Faces() {
    auto* lips = Zub_Part_Sprites[Lips];
    const bool lipsIdle = lips && lips->numberOfRunningActions() == 0;
    if (Meter_Percentage(Meter::Love) < kLowMeter) {
        if (Meter_Percentage(Meter::Food) < kLowMeter && Meter_Percentage(Meter::Energy) < kLowMeter && Idle_Animation_On)
            ThermoMeterExpression();
        else if (lipsIdle)
            zubframes::show(lips, "Zub_lips_sad_3.png");
    } else if (Meter_Percentage(Meter::Food) < kLowMeter && lipsIdle) {
        Hungry_Expression();
        zubframes::show(lips, "Zub_lips_sad_2.png");
    }
}

void ZubPlayarea::Save_Second_Zub_Birth_Date() {
    char date[40];
    std::snprintf(date, sizeof date, "%d-%d-%d", Current_Date->getDay(), Current_Date->getMonth() + 1,
                  Current_Date->getYear());
    zubstore::writeString(zubkeys::birthDate(2), date);
    zubstore::writeBool(zubkeys::NewZubIdSaved, true);
    // The first pet's date, read at the start, stays as it is.
    if (Birth_Date_Label && Zub_Number == 2) Birth_Date_Label->setString(date);
}

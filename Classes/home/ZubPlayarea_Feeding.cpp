// Feeding in the kitchen: the food dropped from the finger either goes into the pet's open mouth
// (the bars rise by the food's gains, one unit leaves the cart and the plate moves on) or back to
// the plate. A pet whose food bar is at 60 or below refuses half of the drops.
#include "home/FoodCatalogue.h"
#include "home/ZubLabels.h"
#include "home/ZubPlayarea.h"
#include "home/ZubStore.h"
#include "home/ZubStoreKeys.h"

#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Menu.h>
#include <engine/ParticleSystem.h>

#include <algorithm>
#include <string>

namespace {

constexpr int kPlateZ = 2;
constexpr float kRefusesAtOrBelow = 60;
constexpr int kDrinks = 2;

} // namespace

engine::Rect ZubPlayarea::Mouth_Area() const {
    auto* body = Zub_Part_Sprites[0];
    auto* face = Zub_Part_Sprites[11];
    if (!body || !face) return {};
    const auto size = face->boundingBox().size;
    return {body->position().x, body->position().y, size.width, size.height};
}

void ZubPlayarea::Food_Drop() {
    const engine::Rect mouth = Mouth_Area();
    Food_Drag_State = 0;
    if (Food_Plate_Sprite && Kitchen_View) {
        engine::Ptr<engine::Sprite> keep(Food_Plate_Sprite);
        Food_Plate_Sprite->removeFromParent(true);
        Kitchen_View->addChild(Food_Plate_Sprite.get(), kPlateZ);
        Food_Plate_Sprite->setPosition(Food_Plate_Home);
    }

    // The draw is made on every drop of a pet that is not well fed, wherever the food lands.
    const bool refused = Meter_Percentage(Meter::Food) <= kRefusesAtOrBelow && Generate_Int_Value(0, 1) == 1;
    const bool eats = mouth.containsPoint(Touch_Point) && Get_Food_Cart_Item_Count() != 0 && !refused &&
                      Visible_Food_Item >= 0 && Visible_Food_Item < kFoodCount;

    if (!eats) {
        if (Is_Mouth_Open) {
            Is_Mouth_Open = false;
            Lip_Out_Expression();
            // The refusal's own 1.5 s reset is pending already and keeps its delay.
            Request_Expression_Reset(1.0f);
        } else {
            // The pick-up paused the idle animations; a food that just goes back gives them back.
            Idle_Animation_On = true;
        }
        return;
    }

    auto& audio = engine::Director::get().audio();
    audio.stopAllEffects();
    audio.playEffect(Get_Food_Type(Visible_Food_Item) == kDrinks ? "Drink.ogg" : "Food bite.ogg");
    Eating_Expression();
    if (Eat_Particles) Eat_Particles->reset();
    Do_Food_Progress();

    const int g = Visible_Food_Item;
    int& units = Food_Cart[std::size_t(g)];
    units = std::max(units - 1, 0);
    zubstore::writeInt(zubkeys::foodCart(Zub_Number, g), units);
    if (Food_Plate_Label) Food_Plate_Label->setString(Food_Plate_Text(g));
    if (units == 0) Next_Button_Action_Kitchen(nullptr);

    const int kinds = Get_Food_Cart_Item_Count();
    if (kinds == 0) {
        zublabels::setShown(Food_Plate_Sprite.get(), false);
        zublabels::setShown(Food_Empty_Sprite, true);
        zublabels::setShown(Food_Next_Menu, false);
        zublabels::setShown(Food_Prev_Menu, false);
        if (Food_Plate_Label) Food_Plate_Label->setString(" ");
        Visible_Food_Item = -1;
    } else if (kinds == 1) {
        Show_Food_On_Plate(Visible_Food_Item);
        zublabels::setShown(Food_Next_Menu, false);
        zublabels::setShown(Food_Prev_Menu, false);
    }
}

void ZubPlayarea::Do_Food_Progress() {
    const int g = Visible_Food_Item;
    if (g < 0 || g >= kFoodCount) return;
    Food_Page page = Food_Page_Of(Get_Food_Type(g));
    const auto i = std::size_t(Get_Food_Index(g));
    const int foodGain = Food_Label_Number(page.Food_Gain_TTF[i], page.Food_Gain_BMF[i]);
    const int loveGain = Food_Label_Number(page.Love_Gain_TTF[i], page.Love_Gain_BMF[i]);

    const float fed = Meter_Percentage(Meter::Food) + float(foodGain);
    const float loved = Meter_Percentage(Meter::Love) + float(loveGain);
    Set_Meter_Percentage(Meter::Food, std::min(fed, 100.0f));
    Set_Meter_Percentage(Meter::Love, std::min(loved, 100.0f));
    Food_Value = Meter_Percentage(Meter::Food);
    Love_Value = Meter_Percentage(Meter::Love);

    zubstore::writeInt(zubkeys::loveProgress(Zub_Number), int(Meter_Percentage(Meter::Love)));
    zubstore::writeInt(zubkeys::foodProgress(Zub_Number), int(Meter_Percentage(Meter::Food)));
    zubstore::writeInt(zubkeys::energyProgress(Zub_Number), int(Meter_Percentage(Meter::Energy)));
}

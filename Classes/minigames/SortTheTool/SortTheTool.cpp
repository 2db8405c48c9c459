/*
 * Runs a sorting game on a ring of six food sprites that are reused, never replaced. Front_Index
 * names the food that can be swiped: a touch beginning on it arms a swipe, onTouchesMoved judges
 * the movement, and a correct one starts a flight that moveSprite completes by scoring, shifting
 * the column and giving the sorted food a new kind. Is_Swipe_Armed and Is_Food_In_Flight keep one
 * food from being sorted twice. Meanwhile a chain of one-shot timers brings in the baskets, and
 * Timer ends the game when the countdown runs out.
 */
#include "minigames/SortTheTool/SortTheTool.h"

#include "home/ZubNodes.h"
#include "minigames/common/MiniGameRegistry.h"
#include "minigames/common/MiniGameRules.h"
#include "shell/QUVSound.h"

#include <engine/Director.h>
#include <engine/FadeActions.h>
#include <engine/Label.h>
#include <engine/Log.h>
#include <engine/MoveActions.h>
#include <engine/Repeat.h>
#include <engine/ScaleActions.h>
#include <engine/Sequence.h>
#include <engine/Spawn.h>

namespace {

// List entry 8, while settings() gives game number 9.
const MiniGameRegistration kRegistration{8, &SortTheTool::scene};

// A point far off the canvas, where baskets and the wrong mark wait until they are needed.
constexpr engine::Vec2 kParked{100000, 100000};
constexpr int kI5Height = 0;   // the taller-screen offset, none on this canvas

MiniGameSettings settings() {
    MiniGameSettings s;
    s.Game_Number = 9;
    s.Screen_Name = "SortTheTool";
    s.Countdown_Seconds = 60;
    s.Coins_Divisor = 3;
    s.Play_Button_Position = {384, 302};
    s.Red_Time_From = 9;
    return s;
}

const char* foodPicture(int kind) {
    static const char* kFoods[] = {"Zub_Cheez_Sort.png", "Zub_Grapes.png", "Zub_WaterMelon.png", "Zub_Sandwich.png"};
    // Kinds count from 1. The mask keeps the index inside the table for any number: kind 4 gives
    // 3, and kind 5 wraps to 0.
    return kFoods[(kind - 1) & 3];
}

// The number in a picture's name is not the kind: kind 1 uses basket 4 and kind 4 uses basket 1.
const char* basketPicture(int kind) {
    static const char* kBaskets[] = {"Zub_Basket_4_Front.png", "Zub_Basket_2_Front.png", "Zub_Basket_3_Front.png",
                                     "Zub_Basket_1_Front.png"};
    return kBaskets[(kind - 1) & 3];
}

} // namespace

SortTheTool::SortTheTool() : MiniGameFrame(settings()) {}

bool SortTheTool::init() {
    if (!MiniGameFrame::init()) return false;
    // The overlay lies above everything of this game, the score card (z 500) excepted.
    if (Tutorial_Overlay) reorderChild(Tutorial_Overlay, 100);
    if (Play_Button) reorderChild(Play_Button, 101);
    engine::log("i5 : %d", kI5Height);
    return true;
}

void SortTheTool::Setup_Scene() {
    Empty_Texture_Cache();
    // Matches the two baskets that randomBox puts out; addBox3 and addBox4 raise it.
    Active_Kinds = 2;
    engine::log("Portrait");

    auto* background = zubnodes::image("Zub_Backgraound_sorting.png");
    background->setPosition(384, 512);
    addChild(background, 0);

    // The 60 here, in the label below and in settings() must agree.
    Time_Left = 60;
    Create_Top_Panel({379, 950}, {0.5f, 0.5f}, 20);
    const auto panel = Top_Panel->contentSize();
    Time_Button = zubnodes::image("Zub_Time_Button.png");
    Time_Button->setPosition(panel.width / 6.3f, panel.height / 2.3f);
    Top_Panel->addChild(Time_Button, 20);
    Time_Label = engine::LabelTTF::create(minigame::Get_Timer_String(60), "Cheeseburger.ttf", 40);
    // The label is a child of the button, so this is in the button's own space, although the
    // height is a share of the panel's.
    Time_Label->setPosition(Time_Button->contentSize().width / 1.5f, panel.height / 3.5f);
    Time_Button->addChild(Time_Label, 20);
    Score_Button = zubnodes::image("Zub_score_Button.png");
    Score_Button->setPosition(638, 945);
    addChild(Score_Button, 20);
    Score_Label = engine::LabelTTF::create("0", "Cheeseburger.ttf", 55);
    Score_Label->setPosition(640, 934);
    addChild(Score_Label, 20);
    Create_Pause_And_Leave(51);
    if (Pause_Menu) Top_Panel->reorderChild(Pause_Menu, 51);
}

void SortTheTool::onTouchesBegan(const engine::TouchSet& touches) {
    // Recorded before the base handler runs, since that call may start the game.
    // Game_Touches_Began then ignores this touch, so the tap that starts play cannot also arm a
    // swipe.
    Is_Start_Touch_ = !Is_Game_Started;
    MiniGameFrame::onTouchesBegan(touches);
}

void SortTheTool::Start_Game() {
    QUVSound::playEffect("physical_Tap.ogg");
    for (int kind = 1; kind <= sortthetool::kKinds; ++kind) {
        auto* basket = zubnodes::image(basketPicture(kind));
        basket->setPosition(kParked);
        auto* back = zubnodes::image("Zub_Basket_Back.png");
        const auto size = basket->contentSize();
        back->setPosition(size.width / 2, size.height / 2);
        basket->addChild(back);
        addChild(basket, kind == 2 ? 1 : 2);
        Basket_Sprites[kind - 1] = basket;
    }
    for (int k = 0; k < sortthetool::kColumnSize; ++k) {
        auto* food = engine::Sprite::create();
        // Item k starts in slot k, which makes item 5 the first front food and fits the
        // Front_Index of 5 set below.
        food->setPosition(sortthetool::Column_Point(k));
        addChild(food, 3);
        Item_Sprites[k] = food;
    }
    Wrong_Mark = zubnodes::image("x.png");
    Wrong_Mark->setPosition(kParked);
    addChild(Wrong_Mark, 7);
    Front_Index = 5;

    Target_Glow = zubnodes::image("Zub_target.png");
    Target_Glow->setPosition(380.055725f, 252.433945f);
    addChild(Target_Glow, 2);
    Target_Glow->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(0.5f, 1.05f), engine::ScaleTo::create(0.5f, 1)})));

    // The foods have no picture or kind until randomBox runs from this timer.
    scheduleOnce(&SortTheTool::randomBox, 0);
    MiniGameFrame::Start_Game();
}

void SortTheTool::Give_Kind(engine::Sprite* food, int kind) {
    food->setImage(foodPicture(kind));
    // The tag carries the kind for onTouchesMoved to read back, so picture and tag must change
    // together.
    food->setTag(kind);
}

void SortTheTool::Place_Basket(int place) {
    // The qualified name is the function that looks up a row; its argument is the member holding
    // the row's number. If the row gives kind 3 for a place, Basket_Sprites[2] moves there.
    const int kind = sortthetool::Arrangement(Arrangement).Basket_At_Place[place];
    Basket_Sprites[kind - 1]->setPosition(sortthetool::Basket_Point(place));
}

void SortTheTool::randomBox(float) {
    // The arrangement must be drawn first, because the foods, the baskets and later changeImage
    // all read its row.
    Arrangement = sortthetool::Draw_Arrangement(engine::Director::get().random());
    const auto& row = sortthetool::Arrangement(Arrangement);
    for (int k = 0; k < sortthetool::kColumnSize; ++k) Give_Kind(Item_Sprites[k], row.Initial_Column[k]);
    Place_Basket(0);
    Place_Basket(1);
    scheduleOnce(&SortTheTool::addBox3, 10);
}

void SortTheTool::addBox3(float) {
    // The kind count and the basket change in one call, so new foods are drawn from three kinds
    // from the moment the third basket is out. The fourth follows 5 s later, 15 s after randomBox.
    Active_Kinds = 3;
    Place_Basket(2);
    scheduleOnce(&SortTheTool::addBox4, 5);
}

void SortTheTool::addBox4(float) {
    Active_Kinds = 4;
    Place_Basket(3);
}

void SortTheTool::Game_Touches_Began(const engine::TouchSet&) {
    // Item_Sprites[0] is null until Start_Game has made the foods, and Front_Food would then
    // return null too.
    if (!Is_Game_Started || Is_Start_Touch_ || !Item_Sprites[0] || Is_Food_In_Flight) return;
    if (!Front_Food()->boundingBox().containsPoint(Touch_Point)) return;
    Swipe_Start = Touch_Point;
    Is_Swipe_Armed = true;
}

void SortTheTool::onTouchesMoved(const engine::TouchSet& touches) {
    Read_Touch(touches);
    engine::log("%f,%f", Touch_Point.x, Touch_Point.y);
    if (!Is_Game_Started || Is_Game_Over || !Is_Swipe_Armed || Is_Food_In_Flight || !Item_Sprites[0]) return;
    auto* food = Front_Food();
    // The finger must still be over the food, so a swipe has to be judged before it leaves the
    // picture.
    if (!food->boundingBox().containsPoint(Touch_Point)) return;
    const int kind = food->tag();
    // Guards the basket index below against a food whose tag is not yet a kind.
    if (kind < 1 || kind > sortthetool::kKinds) return;
    const engine::Vec2 basket = Basket_Sprites[kind - 1]->position();
    // Only sideways movement is judged: from a start at x 380 to 350 the distance is -30, whatever
    // the finger did vertically.
    switch (sortthetool::Judge_Swipe(Touch_Point.x - Swipe_Start.x, basket.x)) {
    case sortthetool::Swipe::Correct:
        food->runAction(engine::Spawn::create({engine::MoveTo::create(0.3f, sortthetool::Landing_Point(kind, basket)),
                                               engine::ScaleTo::create(0.3f, 0)}));
        Is_Swipe_Armed = false;
        Is_Food_In_Flight = true;
        // The delay equals the flight time, so the sort completes as the food lands.
        scheduleOnce(&SortTheTool::moveSprite, 0.3f);
        break;
    case sortthetool::Swipe::Wrong:
        // The swipe stays armed after a wrong move, so the same touch can still turn round and be
        // judged correct.
        Wrong_Mark->setPosition(food->position());
        scheduleOnce(&SortTheTool::fadeOut, 0.2f);
        break;
    case sortthetool::Swipe::None:
        break;
    }
}

// A swipe lives as long as the touch that began on the food: a later touch that begins elsewhere
// must not find it armed.
void SortTheTool::onTouchesEnded(const engine::TouchSet& touches) {
    Read_Touch(touches);
    Is_Swipe_Armed = false;
}

void SortTheTool::onTouchesCancelled(const engine::TouchSet&) { Is_Swipe_Armed = false; }

void SortTheTool::moveSprite(float) {
    QUVSound::playEffect("perfect box.ogg");
    QUVSound::playEffect("putting on left side boxes.ogg");
    ++Game_Score;
    if (Score_Label) Score_Label->setString(std::to_string(Game_Score));
    // With f = 5, item 5 goes to slot 0, item 4 comes down to slot 5 and item 0 to slot 1; the
    // next front is then item 4.
    const int f = Front_Index;
    // The sorted food goes back to the top of the ring, whatever is left of its flight.
    for (int item = 0; item < sortthetool::kColumnSize; ++item) {
        auto* food = Item_Sprites[item];
        food->stopAllActions();
        const auto slot = sortthetool::Column_Point(sortthetool::Slot_After_Sort(item, f));
        if (item == f) {
            // The flight shrank the food to nothing, so its scale is restored. It jumps straight
            // to the top while the others glide down.
            food->setScale(1);
            food->setPosition(slot);
        } else {
            food->runAction(engine::MoveTo::create(0.1f, slot));
        }
    }
    // Must run before Front_Index moves on, because changeImage gives the new kind to the item at
    // Front_Index, here still the sorted one.
    changeImage();
    Front_Index = sortthetool::Next_Front(f);
    Is_Food_In_Flight = false;
}

void SortTheTool::changeImage() {
    const auto& row = sortthetool::Arrangement(Arrangement);
    Give_Kind(Item_Sprites[Front_Index], sortthetool::Draw_Kind(engine::Director::get().random(), row, Active_Kinds));
}

void SortTheTool::fadeOut(float) {
    QUVSound::playEffect("swipe wrong.ogg");
    QUVSound::playEffect("putting on right side boxes.ogg");
    Wrong_Mark->stopAllActions();
    // An earlier fade leaves the mark transparent, so without this a second wrong swipe would show
    // nothing.
    Wrong_Mark->setOpacity(255);
    Wrong_Mark->runAction(engine::FadeOut::create(0.2f));
}

void SortTheTool::Timer(float) {
    if (Tick_Countdown()) return;
    // Drops the pending one-shot timers too: a food still in flight is not scored, and no further
    // basket arrives behind the score card.
    unscheduleAllSelectors();
    stopAllActions();
    Create_Level_Complete();
    if (Score_Card_Layer) reorderChild(Score_Card_Layer, 500);
    setTouchEnabled(false);
    Is_Game_Over = true;
}

// The home's touch dispatcher: one handler per phase walks a fixed list of guarded steps, and every
// step whose guard holds runs, in order. The steps that belong to no other concern are here: the
// pee and poo taps, the daily gift, the pick-up of potion and food, list scrolling, the food menu's
// categories and the switch to the other pet; the rest hand over to the concern that owns them.
#include "home/CoinRules.h"
#include "home/SwellingLayer.h"
#include "home/ZubFrames.h"
#include "home/ZubNodes.h"
#include "home/ZubPlayarea.h"
#include "home/ZubStore.h"
#include "home/ZubStoreKeys.h"

#include <engine/ActionEase.h>
#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Menu.h>
#include <engine/MoveActions.h>
#include <engine/Sequence.h>
#include <engine/Spawn.h>
#include <engine/Store.h>

#include <string>

namespace {

constexpr int kPotionDragZ = 4;
constexpr int kFoodDragZ = 8;
constexpr float kMenuScreenY = 800;

engine::Audio& audio() { return engine::Director::get().audio(); }

// The box is in the space of the node's parent, so the point must be in that space too. A null
// node is never hit, but a hidden one can be: callers that care test isVisible themselves.
bool hit(const engine::Node* node, engine::Vec2 point) { return node && node->boundingBox().containsPoint(point); }

} // namespace

// Only the first touch counts, and the set must not be empty: each handler returns on an empty one
// before calling this.
void ZubPlayarea::Read_Touch(const engine::TouchSet& touches) {
    Touch_Point = convertToNodeSpace(touches.front()->location());
}

engine::Rect ZubPlayarea::Zub_Box() const {
    return Zub_Part_Sprites[0] ? Zub_Part_Sprites[0]->boundingBox() : engine::Rect{};
}

// --- Touch began ---------------------------------------------------------------------------------

void ZubPlayarea::onTouchesBegan(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    Read_Touch(touches);
    Touch_Start_Point = Touch_Point;
    // The lists and decoration pages move Touch_Start_Point along as they scroll; the closet pages
    // move this one instead, so neither kind of scrolling uses up the other's distance.
    Drag_Anchor_Point = Touch_Point;
    const engine::Vec2 at = Touch_Point;

    // Overlapping marks: one touch pays for the pee only.
    if (!Pay_For_Mess(Pee_Sprite, 20)) Pay_For_Mess(Poo_Sprite, 30);

    // With fewer than two nodes both tag pointers stay null, and tagTapped, which does not check
    // them, must not be called.
    const bool hasTags = Unlock_Panel_Nodes.size() >= 2;
    auto* unlockTag = hasTags ? Unlock_Panel_Nodes[0] : nullptr;
    auto* buyTag = hasTags ? Unlock_Panel_Nodes[1] : nullptr;
    // The closet and the decoration panel share the two tags and differ only in the handlers
    // passed in. The buy tag answers only while the unlock tag is hidden, so one call runs at most
    // one handler.
    auto tagTapped = [&](auto unlock, auto buy) {
        if (unlockTag->isVisible() && hit(unlockTag, at)) {
            audio().playEffect("borrowing any material.ogg");
            (this->*unlock)();
        } else if (hit(buyTag, at) && buyTag->isVisible() && !unlockTag->isVisible()) {
            audio().playEffect("borrowing any material.ogg");
            (this->*buy)();
        }
    };
    if (hasTags && Closet_State != 0) tagTapped(&ZubPlayarea::Closet_Unlock_Tap, &ZubPlayarea::Closet_Buy_Tap);
    if (hasTags && Decor_Panel_Level != 0 && Decor_Category >= 1 && Decor_Category <= 5)
        tagTapped(&ZubPlayarea::Decor_Unlock_Tap, &ZubPlayarea::Decor_Buy_Tap);

    if (Current_View == 5 && Is_Room_Touch_On && Bathroom_View) {
        // At this stage the button's box is measured in the bathroom view, so the point goes there
        // by way of world space; the shower and potion tests below use the home's own point.
        if (Soap_State == 0 && hit(Soap_Shower_Button, Bathroom_View->convertToNodeSpace(convertToWorldSpace(at))))
            Soap_Pick_Up();
        if (Shower_State == 1 && hit(Soap_Shower_Button, at)) Shower_Pick_Up();
        if (Visible_Potion != -1 && hit(Potion_Sprite, at)) Pick_Up_Potion();
    }

    // A hidden plate holds no food, so there is nothing to pick up; nor is there under a panel.
    if (Current_View == 4 && Food_Plate_Sprite && Visible_Food_Item != -1 && hit(Food_Plate_Sprite.get(), at) &&
        Food_Drag_State == 0 && Decor_Panel_Level == 0 && Is_Room_Touch_On)
        Pick_Up_Food();

    // Everything below belongs to view 2; a step for another view must go above this line.
    if (Current_View != 2) return;
    const int activity = Gameroom_Activity;
    if (Is_Room_Touch_On && hit(Gameroom_Picture, at) && activity >= 1 && activity <= 3 &&
        Gameroom_Unlocked[std::size_t(activity - 1)]) {
        audio().playEffect("menu box button.ogg");
        Gameroom_Start_Activity(activity);
    }
    auto* ball = childByTag(kBallTag);
    // The ball need not be hit exactly: its position must lie in a 100 by 100 square round the
    // finger. A touch at (300, 400) reaches a ball from 250 to 350 across and 350 to 450 up.
    if (ball && ball->positionY() < engine::Director::get().winSize().height && activity == 1 && ball->isVisible() &&
        Is_Ball_Game_On && engine::Rect{at.x - 50, at.y - 50, 100, 100}.containsPoint(ball->position())) {
        auto* body = Zub_Part_Sprites[0];
        auto* shadow = Zub_Part_Sprites[1];
        const bool still = body && shadow && body->numberOfRunningActions() == 0 &&
                           shadow->numberOfRunningActions() == 0;
        Gameroom_Kick_Ball(Zub_Box().containsPoint(at) && still);
    }
    if (hit(Gameroom_Picture, at) && activity == 2 && Rope_Sprite && Rope_Sprite->numberOfRunningActions() == 0 &&
        Is_Rope_Game_On)
        scheduleOnce(&ZubPlayarea::restartRope, 2.0f);
    // No place is tested here: in the rope game a touch anywhere makes the pet jump, provided the
    // idle animation is on.
    if (Idle_Animation_On && activity == 2 && Is_Rope_Game_On) Gameroom_Rope_Jump();
    if (Zub_Box().containsPoint(at) && hit(Trampoline_Sprite, at) && activity == 3 && Is_Jump_Game_On)
        Gameroom_Trampoline_Jump();
}

// Returns true only when this touch paid. The mess is hidden as it pays, so a second touch fails
// the visibility test. With both marks under the finger, the first touch earns 20 and the next can
// earn 30.
bool ZubPlayarea::Pay_For_Mess(engine::Sprite* mess, int reward) {
    if (!mess || !mess->isVisible() || !hit(mess, Touch_Point)) return false;
    mess->stopAllActions();
    mess->setVisible(false);
    audio().playEffect("borrowing any material.ogg");
    Show_Coin_Reward(mess->position());
    Coin_Count = coins::Earned(Coin_Count, reward);
    if (Coin_Label) Coin_Label->setString(std::to_string(Coin_Count));
    zubstore::writeInt(zubkeys::Coins, Coin_Count);
    return true;
}

// Drawn over the pet while it follows the finger.
void ZubPlayarea::Pick_Up_Potion() {
    Potion_Drag_State = 1;
    zubnodes::reparent(Potion_Sprite, this, kPotionDragZ);
}

void ZubPlayarea::Pick_Up_Food() {
    Food_Drag_State = 1;
    zubnodes::reparent(Food_Plate_Sprite.get(), this, kFoodDragZ);
    // Set after the change of parent, since a position counts in the parent's space; the plate is
    // under the finger before the first move.
    Food_Plate_Sprite->setPosition(Touch_Point);
    Idle_Animation_On = false;
}

// --- Touch moved ---------------------------------------------------------------------------------

void ZubPlayarea::onTouchesMoved(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    Read_Touch(touches);
    const engine::Vec2 at = Touch_Point;
    const engine::Rect pet = Zub_Box();

    const bool playing = Is_Ball_Game_On || Is_Rope_Game_On || Is_Jump_Game_On;
    // A stroke needs the finger on the pet both now and at the start point. Once the idle
    // animation is off, the second branch ends a hold when the finger leaves the pet; otherwise
    // the release ends it.
    if (pet.containsPoint(at) && pet.containsPoint(Touch_Start_Point) && Is_Room_Touch_On && Idle_Animation_On &&
        Food_Drag_State != 1 && !playing && !Is_Sleeping)
        Tap_And_Hold_Expression();
    else if (!Idle_Animation_On && !pet.containsPoint(at) && Is_Tap_Hold_On)
        Reset_All_Expression();

    // The soap follows the finger in state 1 but the shower in state 2: in its state 1
    // onTouchesBegan still waits for it to be picked up.
    if (Soap_State == 1) Soap_Rub();
    if (Shower_State == 2) Shower_Rub();
    if (Potion_Drag_State == 1 && Potion_Sprite) Potion_Sprite->setPosition(at);

    // A list that scrolls here sets Touch_Start_Point to the finger, so Scroll_Decor_Pages further
    // down finds a distance of 0 and moves nothing.
    Scroll_Vertical_Lists();

    if (Food_Drag_State == 1 && Food_Plate_Sprite) {
        Food_Plate_Sprite->setPosition(at);
        const engine::Rect mouth = Mouth_Area();
        if (mouth.containsPoint(at) && !Is_Mouth_Open)
            Mouth_Open_Expression();
        else if (!mouth.containsPoint(at) && Is_Mouth_Open)
            Mouth_Close_Expression();
    }

    Scroll_Decor_Pages();
    if (Scroll_Closet_Pages()) return;
    StartRotateExpression();
}

namespace {
// Panels are parked below the screen, so only the top edge is tested; a hidden node can still
// pass.
bool onScreen(const engine::Node* node) { return node && node->boundingBox().maxY() > 0; }
} // namespace

// The first panel that is on screen and not being animated takes the move, even at its limit; the
// rest are not looked at.
void ZubPlayarea::Scroll_Vertical_Lists() {
    struct List {
        engine::Node* panel;
        float lower, upper;
        engine::Node* back;
        engine::Node* close;
    };
    const List lists[] = {
        {Sweets_Panel, -10, 2200, Sweets_Back_Menu, Sweets_Close_Menu},
        {Fruits_Panel, -10, 760, Fruits_Back_Menu, Fruits_Close_Menu},
        {Drinks_Panel, -10, 950, Drinks_Back_Menu, Drinks_Close_Menu},
        {Veggies_Panel, -10, 800, Veggies_Back_Menu, Veggies_Close_Menu},
        {Meals_Panel, -10, 960, Meals_Back_Menu, Meals_Close_Menu},
        {Potion_Panel, -10, 1200, nullptr, Potion_Close_Menu},
        {Minigame_Panel, -30, 1200, nullptr, Minigame_Close_Menu},
    };
    for (const List& list : lists) {
        if (!onScreen(list.panel) || list.panel->numberOfRunningActions() > 0) continue;
        const float y = list.panel->positionY() + (Touch_Point.y - Touch_Start_Point.y);
        // Fruits at 750 dragged up by 5 gives 755, under 760, and moves. A further 10 gives 765
        // and is refused; the start point then stays too, so the list moves again only once the
        // finger is back within range.
        if (y > list.lower && y < list.upper) {
            list.panel->setPositionY(y);
            Touch_Start_Point = Touch_Point;
        }
        // The buttons stay at one screen height however far the list has gone.
        for (auto* menu : {list.back, list.close})
            if (menu) menu->setPositionY(kMenuScreenY - list.panel->positionY());
        return;
    }
}

// Moves one page sideways: the first one shown, in the order category, item, colour. A shown page
// ends the search even if it cannot scroll.
void ZubPlayarea::Scroll_Decor_Pages() {
    // Outside categories 1 to 5 this 0 is never used as a limit, because knownCategory then stops
    // both the item and the colour page from scrolling.
    float itemLimit = 0;
    bool knownCategory = true;
    switch (Decor_Category) {
    case 1: itemLimit = -2070; break;
    case 2: itemLimit = -2060; break;
    case 3: itemLimit = -3100; break;
    case 4: itemLimit = -2070; break;
    case 5: itemLimit = -1840; break;
    default: knownCategory = false;
    }
    const bool wideColours = Decor_Category == 2 || Decor_Category == 3 || Decor_Category == 5;
    struct Page {
        engine::Node* page;
        bool scrolls;
        float left;
    };
    const Page pages[] = {
        {Decor_Category_Page, true, -780},
        {Decor_Item_Page, knownCategory, itemLimit},
        {Decor_Color_Page, knownCategory, wideColours ? -3300.0f : -2050.0f},
    };
    for (const Page& page : pages) {
        if (!onScreen(page.page) || !page.page->isVisible()) continue;
        const float x = page.page->positionX() + (Touch_Point.x - Touch_Start_Point.x);
        if (page.scrolls && x > page.left && x < 20) {
            page.page->setPositionX(x);
            Touch_Start_Point = Touch_Point;
        }
        return;
    }
}

// Returns true when a shown page claimed the move, even at its limit, so the caller does not go on
// to StartRotateExpression. Only a finger below y 290 scrolls the closet.
bool ZubPlayarea::Scroll_Closet_Pages() {
    if (Touch_Point.y >= 290) return false;
    struct Page {
        engine::Node* page;
        float left;
    };
    const Page pages[] = {
        {Closet_Category_Page, -3830},
        {Closet_Item_Page, Closet_Item_Scroll_Min_X},
        {Closet_Color_Page, Closet_Color_Scroll_Min_X},
    };
    for (const Page& page : pages) {
        if (!onScreen(page.page) || !page.page->isVisible()) continue;
        const float x = page.page->positionX() + (Touch_Point.x - Drag_Anchor_Point.x);
        if (x > page.left && x < 30) {
            page.page->setPositionX(x);
            Drag_Anchor_Point = Touch_Point;
        }
        return true;
    }
    return false;
}

// --- Touch ended ---------------------------------------------------------------------------------

void ZubPlayarea::onTouchesEnded(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    Read_Touch(touches);
    const engine::Vec2 at = Touch_Point;

    StopRotateExpression();

    // Press and release must both be on the box, so a finger that slides onto it does not open it.
    if (Daily_Gift_Sprite && hit(Daily_Gift_Sprite, at) && hit(Daily_Gift_Sprite, Touch_Start_Point)) Open_Daily_Gift();

    const engine::Rect pet = Zub_Box();
    // Tested before Food_Drop below, so letting go of food over the pet is not also taken as a tap
    // on it.
    if (pet.containsPoint(at) && pet.containsPoint(Touch_Start_Point) && Is_Room_Touch_On && !Is_Jump_Game_On &&
        !Is_Sleeping && Food_Drag_State == 0)
        Random_Expression();

    Open_Food_Page_From_Menu();

    if (Food_Drag_State == 1) Food_Drop();
    if (Soap_State == 1) Soap_Put_Back();
    if (Shower_State == 2) Shower_Put_Back();
    if (Potion_Drag_State == 1) Potion_Drop();

    if (hit(Zub_Chooser_Preview, at) && Current_View == 1 && Is_Room_Touch_On && Lab_Shown_Zub != Zub_Number)
        Switch_Zub();

    if (Is_Tap_Hold_On) Reset_All_Expression();
}

void ZubPlayarea::Open_Daily_Gift() {
    // Opening pays the gift and takes the room away until the popup's buttons give it back:
    // without the popup there would be nothing to close, so the box waits untouched.
    if (!Gift_Panel) return;
    audio().playEffect("setting button.ogg");
    // Moved away, not removed: the pointer stays valid and a second tap at the old place finds
    // nothing.
    Daily_Gift_Sprite->setPosition(Offscreen_Point);

    auto* opening = zubnodes::image("Zub_Gift_Open_ani03.png");
    const auto size = engine::Director::get().winSize();
    opening->setPosition(size.width / 2, size.height / 2);
    addChild(opening, (Zub_Part_Sprites[0] ? Zub_Part_Sprites[0]->zOrder() : 2) + 1);
    opening->runAction(engine::Sequence::create({zubframes::files("Zub_Gift_Open_ani0", 1, 4, 0.1f), engine::RemoveSelf::create()}));

    Gift_Panel->runAction(engine::Sequence::create({engine::DelayTime::create(0.5f), engine::Place::create({0, 0})}));
    Hide_Buttons();
    Hide_View_Display_Panel();
    Disable_Button_Touches();
    // Paid and flushed now, before the panel appears, so closing the game during the animation
    // does not lose the coins.
    Coin_Count = coins::Earned(Coin_Count, 1000);
    zubstore::writeInt(zubkeys::Coins, Coin_Count);
}

void ZubPlayarea::Open_Food_Page_From_Menu() {
    if (!Food_Menu_Panel || !Is_Panel_Open(Food_Menu_Panel) || Food_Menu_Panel->numberOfRunningActions() > 0) return;
    struct Page {
        engine::Node* panel;
        engine::Node* back;
        engine::Node* close;
    };
    // The same order as the food types in the store keys, 0 meals to 4 sweets, each one lower than
    // i below; Food_Category_Sprites must follow it too.
    const Page pages[] = {
        {Meals_Panel, Meals_Back_Menu, Meals_Close_Menu},
        {Drinks_Panel, Drinks_Back_Menu, Drinks_Close_Menu},
        {Fruits_Panel, Fruits_Back_Menu, Fruits_Close_Menu},
        {Veggies_Panel, Veggies_Back_Menu, Veggies_Close_Menu},
        {Sweets_Panel, Sweets_Back_Menu, Sweets_Close_Menu},
    };
    // The category sprites are measured in the panel's space, so both points are converted to it.
    const engine::Vec2 at = Food_Menu_Panel->convertToNodeSpace(convertToWorldSpace(Touch_Point));
    const engine::Vec2 start = Food_Menu_Panel->convertToNodeSpace(convertToWorldSpace(Touch_Start_Point));
    for (int i = 1; i <= 5; ++i) {
        auto* category = Food_Category_Sprites[std::size_t(i - 1)];
        const Page& page = pages[i - 1];
        if (!hit(category, at) || !hit(category, start) || !page.panel) continue;
        // This also keeps the Switch_Zub test later in the same release from passing, as it needs
        // this flag.
        Is_Room_Touch_On = false;
        Food_Menu_Panel->setPosition(0, -engine::Director::get().winSize().height);
        if (Dim_Overlay) {
            // An action still moving the overlay would overwrite the new position on a later
            // frame; the page panel below is stopped for the same reason.
            Dim_Overlay->stopAllActions();
            Dim_Overlay->setPosition(0, 0);
        }
        page.panel->stopAllActions();
        page.panel->setPosition(0, 0);
        for (auto* menu : {page.back, page.close})
            if (menu) menu->setPositionY(kMenuScreenY);
        Set_View_Title(Get_Food_Item_Text(i));
        return;
    }
}

// The new home is built 0.5 s later. Everything of this one is stopped first, so nothing runs on
// while it waits, and every menu in it (room menus, status-bar shortcuts, arrows) is switched off,
// so no tap changes the room of a home that is going; the new home's start-up purges the caches
// once this one is frozen.
// Only the stored choice names the new pet: this home keeps its own pet number, because it is
// still the running scene for that half second, and a save from it (the game sent to the
// background, the window closed) must go under its own pet's keys, not the new pet's.
void ZubPlayarea::Switch_Zub() {
    setTouchEnabled(false);
    setKeypadEnabled(false);
    audio().playEffect("menu box button.ogg");
    auto& store = engine::Director::get().store();
    store.setInt(zubkeys::CurrentZubNumber, Lab_Shown_Zub);
    store.flush();

    unscheduleUpdate();
    stopAllActions();
    unscheduleAllSelectors();
    // Only the home's descendants are walked, not the home itself: pausing it would also hold up
    // the timer started below.
    for (auto* child : children()) {
        std::vector<engine::Node*> pending{child};
        while (!pending.empty()) {
            auto* node = pending.back();
            pending.pop_back();
            node->pauseSchedulerAndActions();
            if (auto* menu = dynamic_cast<engine::Menu*>(node)) menu->setTouchEnabled(false);
            for (auto* grandchild : node->children()) pending.push_back(grandchild);
        }
    }
    // Must come after unscheduleAllSelectors, which would cancel it.
    scheduleOnce(&ZubPlayarea::Run_Get_new_Zub, 0.5f);
}

void ZubPlayarea::Run_Get_new_Zub(float) { Get_new_Zub(); }

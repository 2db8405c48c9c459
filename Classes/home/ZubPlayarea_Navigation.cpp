// Moving between the five rooms: the two room arrows slide the next or previous room in (wrapping
// round), refused while a slide is still under way; the status-bar shortcuts jump straight to the
// kitchen, bedroom or game room and close whatever was open.
#include "home/ZubPlayarea.h"

#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/FadeActions.h>
#include <engine/MoveActions.h>

namespace {
constexpr int kViewCount = 5;
constexpr float kSlideSeconds = 0.2f;
constexpr float kWidth = 768;
} // namespace

void ZubPlayarea::Next_Button_Action_Playarea(engine::Ref*) { Page_View(+1); }
void ZubPlayarea::Prev_Button_Action_Playarea(engine::Ref*) { Page_View(-1); }

void ZubPlayarea::Page_View(int direction) {
    engine::Director::get().audio().playEffect("NEXT PREV BTW.ogg");
    auto* shown = Get_View(Current_View);
    if (!shown || shown->numberOfRunningActions() > 0) return;
    const int next = (Current_View - 1 + direction + kViewCount) % kViewCount + 1;
    auto* incoming = Get_View(next);
    if (!incoming) return;   // the kitchen and bedroom come with the second builder

    // Every other room waits on the side the new one comes in from; both slide by one screen.
    for (int view = 1; view <= kViewCount; ++view)
        if (view != Current_View)
            if (auto* room = Get_View(view)) room->setPosition(direction > 0 ? kWidth : -kWidth, 0);
    const engine::Vec2 slide{direction > 0 ? -kWidth : kWidth, 0};
    shown->runAction(engine::MoveBy::create(kSlideSeconds, slide));
    incoming->runAction(engine::MoveBy::create(kSlideSeconds, slide));

    Current_View = next;
    Set_View_Title(Get_View_Name(next));
    Enable_Button_Touches();
    Stop_Gameroom_Activities();
    if (Closet_State != 0) Close_Action_Closet();
    if (Decor_Panel_Level != 0) Close_Customization_Action();
    if (Is_Sleeping) Wake_Up_Zub();
    Show_Buttons();
    Fade_Out_Soap_Bubbles();
}

void ZubPlayarea::Stop_Gameroom_Activities() {
    Is_Ball_Game_On = false;
    Is_Rope_Game_On = false;
    Is_Jump_Game_On = false;
    if (auto* ball = childByTag(kBallTag)) ball->setVisible(false);
    if (Rope_Sprite) {
        Rope_Sprite->setVisible(false);
        Rope_Sprite->stopAllActions();
    }
    if (Trampoline_Sprite) Trampoline_Sprite->setVisible(false);
}

void ZubPlayarea::Fade_Out_Soap_Bubbles() {
    for (auto* bubble : Soap_Bubbles)
        if (bubble && bubble->opacity() > 4) bubble->runAction(engine::FadeOut::create(0.5f));
}

void ZubPlayarea::Zub_Food_Menu_Action(engine::Ref*) { Jump_To_View(4); }
void ZubPlayarea::Zub_Energy_Menu_Action(engine::Ref*) { Jump_To_View(3); }
void ZubPlayarea::Zub_Love_Menu_Action(engine::Ref*) { Jump_To_View(2); }

void ZubPlayarea::Zub_Level_Menu_Action(engine::Ref*) {
    if (Closet_State != 0) Close_Action_Closet();
    if (Decor_Panel_Level != 0) Close_Customization_Action();
}

void ZubPlayarea::Jump_To_View(int view) {
    auto* target = Get_View(view);
    if (Current_View == view || !target) return;
    Fade_Out_Soap_Bubbles();
    if (Is_Sleeping) Wake_Up_Zub();
    // A slide still under way would carry its room on past the jump.
    for (int other = 1; other <= kViewCount; ++other)
        if (auto* room = Get_View(other)) {
            room->stopAllActions();
            room->setPosition(other == view ? 0 : -kWidth, 0);
        }
    Current_View = view;
    Set_View_Title(Get_View_Name(view));
    // As paging does: the rope, ball and trampoline must not play on over another room.
    Stop_Gameroom_Activities();
    Close_All_Popup();
    engine::Director::get().audio().stopAllEffects();
}

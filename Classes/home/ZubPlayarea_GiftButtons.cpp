// The daily-gift popup's buttons. The 1000 coins were added when the box was opened; USE IT only
// celebrates them with three rising coins, LATER just closes. Both give the room back.
#include "home/ZubPlayarea.h"

#include <engine/Layer.h>

namespace {
constexpr int kGiftCoinAnimations = 3;
} // namespace

void ZubPlayarea::Use_Gift_Action(engine::Ref*) {
    Use_Gift_Later_Action(nullptr);
    for (int i = 0; i < kGiftCoinAnimations; ++i) Do_Coin_Animation();
}

void ZubPlayarea::Use_Gift_Later_Action(engine::Ref*) {
    Enable_Button_Touches();
    Show_Buttons();
    Show_View_Display_Panel();
    if (Gift_Panel) {
        Gift_Panel->stopAllActions();
        Gift_Panel->setPosition(0, -1024);
    }
}

// The share button is hidden; sharing is not offered.
void ZubPlayarea::Facebook_Share_Gift_Action(engine::Ref*) {}

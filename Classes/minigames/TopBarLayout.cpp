/*
 * Has the frame build its standard bar first, because the panel, button, label and menus must
 * exist before they can be moved, then overrides their positions and the panel's z.
 */
#include "minigames/TopBarLayout.h"

#include "minigames/common/MiniGameFrame.h"

#include <engine/Label.h>
#include <engine/Menu.h>
#include <engine/Sprite.h>

void Create_Top_Bar_At(MiniGameFrame& game, const TopBarLayout& layout) {
    game.Create_Top_Bar();
    game.Top_Panel->setPosition(layout.Panel_Position);
    game.reorderChild(game.Top_Panel, layout.Panel_Z);
    const auto panel = game.Top_Panel->contentSize();
    // One point serves both, so the label stays on its button.
    const engine::Vec2 score{panel.width / 1.2f, panel.height / layout.Score_Y_Divisor};
    game.Score_Button->setPosition(score);
    game.Score_Label->setPosition(score);
    game.Pause_Menu->setPosition(panel.width / layout.Pause_X_Divisor, panel.height / 2.3f);
    game.Leave_Menu->setPosition(panel.width / layout.Leave_X_Divisor, panel.height / 2.3f);
}

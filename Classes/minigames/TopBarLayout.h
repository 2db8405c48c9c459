#pragma once
// Where a game's copy of the top bar puts its pieces, where it differs from the reference bar that
// MiniGameFrame::Create_Top_Bar builds; w and h are the panel's content width and height.
#include <engine/Geometry.h>

class MiniGameFrame;

struct TopBarLayout {
    engine::Vec2 Panel_Position{379, 950};
    int Panel_Z = 5;
    float Score_Y_Divisor = 2.1f;   // score button and label at (w / 1.2, h / divisor)
    float Pause_X_Divisor = 1.7f;   // pause menu at (w / divisor, h / 2.3)
    float Leave_X_Divisor = 2.3f;   // leave menu at (w / divisor, h / 2.3)
};

// Builds the reference top bar, then moves its pieces to the layout's places.
void Create_Top_Bar_At(MiniGameFrame& game, const TopBarLayout& layout);

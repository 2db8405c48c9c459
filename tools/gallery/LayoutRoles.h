#pragma once
// What a touchable item is for, told by its picture, and the largest box that role allows on the
// 768 x 1024 canvas. A backdrop (the full-screen picture a popup's buttons sit on, there to catch
// stray touches) may fill the screen and lie under other items; every other item is a button.
#include <string>

namespace gallery {

struct LayoutRole {
    const char* name;
    float maxWidth, maxHeight;
    bool mayLieUnder;            // other items may sit on it
    bool scrolls = false;        // an entry of a scrolling list: it may pass the screen's edges and
                                 // slide under the status bar, which stays on top of the list
};

// The role of an item whose normal picture is `picture` (may be empty: a label item).
const LayoutRole& roleOf(const std::string& picture);

// Pictures of the rooms' own frame that the game places to bleed past the screen's edges (the
// bottom panel 10 below it, the title plate parked behind the status bar): part of the room, not
// a panel opened over it.
bool isRoomFrame(const std::string& picture);

// Pictures drawn over a panel for show (the level-up's rays behind its star): never the picture a
// caption sits on.
bool isDecoration(const std::string& picture);

} // namespace gallery

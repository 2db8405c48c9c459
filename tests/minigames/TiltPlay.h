#pragma once
// Plays a tilt-steered game: holds the device tilted by ax (in g) until the score card shows, at
// most `seconds` of 60 frames; true when the card came.
#include "GameRig.h"

template <class Game>
bool Play_Tilted_Until_Over(GameRig& rig, Game* game, double ax, double seconds) {
    for (int frame = 0; frame < seconds * 60 && !game->Score_Card_Layer; ++frame) {
        rig.tilt(ax, 0, -0.9);
        rig.step();
    }
    return game->Score_Card_Layer != nullptr;
}

// The climbing games' floor after the play button: the pet, clear of every platform, is thrown up
// from the scroll line just fast enough for the screen to scroll in exactly two frames (of 1/60 s)
// and then falls back. True when its first touch of the floor ends the game instead of bouncing it.
template <class Game>
bool Floor_Gives_Way_After_Two_Scrolls(GameRig& rig, Game* game) {
    auto& rules = game->Rules();
    rules.bird.position.y = 512;
    rules.bird.velocity = {0, 20};
    int scrolls = 0;
    for (int frame = 0; frame < 300 && !game->Score_Card_Layer; ++frame) {
        const float backdropY = rules.backdrop.y;   // each scroll takes the backdrop down
        const bool falling = rules.bird.velocity.y < 0;
        rig.step();
        scrolls += rules.backdrop.y < backdropY;
        if (falling && rules.bird.velocity.y > 0) break;   // bounced off the floor
    }
    EXPECT_EQ(scrolls, 2) << "the throw was meant to scroll twice";
    return game->Score_Card_Layer != nullptr;
}

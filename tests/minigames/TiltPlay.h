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

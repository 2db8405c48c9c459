/*
 * Turns the game's transition numbers into transitions through a table of create functions. The
 * position in the table is the number, so an entry inserted or moved changes the meaning of those
 * after it. New entries belong at the end, together with a larger array size.
 */
#include <engine/Transition.h>

#include <array>

namespace engine {

namespace {
using Maker = Transition* (*)(float, Scene*);
// Gives every create function the one signature the table needs, converting the returned pointer
// to the base type.
template <class T> Transition* make(float d, Scene* s) { return T::create(d, s); }
// Passes no colour, so the class's own default applies.
Transition* makeFade(float d, Scene* s) { return TransitionFade::create(d, s); }

// The game's numbering of its scene changes.
constexpr std::array<Maker, 34> kTable = {
    make<TransitionCrossFade>,          // 0
    makeFade,                           // 1 through black
    make<TransitionFadeBL>,             // 2
    make<TransitionFadeDown>,           // 3
    make<TransitionFadeTR>,             // 4
    make<TransitionFadeUp>,             // 5
    make<TransitionFlipAngular>,        // 6
    make<TransitionFlipX>,              // 7
    make<TransitionFlipY>,              // 8
    make<TransitionJumpZoom>,           // 9
    make<TransitionMoveInB>,            // 10
    make<TransitionMoveInL>,            // 11
    make<TransitionMoveInR>,            // 12
    make<TransitionMoveInT>,            // 13
    make<TransitionPageTurn>,           // 14
    make<TransitionProgressRadial>,     // 15
    make<TransitionProgressHorizontal>, // 16
    make<TransitionProgressInOut>,      // 17
    make<TransitionProgressOutIn>,      // 18
    make<TransitionProgressRadialCCW>,  // 19
    make<TransitionProgressRadialCW>,   // 20
    make<TransitionProgressVertical>,   // 21
    make<TransitionRotoZoom>,           // 22
    make<TransitionShrinkGrow>,         // 23
    make<TransitionSlideInB>,           // 24
    make<TransitionSlideInL>,           // 25
    make<TransitionSlideInR>,           // 26
    make<TransitionSlideInT>,           // 27
    make<TransitionSplitCols>,          // 28
    make<TransitionSplitRows>,          // 29
    make<TransitionTurnOffTiles>,       // 30
    make<TransitionZoomFlipAngular>,    // 31
    make<TransitionZoomFlipX>,          // 32
    make<TransitionZoomFlipY>,          // 33
};
} // namespace

// Gives null for an unknown number and also for a null scene, which the create functions reject,
// so callers must check the result. The transition returned is autoreleased.
Transition* makeTransition(int number, float duration, Scene* scene) {
    // 33 is the last valid number. Negative ones must be caught before the cast below, which would
    // turn them into huge indexes.
    if (number < 0 || number >= int(kTable.size())) return nullptr;
    return kTable[std::size_t(number)](duration, scene);
}

} // namespace engine

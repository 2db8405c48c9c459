/*
 * Moves the incoming scene in from one window edge, and in the slide variants pushes the outgoing
 * scene out the opposite way. Both use the same offset of one window size, scaled by the progress.
 */
#include "Build.h"

#include <engine/Director.h>

namespace engine {

Vec2 TransitionMoveIn::offscreen() const {
    // Read on every call, so a window size that changes during the transition is followed.
    Size win = Director::get().winSize();
    switch (from_) {
    case Edge::Left: return {-win.width, 0};
    case Edge::Right: return {win.width, 0};
    // Up is positive y, so the top edge lies at plus one window height.
    case Edge::Top: return {0, win.height};
    case Edge::Bottom: return {0, -win.height};
    }
    return {};
}

// Coming from the right in a window 480 wide, the scene is at x = 360 when t = 0.25 and at 0 when
// t = 1.
void TransitionMoveIn::apply(float t) { inScene()->setPosition(offscreen() * (1 - t)); }

void TransitionSlideIn::apply(float t) {
    TransitionMoveIn::apply(t);
    // With the same numbers the outgoing scene is at -120. The two stay exactly one window apart,
    // with no gap or overlap.
    if (outScene()) outScene()->setPosition(-offscreen() * t);
}

TransitionMoveInB* TransitionMoveInB::create(float d, Scene* s) { return buildTransition<TransitionMoveInB>(d, s); }
TransitionMoveInL* TransitionMoveInL::create(float d, Scene* s) { return buildTransition<TransitionMoveInL>(d, s); }
TransitionMoveInR* TransitionMoveInR::create(float d, Scene* s) { return buildTransition<TransitionMoveInR>(d, s); }
TransitionMoveInT* TransitionMoveInT::create(float d, Scene* s) { return buildTransition<TransitionMoveInT>(d, s); }
TransitionSlideInB* TransitionSlideInB::create(float d, Scene* s) { return buildTransition<TransitionSlideInB>(d, s); }
TransitionSlideInL* TransitionSlideInL::create(float d, Scene* s) { return buildTransition<TransitionSlideInL>(d, s); }
TransitionSlideInR* TransitionSlideInR::create(float d, Scene* s) { return buildTransition<TransitionSlideInR>(d, s); }
TransitionSlideInT* TransitionSlideInT::create(float d, Scene* s) { return buildTransition<TransitionSlideInT>(d, s); }

} // namespace engine

/*
 * Changes scenes by fading, either straight from one to the other or through a solid colour. The
 * direct fade lowers the outgoing scene's opacity; the other raises and lowers a coloured layer
 * and swaps the scenes behind it. The remaining classes only get their create functions here.
 */
#include "Build.h"

#include <engine/Layer.h>

namespace engine {

namespace {
std::uint8_t byte(float v) { return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }
} // namespace

TransitionCrossFade* TransitionCrossFade::create(float d, Scene* s) { return buildTransition<TransitionCrossFade>(d, s); }

void TransitionCrossFade::apply(float t) {
    // The incoming scene keeps its full opacity, so the blend comes from the outgoing scene alone:
    // at t = 0.25 it is at 191.
    if (outScene()) outScene()->setOpacity(byte(1 - t));
}

TransitionFade* TransitionFade::create(float d, Scene* s, Color3B color) { return buildTransition<TransitionFade>(d, s, color); }

void TransitionFade::onEnter() {
    // The cover must exist before the base onEnter, which already calls apply(0). The check keeps
    // a second entry from adding another layer.
    if (!cover_) {
        cover_ = ColorLayer::create({color_.r, color_.g, color_.b, 0});
        addChild(cover_);
    }
    Transition::onEnter();
}

void TransitionFade::apply(float t) {
    // First half: the colour covers the outgoing scene; second half: it uncovers the incoming one.
    bool secondHalf = t >= 0.5f;
    if (outScene()) outScene()->setVisible(!secondHalf);
    inScene()->setVisible(secondHalf);
    // At t = 0.25 the cover is at 128. At 0.5 it is at 255, which hides the swap of the scenes,
    // and at 1 it is back at 0.
    if (cover_) cover_->setOpacity(byte(secondHalf ? 2 - 2 * t : 2 * t));
}

// Each class listed needs a constructor that takes no arguments, as buildTransition passes none
// on.
#define ENGINE_CROSS_FADE_CREATE(Name) \
    Name* Name::create(float d, Scene* s) { return buildTransition<Name>(d, s); }
ENGINE_CROSS_FADE_CREATE(TransitionFadeBL)
ENGINE_CROSS_FADE_CREATE(TransitionFadeDown)
ENGINE_CROSS_FADE_CREATE(TransitionFadeTR)
ENGINE_CROSS_FADE_CREATE(TransitionFadeUp)
ENGINE_CROSS_FADE_CREATE(TransitionPageTurn)
ENGINE_CROSS_FADE_CREATE(TransitionProgressRadial)
ENGINE_CROSS_FADE_CREATE(TransitionProgressRadialCCW)
ENGINE_CROSS_FADE_CREATE(TransitionProgressRadialCW)
ENGINE_CROSS_FADE_CREATE(TransitionProgressHorizontal)
ENGINE_CROSS_FADE_CREATE(TransitionProgressVertical)
ENGINE_CROSS_FADE_CREATE(TransitionProgressInOut)
ENGINE_CROSS_FADE_CREATE(TransitionProgressOutIn)
ENGINE_CROSS_FADE_CREATE(TransitionSplitCols)
ENGINE_CROSS_FADE_CREATE(TransitionSplitRows)
ENGINE_CROSS_FADE_CREATE(TransitionTurnOffTiles)
#undef ENGINE_CROSS_FADE_CREATE

} // namespace engine

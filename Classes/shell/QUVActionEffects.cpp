/*
 * Turns an effect number into one action and runs it on the target. The target's position at the
 * time of the call is its home: entries end there, exits start there and the shake returns there,
 * so place the target before calling. Distances and scales come from the window size measured
 * against a 768 x 1024 layout.
 */
#include "shell/QUVActionEffects.h"

#include <engine/ActionEase.h>
#include <engine/ActionInterval.h>
#include <engine/Director.h>
#include <engine/MoveActions.h>
#include <engine/Node.h>
#include <engine/ScaleActions.h>
#include <engine/Sequence.h>

#include <array>
#include <vector>

using namespace engine;

namespace {

// Offsets from home, not from the previous step, in 768 x 1024 layout units.
constexpr std::array<Vec2, 15> kShakeSteps = {{{3, 3}, {0, -4}, {-5, 0}, {3, 1}, {3, 3}, {0, -5}, {-5, 0}, {3, 3},
                                               {0, -4}, {-5, 0}, {3, 3}, {3, 3}, {0, -4}, {-5, 0}, {3, 3}}};

FiniteTimeAction* afterDelay(float delay, FiniteTimeAction* action) {
    return Sequence::createWithTwoActions(DelayTime::create(delay), action);
}

} // namespace

void QUVActionEffects::QUVEntryAction(Node* target, float duration, float delay, int effect) {
    // The range check also ensures that a case below sets `action`, so runAction gets a real one.
    if (!target || effect < kEnterFromAbove || effect > kSquash) return;
    Size win = Director::get().winSize();
    // A 1536 x 2048 window gives sx = sy = s = 2; W and H are then the full window size.
    float sx = win.width / 768, sy = win.height / 1024, s = (sx + sy) / 2;
    float W = sx * 768, H = sy * 1024;
    Vec2 home = target->position();
    FiniteTimeAction* action = nullptr;

    switch (effect) {
    case kEnterFromAbove:
    case kEnterFromBelow:
    case kEnterFromLeft:
    case kEnterFromRight: {
        static constexpr std::array<Vec2, 4> kOut = {{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
        Vec2 out = kOut[std::size_t(effect)];
        // Home was read above, before this jump by one window width or height, so the move can
        // still end there.
        target->setPosition(home.x + out.x * W, home.y + out.y * H);
        auto* move = MoveTo::create(duration, home);
        ActionInterval* eased = effect == kEnterFromRight ? static_cast<ActionInterval*>(EaseBounceOut::create(move))
                                                          : static_cast<ActionInterval*>(EaseBackOut::create(move));
        action = afterDelay(delay, eased);
        break;
    }
    case kLeaveUpward:
    case kLeaveDownward:
    case kLeaveToLeft:
    case kLeaveToRight: {
        static constexpr std::array<Vec2, 4> kAway = {{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
        // Exits number 4 to 7, so the subtraction gives index 0 to 3: kLeaveToLeft is 6 - 4 = 2,
        // {-1, 0}.
        Vec2 away = kAway[std::size_t(effect - kLeaveUpward)];
        action = afterDelay(delay, EaseBackIn::create(MoveTo::create(duration, {home.x + away.x * W, home.y + away.y * H})));
        break;
    }
    // Scales are absolute: the target ends at s, whatever scale it had before.
    case kPulse:
        action = afterDelay(delay, Sequence::createWithTwoActions(ScaleTo::create(duration, 0.8f * s),
                                                                  ScaleTo::create(duration, s)));
        break;
    case kShake: {
        std::vector<FiniteTimeAction*> moves;
        for (Vec2 d : kShakeSteps) moves.push_back(MoveTo::create(0.03f, {home.x + d.x * sx, home.y + d.y * sy}));
        // The last offset is {3, 3}, so a closing move is needed to land on home; 16 moves of 0.03
        // s take 0.48 s.
        moves.push_back(MoveTo::create(0.03f, home));
        action = afterDelay(delay, Sequence::create(moves));
        break;
    }
    case kSquash:
        action = Sequence::create({ScaleTo::create(duration, 0.9f * s, s), ScaleTo::create(duration, s, 0.9f * s),
                                   ScaleTo::create(duration, s, s)});
        break;
    }
    target->runAction(action);
}

#pragma once
// Canned entry, exit, pulse, shake and squash effects run on a sprite, a menu item or a menu.
namespace engine {
class Node;
}

enum ActionEffects {
    kEnterFromAbove, kEnterFromBelow, kEnterFromLeft, kEnterFromRight,
    kLeaveUpward, kLeaveDownward, kLeaveToLeft, kLeaveToRight,
    kPulse, kShake, kSquash,
};

class QUVActionEffects {
public:
    // Builds the effect and runs it on the target; a number above 10 does nothing. Entries (0-3)
    // move the target out at once, so the delay runs with it outside the window. The squash
    // (10) ignores the delay; the shake (9) ignores the duration.
    static void QUVEntryAction(engine::Node* target, float duration, float delay, int effect);
    static void QUVEntryAction(engine::Node* target, float duration, int effect) { QUVEntryAction(target, duration, 0, effect); }
    static void QUVEntryAction(engine::Node* target, int effect) { QUVEntryAction(target, 0, 0, effect); }
};

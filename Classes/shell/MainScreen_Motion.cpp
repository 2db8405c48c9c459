// The title's animations: the intro, the title flip, the pet's reactions and the 6 s idle beat.
#include "shell/MainScreen.h"

#include <engine/ActionEase.h>
#include <engine/ActionInterval.h>
#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/OrbitCamera.h>
#include <engine/MoveActions.h>
#include <engine/RotateActions.h>
#include <engine/ScaleActions.h>
#include <engine/Sequence.h>
#include <engine/Spawn.h>
#include <engine/Sprite.h>

using namespace engine;

namespace {

constexpr Vec2 kCanvasCentre{384, 512};
constexpr Vec2 kParticleOrigin{357, 572};
constexpr Vec2 kReactionPeak{86.558044f, 710.618835f};

// The little squash and stretch the pet does when it lands.
FiniteTimeAction* landingWobble() {
    // Takes 0.6 s and ends at scale 1, so repeated landings do not add up to a lasting change of
    // size.
    return Sequence::create({ScaleTo::create(0.2f, 1.1f, 1.09f), ScaleTo::create(0.2f, 1.03f, 1.1f),
                             ScaleTo::create(0.2f, 1, 1)});
}

} // namespace

void MainScreen::Run_Intro() {
    Character_Sprite->setPosition(768 + Character_Sprite->contentSize().width, 512);
    float titleWidth = Title_Sprite->contentSize().width;
    Title_Sprite->setPosition(768 + titleWidth, 512);

    // Lasts 1 s in all, which keeps taps from flipping the title until it has reached its home
    // point.
    Title_Sprite->runAction(Sequence::create({MoveTo::create(0.5f, kCanvasCentre),
                                              JumpTo::create(0.5f, Title_Home_Point, 100, 1)}));

    // The full turn of -360 leaves the pet upright. The steps take 1 + 1 + 0.6 = 2.6 s and end at
    // its home point.
    Character_Sprite->runAction(Sequence::create({
        Spawn::create({RotateBy::create(1, -360), JumpTo::create(1, {384 - 100, 512}, 50, 2)}),
        JumpTo::create(1, Character_Home_Point, 50, 1),
        landingWobble(),
    }));

    Play_Button_Sprite->setPosition(Play_Button_Home_Point.x, -Play_Button_Sprite->contentSize().height);
    Play_Button_Sprite->runAction(EaseBackInOut::create(MoveTo::create(3, Play_Button_Home_Point)));

    // Uses the title's width and the same timings, so the button starts where the title does and
    // travels to the centre with it. It lands 150 below the play button, at a height of about 147.
    Language_Button_Sprite->setPosition(768 + titleWidth, 512);
    Language_Button_Sprite->runAction(Sequence::create({
        MoveTo::create(0.5f, kCanvasCentre),
        JumpTo::create(0.5f, {Play_Button_Home_Point.x, Play_Button_Home_Point.y - 150}, 100, 1),
    }));
}

void MainScreen::Run_Title_Flip() {
    auto* flip = OrbitCamera::create(0.5f, 30, 5, 20, 3, 50, 90);
    // The reversed orbit undoes the first one, so the title ends as it began after 1 s.
    Title_Sprite->runAction(Sequence::createWithTwoActions(flip, flip->reverse()));
}

FiniteTimeAction* MainScreen::Character_Reaction() {
    // The lowest random bit picks one of two reactions, 2 s or 1.6 s long. Both end at the home
    // point, and the caller has to run the action returned.
    if (Director::get().random().arc4random() & 1u) {
        return Sequence::create({JumpTo::create(1, kReactionPeak, 200, 1), JumpTo::create(1, Character_Home_Point, 200, 1)});
    }
    return Sequence::create({JumpTo::create(1, Character_Home_Point, 300, 2), landingWobble()});
}

void MainScreen::Title_Animate(float) {
    if (Title_Sprite->numberOfRunningActions() == 0) Run_Title_Flip();
    if (Play_Button_Sprite->numberOfRunningActions() == 0) {
        // The final jump goes to the stored home point and so takes back the 10 gained by MoveBy.
        // The whole run lasts 3.3 s, well within the 6 s beat.
        Play_Button_Sprite->runAction(Sequence::create({
            DelayTime::create(2), RotateTo::create(0.1f, 10), MoveBy::create(0.1f, {0, 10}), RotateTo::create(0.1f, 0),
            JumpTo::create(1, Play_Button_Home_Point, 50, 2),
        }));
    }
    // Needs no check for running actions: delay and reaction take at most 3 + 2 = 5 s, less than a
    // beat. A reaction tapped just before the beat lasts at most 2 s and ends within the delay, so
    // two jumps do not pull at the pet together.
    Character_Sprite->runAction(Sequence::createWithTwoActions(DelayTime::create(3), Character_Reaction()));
}

/*
 * Draws the shooter's balls and keeps them in step with Model_, which decides what happens.
 * Grid_Cells holds one Bubble per cell, empty cells included. checkForCollision asks the model
 * about a shot, then places, pops and drops nodes to match its answer. A dropped ball moves from
 * Grid_Cells to Falling_, where step lets it fall until it is off the screen.
 */
#include "minigames/BubbleShooter/BubblePieces.h"

#include "home/ZubNodes.h"

#include <engine/ActionInstant.h>
#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/MoveActions.h>
#include <engine/ScaleActions.h>
#include <engine/Sequence.h>

#include <algorithm>
#include <cmath>

using namespace bubbleshooter;

namespace {

constexpr engine::Color3B kTints[kColours] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {212, 111, 249}};
constexpr float kFallPerFrame = -20;

} // namespace

// --- Bubble ----------------------------------------------------------------------------------------

Bubble* Bubble::create() { return engine::createAutoreleased<Bubble>(); }

void Bubble::setType(const BUBBLE_TYPE& type) {
    if (type >= 1 && type <= kColours) {
        Sprite_ = zubnodes::image("collecting chart_small.png");
        // Colours count from 1 and the table from 0.
        Sprite_->setColor(kTints[type - 1]);
        addChild(Sprite_);
    }
    // Type 0 changes nothing but this field: the picture stays, so Pop can shrink it and a lost
    // shot can fly away with it.
    Type_ = type;
}

bool Bubble::updatePosition(float dt) {
    if (Type_ == 0) return false;
    // Speed is added per call, not scaled by dt: a ball dropped from rest moves at 20, then 40,
    // then 60 units a second.
    if (Falling_) Velocity_.y += kFallPerFrame;
    setPosition(position() + engine::Vec2{Velocity_.x * dt, Velocity_.y * dt});
    // A fallen ball is retired once it is wholly below the screen.
    return Falling_ && position().y < -Radius_;
}

// --- PlayerBubble ------------------------------------------------------------------------------------

PlayerBubble* PlayerBubble::create() { return engine::createAutoreleased<PlayerBubble>(); }

bool PlayerBubble::init() {
    if (!Bubble::init()) return false;
    setPosition(kShotStart);
    return true;
}

bool PlayerBubble::updatePosition(float dt) {
    if (!Active_) return false;
    const bool done = Bubble::updatePosition(dt);
    const float x = position().x;
    // The test is on the centre, so the shot turns back when its edge meets the side of the 768
    // wide screen, at x 29.8 or 738.2.
    if (x < kRadius || x > 768 - kRadius) setVelocityX(-getVelocityX());
    return done;
}

// --- BubbleGrid --------------------------------------------------------------------------------------

BubbleGrid* BubbleGrid::create() { return engine::createAutoreleased<BubbleGrid>(); }

bool BubbleGrid::init() {
    if (!Node::init()) return false;
    buildGrid();
    return true;
}

void BubbleGrid::buildGrid() {
    Model_.build(engine::Director::get().random());
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) {
            // Empty cells and those that do not exist get a ball too, so Grid_Cells has no null
            // entry after the build.
            auto* ball = Bubble::create();
            ball->setPosition(Cell_Position(c, r));
            ball->setType(Model_.type({c, r}));
            if (ball->getType() == 0)
                ball->runAction(engine::Sequence::create({engine::ScaleTo::create(0.2f, 0), engine::Hide::create()}));
            addChild(ball);
            Grid_Cells[c][r] = ball;
        }
}

// Puts a ball without a picture in the cell and leaves the former one in the scene, which Drop
// relies on.
Bubble* BubbleGrid::New_Empty_Ball(Cell cell) {
    auto* ball = Bubble::create();
    ball->setPosition(Cell_Position(cell.Column, cell.Row));
    addChild(ball);
    Grid_Cells[cell.Column][cell.Row] = ball;
    return ball;
}

void BubbleGrid::step(float dt) {
    // Works on a copy, because landed balls are erased from Falling_ during the loop.
    const auto falling = Falling_;
    for (auto* ball : falling) {
        if (!ball->updatePosition(dt)) continue;
        // Taken off the list before it leaves its parent, which may free it.
        std::erase(Falling_, ball);
        ball->removeFromParent();
    }
}

// Returns 1 when the shot is finished, placed or lost, and 0 while it flies on. With the top row
// at y 844.2, a shot that nothing caught is lost above 888.9.
int BubbleGrid::checkForCollision(Bubble* shot) {
    const engine::Vec2 p = shot->position();
    std::optional<Catch> caught;
    if (auto catching = Model_.findCatch(p)) caught = Model_.catchShot(*catching, p, shot->getType());
    // A shot that went past the top row in one long frame is lost up there, never left flying on.
    else if (p.y > Cell_Position(0, 0).y + kCatchDistance) caught = Model_.loseShot(p, shot->getType());
    if (!caught) return 0;
    // The shot comes first because it belongs to its own group: Pop looks it up in Grid_Cells.
    Place_Shot(shot, *caught);
    for (const Cell& cell : caught->Popped) Pop(cell);
    for (const Cell& cell : caught->Dropped) Drop(cell);
    return 1;
}

void BubbleGrid::Place_Shot(Bubble* shot, const Catch& caught) {
    engine::log("Player %f", shot->position().y);
    shot->setVelocityX(0);
    shot->setVelocityY(0);
    const engine::Vec2 at = Cell_Position(caught.Placed.Column, caught.Placed.Row);
    if (caught.Lost) {
        // The cell stays empty; the shot leaves the screen upward and is gone.
        shot->setPosition(at);
        // With type 0 updatePosition no longer moves the shot, so the action alone carries it off.
        shot->setType(0);
        shot->runAction(engine::Sequence::create({engine::MoveBy::create(0.1f, {0, 300}), engine::RemoveSelf::create()}));
        return;
    }
    engine::log("%f  %f", at.x, at.y);
    shot->setPosition(at);
    // A reference, so the assignment below writes the shot into Grid_Cells. The empty ball that
    // stood there is removed first.
    Bubble*& cell = Grid_Cells[caught.Placed.Column][caught.Placed.Row];
    if (cell && cell != shot) cell->removeFromParent();
    cell = shot;
}

// The shrunken ball stays in Grid_Cells as the cell's empty ball until a later shot replaces it.
void BubbleGrid::Pop(Cell cell) {
    Bubble* ball = Ball(cell);
    ball->setType(0);
    ball->runAction(engine::Sequence::create({engine::ScaleTo::create(0.2f, 0), engine::Hide::create()}));
}

// The ball keeps its type, since updatePosition would not move one of type 0. It must be fetched
// before New_Empty_Ball overwrites its place in the grid.
void BubbleGrid::Drop(Cell cell) {
    Bubble* ball = Ball(cell);
    ball->setFalling(true);
    Falling_.push_back(ball);
    New_Empty_Ball(cell);
}

// --- Cannon ------------------------------------------------------------------------------------------

Cannon* Cannon::create() { return engine::createAutoreleased<Cannon>(); }

bool Cannon::init() {
    if (!Node::init()) return false;
    setDestination({384, 1024});
    return true;
}

void Cannon::setDestination(engine::Vec2 p) {
    constexpr float kAimLength = 0;
    const engine::Vec2 d = p - Origin_;
    const float length = std::hypot(d.x, d.y);
    // The length test avoids dividing by zero when p is Origin_ itself.
    Destination_ = length > 0 ? Origin_ + engine::Vec2{d.x / length * kAimLength, d.y / length * kAimLength} : Origin_;
}

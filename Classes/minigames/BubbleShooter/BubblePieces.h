#pragma once
// The bubble shooter's pieces: one coloured ball, the ball being fired, the grid of balls hanging
// from the top (kept in step with its rules model), and the aiming state. Design coordinates; the
// grid sits at the game layer's origin, so its space is the layer's.
#include "minigames/BubbleShooter/BubbleGridRules.h"

#include <engine/Node.h>

#include <array>
#include <vector>

namespace engine {
class Sprite;
}

// Colour of a ball: 0 empty, 1 to 5 the five colours.
using BUBBLE_TYPE = int;

class Bubble : public engine::Node {
public:
    static Bubble* create();

    void setRadius(const float& r) { Radius_ = r; }
    float getRadius() const { return Radius_; }
    // 1 to 5 give the ball a new tinted picture; 0 empties it and leaves its picture in place.
    void setType(const BUBBLE_TYPE& type);
    BUBBLE_TYPE getType() const { return Type_; }
    void setVelocityX(const float& v) { Velocity_.x = v; }
    float getVelocityX() const { return Velocity_.x; }
    void setVelocityY(const float& v) { Velocity_.y = v; }
    float getVelocityY() const { return Velocity_.y; }
    void setFalling(const bool& f) { Falling_ = f; }
    bool getFalling() const { return Falling_; }
    engine::Sprite* getSprite() const { return Sprite_; }

    // One frame of flight; a falling ball also gains 20 px/s of downward speed a frame. Returns
    // whether the ball is done (a falling ball once it has left the screen).
    virtual bool updatePosition(float dt);

private:
    float Radius_ = bubbleshooter::kRadius;
    BUBBLE_TYPE Type_ = 0;
    engine::Vec2 Velocity_;
    bool Falling_ = false;
    engine::Sprite* Sprite_ = nullptr;
};

// The ball waiting at the bottom centre or flying; it bounces off the side walls while active.
class PlayerBubble : public Bubble {
public:
    static PlayerBubble* create();
    bool init() override;
    void setActive(const bool& a) { Active_ = a; }
    bool getActive() const { return Active_; }
    bool updatePosition(float dt) override;

private:
    bool Active_ = false;
};

// The grid of balls; the game steps it every frame and asks it to catch the flying shot.
class BubbleGrid : public engine::Node {
public:
    static BubbleGrid* create();
    bool init() override;

    int Popped_Count() const { return Model_.Popped_Count(); }
    const bubbleshooter::Grid_Model& Model() const { return Model_; }
    Bubble* Ball(bubbleshooter::Cell cell) const { return Grid_Cells[cell.Column][cell.Row]; }
    const std::vector<Bubble*>& Falling_Bubbles() const { return Falling_; }

    // Moves the falling balls and retires those that have left the screen.
    void step(float dt);
    // 1 when the shot was caught (placed, or lost at the top), else 0.
    int checkForCollision(Bubble* shot);

private:
    void buildGrid();
    void Place_Shot(Bubble* shot, const bubbleshooter::Catch& caught);
    void Pop(bubbleshooter::Cell cell);
    void Drop(bubbleshooter::Cell cell);
    Bubble* New_Empty_Ball(bubbleshooter::Cell cell);

    bubbleshooter::Grid_Model Model_;
    std::array<std::array<Bubble*, bubbleshooter::kRows>, bubbleshooter::kColumns> Grid_Cells{};
    std::vector<Bubble*> Falling_;
};

// Where the player aims. Nothing draws it; the aim length is 0, so the destination is the origin.
class Cannon : public engine::Node {
public:
    static Cannon* create();
    bool init() override;
    void setOrigin(engine::Vec2 origin) { Origin_ = origin; }
    void setDestination(engine::Vec2 p);
    engine::Vec2 getDestination() const { return Destination_; }
    void setEnabled(bool enabled) { Enabled_ = enabled; }
    bool getEnabled() const { return Enabled_; }

private:
    engine::Vec2 Origin_ = bubbleshooter::kShotStart;
    engine::Vec2 Destination_ = bubbleshooter::kShotStart;
    bool Enabled_ = false;
};

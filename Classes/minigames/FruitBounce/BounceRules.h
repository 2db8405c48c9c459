#pragma once
// The rules of fruit bounce, playable without drawing: thirty recycled fruits laid out in rows of
// three, the star bonus, eating and bouncing, the floor, the scroll and the score. The scene
// (GameLayer_Jumping) mirrors the state onto its sprites and sounds what the listener reports.
#include "minigames/PlatformClimb/ClimbMotion.h"

#include <array>

namespace bounce {

constexpr int kFirstFruitTag = 2000;
constexpr int kFruitCount = 30;
constexpr int kFirstStarTag = 3000;
constexpr int kStarCount = 4;
constexpr float kFruitScale = 0.5f;
constexpr float kJumpSpeed = 700;
constexpr float kSuperJumpSpeed = 1200;
constexpr int kFruitPoints = 5;
constexpr int kStarPoints = 25;

struct Fruit {
    int tag = 0;
    int picture = 1;          // "Zub_Fruits_%d_MINI.png", 1 to 4
    engine::Vec2 position;
    engine::Size size;        // content size; drawn at half scale
    bool visible = true;
    int opacity = 255;        // some fruits are transparent for the whole game
    engine::Rect box() const;
};

struct Star {
    engine::Vec2 position;
    engine::Size size;
    bool visible = false;
};

// What the scene shows and sounds, in the order the rules decide it.
class BounceListener {
public:
    virtual ~BounceListener() = default;
    // The jump sound may play (at most once until clearJumpSoundBlock is called).
    virtual void onJumpSound() {}
    virtual void onFruitEaten(const Fruit& fruit) {}
    virtual void onBounce() {}
    virtual void onFruitPlaced(const Fruit& fruit) {}
    virtual void onStarPlaced(int type, engine::Vec2 at) {}
    virtual void onStarReset(int type, int picture) {}
    virtual void onStarCaught(int shownScore) {}
    virtual void onScore(int score) {}
    virtual void onGameOver() {}
};

struct BounceSizes {
    engine::Size bird;
    std::array<engine::Size, 4> fruits;   // by picture number - 1
    std::array<engine::Size, kStarCount> stars;
    engine::Size backdrop;
};

class BounceRules : public climb::ClimbState {
public:
    // Draws each fruit's picture and which of the see-through slots stay see-through.
    BounceRules(engine::Random& random, const BounceSizes& sizes, BounceListener* listener = nullptr);

    // The play button: the frame count at 1, score 0, every fruit placed, the pet dropped at its start.
    void startGame();
    void step(float dt);
    void suspend() { suspended = true; }
    void clearJumpSoundBlock() { jumpSoundBlocked = false; }

    Fruit& fruit(int tag) { return fruits[tag - kFirstFruitTag]; }
    int coins() const { return score / 30; }

    engine::Vec2 birdScale{1, 1};   // the squash after a bounce changes the pet's box; the scene keeps it
    int placementTotal = 0;
    std::array<engine::Vec2, 3> rowPoints;
    int jumpLock = 0;
    int rowIndex = 0;
    bool jumpSoundBlocked = false;
    std::array<Fruit, kFruitCount> fruits;
    std::array<Star, kStarCount> stars;

private:
    void resetPlatforms();
    void resetPlatform();
    void fillRow(float y);
    void resetBonus();
    void jump(bool super);
    void scroll(float d);
    // The pet's box centred on `at`, at the scale the scene gave it.
    engine::Rect birdBoxAt(engine::Vec2 at) const;

    engine::Random& random_;
    BounceSizes sizes_;
    BounceListener none_;
    BounceListener& listener_;
};

} // namespace bounce

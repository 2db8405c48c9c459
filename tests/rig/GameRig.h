#pragma once
// Drives the engine headless for tests: a fresh director with a fixed clock, a seeded random
// source, an in-memory store and captured log lines; fixed frame steps; touches, keys and
// lifecycle events at design coordinates; and finders over the scene graph.
// One rig at a time: constructing one resets the process-wide director, destroying it resets it again.
#include "TempDir.h"

#include <engine/Clock.h>
#include <engine/Node.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Director;
class Scene;
class Touch;
} // namespace engine

class GameRig {
public:
    // epochSeconds: what the fixed clock reads at start; seed: the random source's seed.
    explicit GameRig(double epochSeconds = 1'700'000'000, std::uint64_t seed = 1);
    ~GameRig();
    GameRig(const GameRig&) = delete;
    GameRig& operator=(const GameRig&) = delete;

    engine::Director& director() const;

    // --- Time ------------------------------------------------------------------------------
    // Runs whole frames of frameStep() seconds each (1/60 s unless changed).
    void step(int frames = 1);
    // Runs as many frames as it takes for `seconds` to pass (rounded up to whole frames).
    void advance(double seconds);
    void setFrameStep(float dt) { dt_ = dt; }
    float frameStep() const { return dt_; }
    engine::FixedClock& clock() const { return *clock_; }
    void setClock(double epochSeconds);
    engine::SeededRandom& random() const { return *random_; }
    void seed(std::uint64_t seed);

    // --- Input (design coordinates, y up; finger ids are the caller's) ----------------------
    void touchDown(int finger, float x, float y);
    void touchMove(int finger, float x, float y);
    void touchUp(int finger, float x, float y);
    void touchCancel(int finger);
    // Down and up at the same point in the same frame, finger 0.
    void tap(float x, float y);
    void back();
    void tilt(double x, double y, double z);
    // Through the installed application object; nothing happens when none is installed.
    void background();
    void foreground();

    // --- What is on screen -------------------------------------------------------------------
    engine::Scene* runningScene() const;
    const std::vector<std::string>& logLines() const { return log_; }
    // Whether some captured log line contains `text`.
    bool logged(const std::string& text) const;

    // --- Finders (depth first, drawing order; null / empty when nothing matches) -------------
    using Match = std::function<bool(const engine::Node&)>;
    static engine::Node* find(engine::Node* root, const Match& match);
    static std::vector<engine::Node*> findAll(engine::Node* root, const Match& match);
    // By class name as engine::className gives it ("MainScreen", "Sprite").
    static engine::Node* findByClass(engine::Node* root, const std::string& name);
    static std::vector<engine::Node*> findAllByClass(engine::Node* root, const std::string& name);
    // Follows tags from root: {1, 4} is the child tagged 4 of root's child tagged 1.
    static engine::Node* findByTags(engine::Node* root, std::initializer_list<int> path);
    // The node and every ancestor visible, no scale 0 on the way up, the node itself not fully
    // transparent (opacity is not inherited), and its world box overlapping the 768 x 1024 canvas.
    static bool isOnCanvas(const engine::Node* node);
    // The centre of a node's box on the canvas (where a player taps it).
    static engine::Vec2 centreOnCanvas(const engine::Node* node);

    // The folder the game writes into (photos, files): a fresh temporary one per rig.
    const TempDir& writableDir() const { return writable_; }

private:
    engine::Touch* touch(int finger) const;
    TempDir writable_{"myvum-rig"};
    float dt_ = 1.0f / 60;
    engine::FixedClock* clock_;
    engine::SeededRandom* random_;
    std::vector<std::string> log_;
    std::map<int, engine::Touch*> touches_;   // fingers down: one reference each
};

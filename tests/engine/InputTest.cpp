// Back key and accelerometer: delivery order, changes during a delivery, lifetimes, covered scenes.
#include "GameRig.h"

#include <engine/Director.h>
#include <engine/Input.h>
#include <engine/Layer.h>
#include <engine/Scene.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Logs each delivery under its name, then runs the optional hook, which lets a test change the
// registrations or destroy a delegate while the dispatcher is still delivering.
struct Keys : KeyDelegate, AccelerometerDelegate {
    Keys(std::string n, Log& l) : name(std::move(n)), log(l) {}
    void onBackKey() override {
        log.push_back(name);
        if (hook) hook();
    }
    void onAcceleration(const Acceleration& a) override { log.push_back(name + " " + std::to_string(int(a.x * 10))); }
    std::string name;
    Log& log;
    std::function<void()> hook;
};

TEST(InputTest, BackKeyReachesDelegatesInRegistrationOrder) {
    InputDispatcher input;
    Log log;
    Keys a("a", log), b("b", log);
    input.addKey(&b);
    input.addKey(&a);
    // Adding b again neither calls it twice nor moves it behind a.
    input.addKey(&b);   // once only
    input.backKey();
    EXPECT_EQ(log, (Log{"b", "a"}));
    input.removeKey(&b);
    input.backKey();
    EXPECT_EQ(log, (Log{"b", "a", "a"}));
}

TEST(InputTest, AccelerometerCarriesTheReading) {
    InputDispatcher input;
    Log log;
    Keys a("a", log);
    input.addAccelerometer(&a);
    // The x value 0.5 is logged as 5. The second reading, 0.7, would add "a 7" if the removal had
    // failed.
    input.acceleration({0.5, -1, 0, 2});
    input.removeAccelerometer(&a);
    input.acceleration({0.7, 0, 0, 3});
    EXPECT_EQ(log, (Log{"a 5"}));
}

TEST(InputTest, ChangesDuringDeliveryWaitForItsEnd) {
    InputDispatcher input;
    Log log;
    Keys a("a", log), b("b", log), c("c", log);
    input.addKey(&a);
    input.addKey(&b);
    // The queries reflect the changes at once, but the running delivery treats them differently: b
    // is skipped although its turn had not come, and c waits for the next key press.
    a.hook = [&] {
        input.removeKey(&b);
        input.addKey(&c);
        EXPECT_TRUE(input.containsKey(&c));
        EXPECT_FALSE(input.containsKey(&b));
    };
    input.backKey();
    EXPECT_EQ(log, (Log{"a"}));
    a.hook = nullptr;
    input.backKey();
    EXPECT_EQ(log, (Log{"a", "a", "c"}));
}

TEST(InputTest, DestroyedDelegateNeverDangles) {
    InputDispatcher input;
    Log log;
    Keys a("a", log);
    auto doomed = std::make_unique<Keys>("doomed", log);
    auto later = std::make_unique<Keys>("later", log);
    input.addKey(&a);
    // Registered between a and doomed, so when the hook destroys it the dispatcher still has to
    // step over its place and reach doomed.
    input.addKey(later.get());
    input.addKey(doomed.get());
    input.addAccelerometer(doomed.get());
    a.hook = [&] { later.reset(); };   // destroyed in the middle of a delivery
    input.backKey();
    // This one dies between deliveries and was registered for both kinds of input, so both the key
    // press and the reading that follow must pass it by.
    doomed.reset();
    a.hook = nullptr;
    input.backKey();
    input.acceleration({});
    EXPECT_EQ(log, (Log{"a", "doomed", "a"}));

    // And a delegate that outlives its dispatcher does not reach back into it.
    Keys survivor("survivor", log);
    { InputDispatcher local; local.addKey(&survivor); }
}

struct BackLayer : Layer {
    void onBackKey() override { ++presses; }
    int presses = 0;
};

// Each layer counts its own presses, which shows not only that the right one is called but also
// that the covered scene and the layer without a keypad are left out.
TEST(InputTest, BackKeyGoesOnlyToTheSceneOnTop) {
    GameRig rig;
    auto& d = rig.director();
    Scene* below = Scene::create();
    auto* under = createAutoreleased<BackLayer>();
    under->setKeypadEnabled(true);
    below->addChild(under);
    d.runWithScene(below);

    Scene* above = Scene::create();
    auto* over = createAutoreleased<BackLayer>();
    over->setKeypadEnabled(true);
    above->addChild(over);
    auto* off = createAutoreleased<BackLayer>();   // keypad never switched on
    above->addChild(off);
    Ptr<Scene> keepAbove(above);
    d.pushScene(above);
    // The frame lets the scene change take effect before the key is pressed; the same is done
    // after popScene.
    rig.step();

    rig.back();
    EXPECT_EQ(over->presses, 1);
    EXPECT_EQ(under->presses, 0);
    EXPECT_EQ(off->presses, 0);

    // keepAbove still owns the popped scene, so over can be read at the end to show that it got no
    // second press.
    d.popScene();
    rig.step();
    rig.back();
    EXPECT_EQ(under->presses, 1);
    EXPECT_EQ(over->presses, 1);
}

} // namespace

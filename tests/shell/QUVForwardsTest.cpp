// The shorthand forwards that could be wired to the wrong engine call: to / by, axis order,
// the plain easing forms, list ends, timers and sounds.
#include "GameRig.h"
#include "runner/PlaceholderPack.h"
#include "shell/QUVButtonImage.h"
#include "shell/QUVActionInterval.h"
#include "shell/QUVArray.h"
#include "shell/QUVCallFuncN.h"
#include "shell/QUVCallFuncND.h"
#include "shell/QUVCallFuncO.h"
#include "shell/QUVDelayTime.h"
#include "shell/QUVEaseBounce.h"
#include "shell/QUVEaseElastic.h"
#include "shell/QUVFadeIn.h"
#include "shell/QUVFadeOut.h"
#include "shell/QUVFadeTo.h"
#include "shell/QUVHide.h"
#include "shell/QUVImage.h"
#include "shell/QUVJumpBy.h"
#include "shell/QUVJumpTo.h"
#include "shell/QUVLayer.h"
#include "shell/QUVMoveBy.h"
#include "shell/QUVMoveTo.h"
#include "shell/QUVNavigation.h"
#include "shell/QUVRepeat.h"
#include "shell/QUVRotateBy.h"
#include "shell/QUVRotateTo.h"
#include "shell/QUVScaleBy.h"
#include "shell/QUVScaleTo.h"
#include "shell/QUVSequence.h"
#include "shell/QUVShow.h"
#include "shell/QUVSound.h"
#include "shell/QUVSpawn.h"
#include "shell/QUVString.h"
#include "shell/QUVTimer.h"

#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Menu.h>
#include <engine/RecordingAudio.h>
#include <engine/Scene.h>
#include <engine/Transition.h>

#include <gtest/gtest.h>

#include <cstddef>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// gtest builds a new fixture for each test, so nodes, timers and sounds set up in one test do not
// reach the next. The tests go through the rig's frames rather than calling the engine's update
// code themselves, which is how a forward wired to the wrong call shows up in what a node does.
class QUVForwardsTest : public ::testing::Test {
protected:
    // The file system goes in before the scene runs, since the button and transition tests need
    // the director to be complete. The closing step lets the director take up the scene, so a test
    // starts with a running scene to add nodes to.
    void SetUp() override {
        auto files = std::make_unique<FileSystem>();
        files->setAssetRoots({runner::placeholderPackDir()});
        files->setWritablePath(rig_.writableDir().string() + "/");
        rig_.director().setFiles(std::move(files));
        scene_ = Scene::create();
        rig_.director().runWithScene(scene_);
        rig_.step();
    }
    GameRig rig_;
    // Borrowed: SetUp hands it to the director, and the tests only add children to it and never
    // delete it.
    Scene* scene_ = nullptr;
};

// What the player would see of a node once its action has ended.
struct Look {
    Vec2 position;
    float scaleX, scaleY, rotation;
    int opacity;
    bool visible;
};

// One row of the table. make is a function rather than a ready action, so the action is created
// just before its node runs it, with no frame in between. name is printed with a failed check to
// tell which row it was.
struct ActionCase {
    const char* name;
    std::function<Action*()> make;
    Look end;
};

// The start values are chosen so that mixed-up forwards end in different places. MoveTo (30, 40)
// ends at (30, 40), while MoveBy ends at (10 + 30, 20 + 40) = (40, 60). ScaleBy multiplies, so 3
// and 4 on scale 2 give 6 and 8, and RotateBy adds 90 to 30. Unequal x and y values reveal swapped
// axes. The sequence with a null in it moves 1 + 2 and stops there, so x is 13; reading past the
// null would give 17.
TEST_F(QUVForwardsTest, ActionForwardsEndWhereTheirEngineActionWould) {
    // Every node starts at (10, 20), scale 2, rotation 30, half opacity, visible.
    const ActionCase cases[] = {
        {"MoveTo", [] { return QUVMoveTo::applyMove(0.5f, 30, 40); }, {{30, 40}, 2, 2, 30, 128, true}},
        {"MoveBy", [] { return QUVMoveBy::applyMove(0.5f, 30, 40); }, {{40, 60}, 2, 2, 30, 128, true}},
        {"JumpTo", [] { return QUVJumpTo::applyJump(0.5f, 30, 40, 80, 2); }, {{30, 40}, 2, 2, 30, 128, true}},
        {"JumpBy", [] { return QUVJumpBy::applyJump(0.5f, 30, 40, 80, 2); }, {{40, 60}, 2, 2, 30, 128, true}},
        {"ScaleTo", [] { return QUVScaleTo::applyScale(0.5f, 3); }, {{10, 20}, 3, 3, 30, 128, true}},
        {"ScaleTo xy", [] { return QUVScaleTo::applyScale(0.5f, 3, 4); }, {{10, 20}, 3, 4, 30, 128, true}},
        {"ScaleBy xy", [] { return QUVScaleBy::applyScale(0.5f, 3, 4); }, {{10, 20}, 6, 8, 30, 128, true}},
        {"RotateTo", [] { return QUVRotateTo::applyRotate(0.5f, 90); }, {{10, 20}, 2, 2, 90, 128, true}},
        {"RotateBy", [] { return QUVRotateBy::applyRotate(0.5f, 90); }, {{10, 20}, 2, 2, 120, 128, true}},
        {"Repeat", [] { return QUVRepeat::applyRepeat(QUVMoveBy::applyMove(0.1f, 10, 0), 3); }, {{40, 20}, 2, 2, 30, 128, true}},
        {"Sequence to null",
         [] { return QUVSequence::applySequence(QUVMoveBy::applyMove(0.1f, 1, 0), QUVMoveBy::applyMove(0.1f, 2, 0),
                                                static_cast<FiniteTimeAction*>(nullptr), QUVMoveBy::applyMove(0.1f, 4, 0)); },
         {{13, 20}, 2, 2, 30, 128, true}},
        {"Spawn", [] { return QUVSpawn::applyWithTwoActions(QUVMoveBy::applyMove(0.5f, 5, 0), QUVRotateBy::applyRotate(0.2f, 15)); },
         {{15, 20}, 2, 2, 45, 128, true}},
        {"EaseBounce", [] { return QUVEaseBounce::applyEaseBounce(QUVMoveTo::applyMove(0.5f, 0, 0)); }, {{0, 0}, 2, 2, 30, 128, true}},
        {"EaseElastic", [] { return QUVEaseElastic::applyEaseElastic(QUVMoveTo::applyMove(0.5f, 0, 0), 0.4f); }, {{0, 0}, 2, 2, 30, 128, true}},
        {"FadeIn", [] { return QUVFadeIn::applyFadeIn(0.5f); }, {{10, 20}, 2, 2, 30, 255, true}},
        {"FadeOut", [] { return QUVFadeOut::applyFadeOut(0.5f); }, {{10, 20}, 2, 2, 30, 0, true}},
        {"FadeTo", [] { return QUVFadeTo::applyFade(0.5f, 100); }, {{10, 20}, 2, 2, 30, 100, true}},
        {"Hide", [] { return QUVHide::create(); }, {{10, 20}, 2, 2, 30, 128, false}},
        {"Hide then Show", [] { return QUVSequence::applySequence(QUVHide::create(), QUVShow::create(), static_cast<FiniteTimeAction*>(nullptr)); },
         {{10, 20}, 2, 2, 30, 128, true}},
    };
    for (const auto& c : cases) {
        // A new node per row keeps one action's result out of the next row's start values. They
        // must match the ones the expected ends were worked out from.
        auto* node = Node::create();
        node->setPosition(10, 20);
        node->setScale(2);
        node->setRotation(30);
        node->setOpacity(128);
        scene_->addChild(node);
        node->runAction(c.make());
        // The longest action in the table lasts 0.5 s, so after one second none may still be
        // running, and the look below is the final one.
        rig_.advance(1.0);
        EXPECT_EQ(node->numberOfRunningActions(), 0u) << c.name;
        // Positions get a fixed tolerance because some rows end at 0, where EXPECT_FLOAT_EQ would
        // leave almost no room for rounding.
        EXPECT_NEAR(node->positionX(), c.end.position.x, 0.01f) << c.name;
        EXPECT_NEAR(node->positionY(), c.end.position.y, 0.01f) << c.name;
        EXPECT_FLOAT_EQ(node->scaleX(), c.end.scaleX) << c.name;
        EXPECT_FLOAT_EQ(node->scaleY(), c.end.scaleY) << c.name;
        EXPECT_FLOAT_EQ(node->rotation(), c.end.rotation) << c.name;
        // Cast to int so that it is compared and printed as a number like the expected value.
        EXPECT_EQ(int(node->opacity()), c.end.opacity) << c.name;
        EXPECT_EQ(node->isVisible(), c.end.visible) << c.name;
    }
}

// An end position cannot tell an easing-out curve from its easing-in twin, as both finish where
// the inner action does. This test therefore samples the curve itself at three points on the way.
// The delay is only there because an easing needs an action to wrap; nothing is run.
TEST_F(QUVForwardsTest, PlainElasticAndBounceAreTheSettlingForms) {
    auto* bounce = QUVEaseBounce::applyEaseBounce(QUVDelayTime::applyDelayTime(1));
    auto* elastic = QUVEaseElastic::applyEaseElastic(QUVDelayTime::applyDelayTime(1), 0.45f);
    for (float t : {0.2f, 0.5f, 0.8f}) {
        EXPECT_FLOAT_EQ(bounce->ease(t), easing::bounceOut(t)) << t;
        EXPECT_FLOAT_EQ(elastic->ease(t), easing::elasticOut(t, 0.45f)) << t;
    }
    // The period given by the caller must arrive unchanged, not be replaced by a default.
    EXPECT_FLOAT_EQ(elastic->period(), 0.45f);
}

// The lists end as the games write them: a bare `nullptr` or `NULL`, with what follows ignored.
TEST_F(QUVForwardsTest, ListFormsEndAtPlainNullptrOrNULL) {
    // The declared return type makes every argument a plain FiniteTimeAction pointer instead of
    // the delay's own type.
    auto d = [](float s) -> FiniteTimeAction* { return QUVDelayTime::applyDelayTime(s); };
    // 0.1 + 0.2 = 0.3; a result of 0.7 would mean that the delay behind the end mark was counted.
    EXPECT_FLOAT_EQ(QUVSequence::applySequence(d(0.1f), d(0.2f), nullptr, d(0.4f))->duration(), 0.3f);
    // NULL may be an integer constant rather than a nullptr, so it can take another path through
    // the overloads and is tried on its own.
    EXPECT_FLOAT_EQ(QUVSequence::applySequence(d(0.1f), d(0.2f), NULL, d(0.4f))->duration(), 0.3f);
    // A spawn lasts as long as its longest member, here 0.3; reading past the null would make it
    // 0.4.
    EXPECT_FLOAT_EQ(QUVSpawn::applySpawn(d(0.1f), d(0.3f), nullptr, d(0.4f))->duration(), 0.3f);
    EXPECT_FLOAT_EQ(QUVSpawn::applySpawn(d(0.1f), d(0.3f), NULL)->duration(), 0.3f);
    auto* a = QUVString::string("a");
    auto* b = QUVString::string("b");
    // The last a stands behind the null, so the array holds two objects, not three.
    EXPECT_EQ(QUVArray::setObjects(a, b, nullptr, a)->fetchObjectCount(), 2u);
    EXPECT_EQ(QUVArray::setObjects(a, NULL)->fetchObjectCount(), 1u);
}

// Covers the forms that take a ready-made list. From rest only the 0.2 before its null counts: a
// sequence lasts 0.1 + 0.2 = 0.3 and a spawn max(0.1, 0.2) = 0.2. In the array form the string is
// passed over without ending the list, so the 0.2 behind it still counts and the results are the
// same.
TEST_F(QUVForwardsTest, ListFormsStopAtTheFirstNullAndSkipWhatIsNotAnAction) {
    auto d = [](float s) -> FiniteTimeAction* { return QUVDelayTime::applyDelayTime(s); };
    std::vector<FiniteTimeAction*> rest = {d(0.2f), nullptr, d(0.4f)};
    // The null ends the argument list and does not become an element of the array.
    QUVArray* mixed = QUVArray::setObjects(d(0.1f), QUVString::string("not an action"), d(0.2f), static_cast<Ref*>(nullptr));

    EXPECT_FLOAT_EQ(QUVSequence::applyWithVariableList(d(0.1f), rest)->duration(), 0.3f);
    EXPECT_FLOAT_EQ(QUVSequence::applyWithArray(mixed)->duration(), 0.3f);
    // A null first action ends the list before rest is looked at. The result is still an action
    // that can be asked for its duration, which is 0.
    EXPECT_FLOAT_EQ(QUVSequence::applyWithVariableList(nullptr, rest)->duration(), 0);
    EXPECT_FLOAT_EQ(QUVSpawn::applySpawn(d(0.1f), d(0.2f), static_cast<FiniteTimeAction*>(nullptr), d(0.4f))->duration(), 0.2f);
    EXPECT_FLOAT_EQ(QUVSpawn::applyWithVariableList(d(0.1f), rest)->duration(), 0.2f);
    EXPECT_FLOAT_EQ(QUVSpawn::applyWithArray(mixed)->duration(), 0.2f);
    EXPECT_FLOAT_EQ(QUVActionInterval::applyActionInterval(0.7f)->duration(), 0.7f);
}

// Records what its call-backs and timers were given.
class Recorder : public Node {
public:
    // The node is autoreleased, so a test adds it to the scene to keep it beyond the current
    // frame.
    static Recorder* create() { return createAutoreleased<Recorder>(); }
    void withNode(Node* node) { log.push_back("node " + std::to_string(node->tag())); }
    // The cast is unchecked: data has to point to a null-terminated string that is still alive
    // when the call-back runs.
    void withData(Node* node, void* data) { log.push_back("data " + std::string(static_cast<const char*>(data))); }
    // The cast is unchecked here too, so only a QUVString may be passed as the object.
    void withObject(Ref* object) { log.push_back(std::string("object ") + static_cast<QUVString*>(object)->fetchstring()); }
    void tick(float) { ++ticks; }
    // Keeps the time steps instead of just counting, so a direct call with a known value can be
    // told from the frames' own calls.
    void update(float dt) override { updates.push_back(dt); }
    std::vector<std::string> log;
    int ticks = 0;
    std::vector<float> updates;
};

// The recorder is both the target and the node running the sequence, so one log shows what each
// call-back was given and that they ran in order. The tag 7 proves that the node itself was passed
// on.
TEST_F(QUVForwardsTest, CallBacksGetTheNodeTheDataAndTheObject) {
    auto* recorder = Recorder::create();
    recorder->setTag(7);
    scene_->addChild(recorder);
    // Static, so the pointer stays valid until the call-back uses it in a later frame.
    static char data[] = "crumbs";
    recorder->runAction(QUVSequence::applySequence(
        QUVCallFuncN::create(recorder, &Recorder::withNode), QUVCallFuncND::create(recorder, &Recorder::withData, data),
        QUVCallFuncO::create(recorder, &Recorder::withObject, QUVString::string("ball")), static_cast<FiniteTimeAction*>(nullptr)));
    rig_.step(2);
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"node 7", "data crumbs", "object ball"}));
}

// Three nodes with different timers share one clock, and pausing or unscheduling one must leave
// the others alone.
TEST_F(QUVForwardsTest, TimersRunOnTheNodesOwnSchedule) {
    auto* every = Recorder::create();
    auto* limited = Recorder::create();
    auto* once = Recorder::create();
    for (auto* r : {every, limited, once}) scene_->addChild(r);
    QUVTimer::QUVSchedule(every, &Recorder::tick, 0.5f);
    QUVTimer::QUVSchedule(limited, &Recorder::tick, 0.1f, 2, 1.0f);  // three calls, from 1 s on
    QUVTimer::QUVScheduleOnce(once, &Recorder::tick, 0.3f);
    // At 0.9 s the repeating timer has fired once, at 0.5, and is next due at 1.0. The limited one
    // is still in its 1 s delay, and the single one fired at 0.3.
    rig_.advance(0.9);
    EXPECT_EQ(every->ticks, 1);
    EXPECT_EQ(limited->ticks, 0);
    EXPECT_EQ(once->ticks, 1);

    // By 1.9 s the limited timer has made its three calls, at about 1.0, 1.1 and 1.2. The paused
    // node would have ticked again at 1.0 and 1.5, so its unchanged count shows the pause.
    QUVTimer::QUVPauseSchedulerAndActions(every);
    rig_.advance(1.0);
    EXPECT_EQ(every->ticks, 1);
    EXPECT_EQ(limited->ticks, 3);
    EXPECT_EQ(once->ticks, 1);
    // Resumed before it is unscheduled; otherwise the count could stay at 1 merely because the
    // node was still paused.
    QUVTimer::QUVResumeSchedulerAndActions(every);
    QUVTimer::QUVUnschedule(every, &Recorder::tick);
    rig_.advance(1.0);
    EXPECT_EQ(every->ticks, 1);

    // Calls update at once with the given step, without any schedule.
    QUVTimer::QUVUpdate(every, 0.25f);
    EXPECT_EQ(every->updates, (std::vector<float>{0.25f}));
    // Two frames with the update scheduled add two entries to the one above, and the two frames
    // after unscheduling add none, which makes three.
    QUVTimer::QUVScheduleUpdate(every);
    rig_.step(2);
    QUVTimer::QUVUnscheduleUpdate(every);
    rig_.step(2);
    EXPECT_EQ(every->updates.size(), 3u);
}

// Drives the sound forwards through the director's audio and then compares the recorded calls, in
// order, with the expected ones.
TEST_F(QUVForwardsTest, SoundsGoToTheSharedPlayer) {
    auto audio = std::make_unique<RecordingAudio>();
    // Taken before the move, since the unique_ptr is empty afterwards. The director owns the
    // player from then on.
    RecordingAudio* player = audio.get();
    rig_.director().setAudio(std::move(audio));

    QUVSound::playMusic("BGM.ogg");
    EXPECT_TRUE(QUVSound::checkMusicPlaying());
    QUVSound::pauseMusic();
    // Paused music does not count as playing.
    EXPECT_FALSE(QUVSound::checkPlayMusic());
    QUVSound::applyMusicVolume(0.3f);
    QUVSound::applyEffectsVolume(0.6f);
    unsigned id = QUVSound::playEffect("coin.ogg", true);
    QUVSound::pauseEffect(id);
    EXPECT_TRUE(player->isEffectPaused(id));
    QUVSound::stopEffect(id);
    QUVSound::stopMusic(true);

    std::vector<std::string> ops;
    // Only the names are compared, and in order. The questions asked on the way, such as whether
    // music is playing, do not appear among the calls.
    for (const auto& call : player->calls()) ops.push_back(call.op);
    EXPECT_EQ(ops, (std::vector<std::string>{"playMusic", "pauseMusic", "setMusicVolume", "setEffectsVolume", "playEffect",
                                             "pauseEffect", "stopEffect", "stopMusic"}));
    EXPECT_FALSE(player->calls()[0].loop);   // music loops only when asked
    // Entry 4 is playEffect, which was asked to loop.
    EXPECT_TRUE(player->calls()[4].loop);
    EXPECT_FLOAT_EQ(QUVSound::fetchMusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(QUVSound::fetchEffectsVolume(), 0.6f);
    EXPECT_FALSE(player->isEffectPlaying(id));
    EXPECT_EQ(player->musicFile(), "");
}

// The three overloads differ in what they leave out: colour and size, size alone, or nothing.
// Without a size the layer covers the director's window.
TEST_F(QUVForwardsTest, LayersAreAddedToTheParentInTheirColourAndSize) {
    Layer* plain = QUVLayer::layerAdd(scene_);
    ColorLayer* tinted = QUVLayer::layerAdd(scene_, 10, 20, 30, 180);
    ColorLayer* sized = QUVLayer::layerAdd(scene_, 0, 0, 0, 255, 300, 120);
    for (Node* layer : {static_cast<Node*>(plain), static_cast<Node*>(tinted), static_cast<Node*>(sized)})
        EXPECT_EQ(layer->parent(), scene_);
    EXPECT_EQ(tinted->color(), (Color3B{10, 20, 30}));
    EXPECT_EQ(int(tinted->opacity()), 180);
    EXPECT_EQ(QUVLayer::fetchContentSize(tinted), rig_.director().winSize());
    EXPECT_EQ(QUVLayer::fetchContentSize(sized), (Size{300, 120}));
    EXPECT_FALSE(QUVLayer::checkTouchEnabled(plain));

    // With the layer at (100, 200), the point (110, 230) lies at (10, 30) inside it. The result is
    // measured from the layer's corner, not its centre.
    QUVLayer::applyPosition(sized, 100, 200);
    EXPECT_EQ(QUVLayer::QUVconvertToNodeSpace(sized, {110, 230}), (Vec2{10, 30}));
}

// Each pair of axes gets two different values, so a setter or getter wired to the wrong axis is
// noticed. The sprite needs no scene, because the values are read back without a frame.
TEST_F(QUVForwardsTest, PropertyPairsSetWhatTheyRead) {
    auto* sprite = Sprite::create();
    QUVImage::applyPositionX(sprite, 5);
    QUVImage::applyPositionY(sprite, 9);
    QUVImage::applyScaleX(sprite, 2);
    QUVImage::applyScaleY(sprite, 3);
    QUVImage::applyHidden(sprite, true);
    QUVImage::applyAnchorPoint(sprite, 0.25f, 0.75f);
    // The fraction is cut off, not rounded: 127.9 is read back as 127.
    QUVImage::applyAlpha(sprite, 127.9f);
    QUVImage::applyFlipY(sprite, true);
    EXPECT_EQ(QUVImage::fetchPosition(sprite), (Vec2{5, 9}));
    EXPECT_FLOAT_EQ(QUVImage::fetchScaleX(sprite), 2);
    EXPECT_FLOAT_EQ(QUVImage::fetchScaleY(sprite), 3);
    EXPECT_TRUE(QUVImage::checkHidden(sprite));
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(QUVImage::fetchAnchorPoint(sprite), (Vec2{0.25f, 0.75f}));
    EXPECT_FLOAT_EQ(QUVImage::fetchAlpha(sprite), 127);
    // Only the y flip was set, so the x flip must have stayed off.
    EXPECT_FALSE(QUVImage::checkFlipX(sprite));
    EXPECT_TRUE(QUVImage::checkFlipY(sprite));
}

// Stands in as a button's target and keeps the senders as bare pointers, which are only compared
// and never followed.
class Pressed : public Node {
public:
    static Pressed* create() { return createAutoreleased<Pressed>(); }
    void onPress(Ref* sender) { senders.push_back(sender); }
    std::vector<Ref*> senders;
};

// Follows one button from creation through a tap to changes of picture, colour and opacity.
TEST_F(QUVForwardsTest, ImageButtonsCallTheirTargetAndSwapTheirPictures) {
    auto* owner = Pressed::create();
    scene_->addChild(owner);
    MenuItemImage* button = QUVButtonImage::imageAdd("Zub_Play_button.png", "Zub_mainplay.png", owner, &Pressed::onPress);
    // Has to be fatal, since the button is used from here on.
    ASSERT_NE(button, nullptr);
    // A normal picture that cannot be found yields no button at all, so callers have to expect
    // null.
    EXPECT_EQ(QUVButtonImage::imageAdd("Zub_nothing.png", "Zub_mainplay.png"), nullptr);
    auto* menu = Menu::create({button});
    // The button keeps its place at the menu's origin, so the tap goes to the same point.
    menu->setPosition(200, 300);
    scene_->addChild(menu);
    rig_.step();
    rig_.tap(200, 300);
    rig_.step();
    // Comparing the whole list checks two things: the target was called exactly once, and the
    // sender was the button.
    EXPECT_EQ(owner->senders, (std::vector<Ref*>{button}));

    QUVButtonImage::changeNormalImage(button, "multi-lang.png");
    QUVButtonImage::changeSelectedImage(button, "Zub_Play_button.png");
    QUVButtonImage::changeNormalImage(button, "Zub_nothing.png");   // cannot load: keeps the picture
    EXPECT_EQ(static_cast<Sprite*>(button->normalImage())->pictureName(), "multi-lang.png");
    EXPECT_EQ(static_cast<Sprite*>(button->selectedImage())->pictureName(), "Zub_Play_button.png");

    // Colour parts lose their fraction and are held within 0 to 255, so 12.9, 300 and -4 become
    // 12, 255 and 0. The picture inside the button must take the same colour.
    QUVButtonImage::applyColor(button, 12.9f, 300, -4);
    QUVButtonImage::applyAlpha(button, 99.99f);
    EXPECT_EQ(button->color(), (Color3B{12, 255, 0}));
    EXPECT_EQ(static_cast<Sprite*>(button->normalImage())->color(), (Color3B{12, 255, 0}));
    EXPECT_FLOAT_EQ(QUVButtonImage::fetchAlpha(button), 99);
}

// Numbers 0 and 33 are accepted while -1 and 34 are refused, which pins both ends of the range;
// the others sample the middle.
TEST_F(QUVForwardsTest, NumberedTransitionsBringTheSceneInAfterTheirDuration) {
    for (int number : {0, 1, 9, 15, 24, 33}) {
        // From the second round on, this is the scene that the previous round brought in.
        Scene* before = rig_.runningScene();
        Scene* next = Scene::create();
        QUVNavigation::presentView(next, number, 0.5f);
        rig_.step();
        // While the change lasts, the running scene is the transition itself, holding the old and
        // the new scene.
        auto* change = dynamic_cast<Transition*>(rig_.runningScene());
        ASSERT_NE(change, nullptr) << number;
        EXPECT_EQ(change->inScene(), next) << number;
        EXPECT_EQ(change->outScene(), before) << number;
        EXPECT_FLOAT_EQ(change->duration(), 0.5f) << number;
        // Goes past the 0.5 s duration, after which the new scene must have replaced the
        // transition.
        rig_.advance(0.6);
        EXPECT_EQ(rig_.runningScene(), next) << number;
    }
    Scene* settled = rig_.runningScene();
    // An unknown number leaves the running scene in place; there is no plain switch without a
    // transition instead.
    for (int number : {-1, 34, 100}) {
        QUVNavigation::presentView(Scene::create(), number, 0.5f);
        rig_.step();
        EXPECT_EQ(rig_.runningScene(), settled) << number;
    }
}

} // namespace

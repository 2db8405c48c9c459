/*
 * Drives the application through launch, background and foreground, and checks what reaches the
 * director, the audio recorder and the store. Each test calls launch itself, so it can prepare the
 * store beforehand or put another scene in place afterwards. Two doubles do the observing: a store
 * that writes down the order of its calls, and a layer that counts the saves asked of it.
 */
#include "ShellFixture.h"
#include "shell/PetStateKeeper.h"

#include <engine/Layer.h>
#include <engine/Scheduler.h>
#include <engine/Store.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

class AppDelegateTest : public ShellFixture {};

// Every bool write and every flush, in order.
class StoreEvents : public engine::MemoryStore {
public:
    void setBool(const std::string& key, bool value) override {
        events.push_back(key + "=" + (value ? "true" : "false"));
        MemoryStore::setBool(key, value);
    }
    // Int writes are recorded by key alone, so such an entry has no "=value" part to be mistaken
    // for a bool write.
    void setInt(const std::string& key, int value) override {
        events.push_back(key);
        MemoryStore::setInt(key, value);
    }
    void commit() override {
        events.push_back("flush");
        MemoryStore::commit();
    }
    std::vector<std::string> events;
};

TEST_F(AppDelegateTest, LaunchShowsTitleWithLoopingMusicAndClearsPauseFlag) {
    auto events = std::make_unique<StoreEvents>();
    // The director takes ownership of the store in the next step; this plain pointer is how the
    // test still reads the events, and it is good while that store stays installed.
    StoreEvents* recorded = events.get();
    rig_.director().setStore(std::move(events));
    auto& store = rig_.director().store();
    // Written through the recording store, so events already starts with "ISGAMEPAUSED=true"
    // before launch. The search further down therefore has to name the false value.
    store.setBool("ISGAMEPAUSED", true);  // the last run was killed while a mini-game was paused
    launch();
    EXPECT_NE(title(), nullptr);
    EXPECT_EQ(rig_.director().winSize(), engine::Size(768, 1024));
    EXPECT_EQ(rig_.director().resolutionPolicy(), engine::ResolutionPolicy::ExactFit);
    EXPECT_EQ(rig_.director().projection(), engine::Projection::TwoD);
    EXPECT_FLOAT_EQ(audio_->musicVolume(), 0.3f);
    EXPECT_EQ(audio_->musicFile(), "BGM.ogg");
    EXPECT_TRUE(audio_->isMusicPlaying());
    EXPECT_FALSE(store.getBool("ISGAMEPAUSED"));

    // The volume is set before the music starts, which loops.
    std::vector<std::string> order;
    // Collects every call of the two kinds, so the comparison below also fails if either is made
    // twice.
    for (const auto& call : audio_->calls()) {
        if (call.op == "setMusicVolume" || call.op == "playMusic") order.push_back(call.op);
        if (call.op == "playMusic") {
            EXPECT_TRUE(call.loop);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"setMusicVolume", "playMusic"}));
    // The flag is flushed straight after it is written, not left to a later flush of the title's.
    const auto& e = recorded->events;
    // Searching from the back finds the last such write. In reverse order std::prev steps to the
    // event recorded just after it: with "ISGAMEPAUSED=false", "flush" at the end, written is the
    // first of these and std::prev(written) the second. If the write were the very last event,
    // written would equal rbegin and there would be nothing to step to, hence the second
    // assertion.
    auto written = std::find(e.rbegin(), e.rend(), "ISGAMEPAUSED=false");
    ASSERT_NE(written, e.rend());
    ASSERT_NE(written, e.rbegin()) << "nothing follows the write";
    EXPECT_EQ(*std::prev(written), "flush");
}

// The counts of exactly one show that each lifecycle event passes on a single pause or resume for
// the effects.
TEST_F(AppDelegateTest, BackgroundStopsLoopAndSoundForegroundResumes) {
    launch();
    rig_.background();
    EXPECT_FALSE(rig_.director().isAnimating());
    EXPECT_FALSE(audio_->isMusicPlaying());
    EXPECT_EQ(audio_->count("pauseAllEffects"), 1u);
    rig_.foreground();
    EXPECT_TRUE(rig_.director().isAnimating());
    EXPECT_TRUE(audio_->isMusicPlaying());
    EXPECT_EQ(audio_->count("resumeAllEffects"), 1u);
}

// A home stand-in that counts its saves.
class CountingHome : public engine::Layer, public PetStateKeeper {
public:
    bool hasLoadedPetState() const override { return loaded; }
    void Update_Zub_User_Data() override { ++saves; }
    bool loaded = false;
    int saves = 0;
};

TEST_F(AppDelegateTest, BackgroundSavesOnlyAHomeThatHasLoadedItsPet) {
    launch();
    auto* home = engine::createAutoreleased<CountingHome>();
    auto* scene = engine::Scene::create();
    // Scene and layer both carry tag 1. The next test leaves the scene's tag out, and then nothing
    // is saved.
    scene->setTag(1);
    scene->addChild(home, 0, 1);
    rig_.director().replaceScene(scene);
    rig_.step();

    rig_.background();
    rig_.foreground();
    EXPECT_EQ(home->saves, 0);  // still within its start-up: placeholders only

    // Only this flag changes between the two background events, so the one save must come from it.
    home->loaded = true;
    rig_.background();
    EXPECT_EQ(home->saves, 1);
}

TEST_F(AppDelegateTest, BackgroundFromTitleOrAnUntaggedSceneSavesNothing) {
    launch();
    auto* home = engine::createAutoreleased<CountingHome>();
    // The home counts as loaded here, so an absent save is down to the scene's missing tag and not
    // to the start-up case.
    home->loaded = true;
    auto* scene = engine::Scene::create();  // a mini-game: no tag
    scene->addChild(home, 0, 1);
    rig_.director().pushScene(scene);
    rig_.step();
    rig_.background();
    EXPECT_EQ(home->saves, 0);
}

TEST_F(AppDelegateTest, ForegroundKeepsAPausedGamePaused) {
    launch();
    auto* game = engine::Layer::create();
    title()->addChild(game);
    // Pauses this one layer while the director's loop keeps running. Foreground has to restart the
    // loop without also resuming targets that were paused beforehand.
    game->pauseSchedulerAndActions();
    rig_.background();
    rig_.foreground();
    EXPECT_TRUE(rig_.director().scheduler().isTargetPaused(game));
}

} // namespace

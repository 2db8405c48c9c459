// Every way the desktop window ends goes through the background save first: the close button, the
// window manager's close, the window destroyed by another client (the display's X error) and the
// signals that end a process. Each run plays into the home until it has loaded the pet, puts a
// stale value in the store behind the game's back, ends the window and finds the home's own value
// saved over it.
#include "DesktopWindow.h"
#include "WindowEnding.h"
#include "runner/PlaceholderPack.h"
#include "TempDir.h"

#include <engine/Director.h>
#include <engine/Store.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <csignal>
#include <functional>

namespace {

constexpr float kStep = 0.2f;
constexpr int kEndFrame = 50;   // 10 s in: the home started at 2.8 s and loaded the pet 5 s later
constexpr const char* kLove = "ZUB_1_LOVE_PROGRESS";

void push(SDL_Event e) { SDL_PushEvent(&e); }

Uint32 windowId() {
    for (Uint32 id = 1; id < 256; ++id)
        if (SDL_GetWindowFromID(id)) return id;
    return 0;
}

struct Ending {
    const char* name;
    std::function<void()> end;
};

const Ending kEndings[] = {
    {"the close button", [] { push({.type = SDL_QUIT}); }},
    {"the window manager's close",
     [] {
         SDL_Event e{};
         e.type = SDL_WINDOWEVENT;
         e.window.event = SDL_WINDOWEVENT_CLOSE;
         e.window.windowID = windowId();
         push(e);
     }},
    // What xdotool's windowclose leads to: the next picture put into the gone window errs.
    {"the window destroyed", [] { desktop::WindowEnding::displayError(9 /* BadDrawable */, 130, 3 /* ShmPutImage */); }},
    {"SIGTERM", [] { std::raise(SIGTERM); }},
    {"SIGINT", [] { std::raise(SIGINT); }},
    {"SIGHUP", [] { std::raise(SIGHUP); }},
};

TEST(WindowEnding, EveryWayTheWindowEndsSavesThePetFirst) {
    for (const Ending& ending : kEndings) {
        SCOPED_TRACE(ending.name);
        TempDir data("window-ending");
        runner::SessionConfig config;
        config.dataDir = data.string();
        config.assetRoots = {runner::placeholderPackDir()};
        runner::Session session(config);
        int frames = 0;
        bool overran = false;
        desktop::WindowRun run;
        run.fixedStep = kStep;
        run.afterFrame = [&] {
            ++frames;
            if (frames == 13) session.touchDown(0, {387, 297});   // the title's play button
            if (frames == 14) session.touchUp(0, {387, 297});
            if (frames == kEndFrame) {
                ASSERT_NE(engine::Director::get().store().getInt(kLove), 0) << "the home has loaded and written the pet";
                engine::Director::get().store().setInt(kLove, 1);
                ending.end();
            }
            if (frames == kEndFrame + 10) {   // not ended: close it so that the test goes on
                overran = true;
                push({.type = SDL_QUIT});
            }
        };
        EXPECT_EQ(desktop::runWindow(session, run), 0);
        EXPECT_FALSE(overran) << "the window did not end";
        EXPECT_EQ(frames, kEndFrame) << "nothing ran after the end";
        EXPECT_TRUE(session.isInBackground());
        EXPECT_NE(engine::Director::get().store().getInt(kLove), 1) << "the home saved the pet before the window went";
    }
}

} // namespace

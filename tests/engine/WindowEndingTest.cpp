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

#include <cctype>
#include <csignal>
#include <functional>
#include <ostream>
#include <string>

namespace {

constexpr float kStep = 0.1f;
constexpr int kEndFrame = 100;   // 10 s in: the home started at 2.6 s and loaded the pet 5 s later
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

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class WindowEndingTest : public ::testing::TestWithParam<Ending> {};

TEST_P(WindowEndingTest, SavesThePetFirst) {
    // Drawn in software: what counts here is how the window ends, and the GL driver's own
    // allocations would only cloud the leak check.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const Ending& ending = GetParam();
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
        if (frames == 25) session.touchDown(0, {387, 297});   // the title's play button
        if (frames == 26) session.touchUp(0, {387, 297});
        if (frames == kEndFrame) {
            ASSERT_NE(engine::Director::get().store().getInt(kLove), 0) << "the home has written the pet";
            engine::Director::get().store().setInt(kLove, 1);
            ending.end();
        }
        if (frames == kEndFrame + 20) {   // not ended: close it so that the test goes on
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

INSTANTIATE_TEST_SUITE_P(EveryWay, WindowEndingTest, ::testing::ValuesIn(kEndings), [](const auto& info) {
    std::string name;
    bool wordStart = true;
    for (char c : std::string(info.param.name)) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += wordStart ? char(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = c == ' ';
    }
    return name;
});

} // namespace

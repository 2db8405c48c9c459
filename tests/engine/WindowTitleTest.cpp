// The window's title tells the player when progress is not being saved: here the disk starts to
// refuse the store's writes once the home has loaded (the process may grow no file, as under a
// file-size limit of 0), and the next frame's title says so.
#include "DesktopWindow.h"
#include "InChild.h"
#include "runner/PlaceholderPack.h"
#include "TempDir.h"

#include <engine/Director.h>
#include <engine/Store.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <csignal>
#include <string>
#include <sys/resource.h>

namespace {

std::string windowTitle() {
    for (Uint32 id = 1; id < 256; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return SDL_GetWindowTitle(window);
    return "no window";
}

// The titles seen before and after the disk refuses, and how the window ended, from a child
// process (the file-size limit is the process's).
std::string titlesWhenTheDiskRefuses(const std::string& dataDir) {
    std::signal(SIGXFSZ, SIG_IGN);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    runner::SessionConfig config;
    config.dataDir = dataDir;
    config.assetRoots = {runner::placeholderPackDir()};
    runner::Session session(config);
    std::string titles;
    int frames = 0;
    desktop::WindowRun run;
    run.fixedStep = 0.1f;
    run.afterFrame = [&] {
        ++frames;
        if (frames == 25) session.touchDown(0, {387, 297});   // the title's play button
        if (frames == 26) session.touchUp(0, {387, 297});
        if (frames == 100) {   // the home has loaded the pet
            titles = windowTitle();
            rlimit none{0, 0};
            if (setrlimit(RLIMIT_FSIZE, &none) != 0) titles = "no limit";
            auto& store = engine::Director::get().store();
            store.setInt("Coins", store.getInt("Coins") - 1);
            store.flush();
        }
        if (frames == 101) {
            titles += " | " + windowTitle();
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        }
    };
    int code = desktop::runWindow(session, run);
    return titles + " | exit " + std::to_string(code);
}

TEST(WindowTitleTest, SaysProgressIsNotSavedOnceTheDiskRefusesAWrite) {
    TempDir data("window-title");
    EXPECT_EQ(inChild([&] { return titlesWhenTheDiskRefuses(data.string()); }),
              "My Vum | My Vum - progress is not being saved | exit 0");
}

} // namespace

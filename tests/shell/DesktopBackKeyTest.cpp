// The window's keys: the back key on the title closes the window; anywhere else it only goes back.
#include "TempDir.h"
#include "shell/MainScreen.h"
#include "runner/PlaceholderPack.h"
#include "runner/Session.h"
#include "runner/WindowKeys.h"

#include <engine/Director.h>
#include <engine/Scene.h>

#include <gtest/gtest.h>

namespace {

using runner::AfterKey;

// The braces zero the whole event first, so fields not set here, such as the modifier keys, read
// as none.
SDL_KeyboardEvent keyDown(SDL_Keycode key, bool repeat = false) {
    SDL_KeyboardEvent e{};
    e.type = SDL_KEYDOWN;
    e.state = SDL_PRESSED;
    e.repeat = repeat ? 1 : 0;
    e.keysym.sym = key;
    return e;
}

class DesktopBackKeyTest : public ::testing::Test {
protected:
    // Runs before each test, so each one begins with its own session, on a title that has come to
    // rest.
    DesktopBackKeyTest() {
        session_.launch();
        run(3.5);   // the title's intro is over
    }
    void run(double seconds) {
        // Counts whole frames and drops any remainder: 3.5 s is 210 frames and 0.1 s is 6.
        for (int frame = 0; frame < int(seconds * 60); ++frame) session_.frame(1.0f / 60);
    }
    // Down and up arrive with no frame between them; the 6 frames afterwards let the result of the
    // tap show.
    void tap(engine::Vec2 at) {
        session_.touchDown(0, at);
        session_.touchUp(0, at);
        run(0.1);
    }
    // Looks only at the running scene's direct children. Null means that another screen is showing
    // or that no scene is running, which the tests use to tell whether the title was left.
    static MainScreen* title() {
        auto* scene = engine::Director::get().runningScene();
        if (!scene) return nullptr;
        for (auto* child : scene->children())
            if (auto* screen = dynamic_cast<MainScreen*>(child)) return screen;
        return nullptr;
    }

    runner::SessionConfig config() const {
        runner::SessionConfig c;
        c.dataDir = folder_.string();
        c.assetRoots = {runner::placeholderPackDir()};
        return c;
    }

    // Must stay declared before session_: config() reads the folder's path while session_ is being
    // built, and the reverse order of destruction ends the session before its folder is deleted.
    TempDir folder_{"desktop-keys"};
    runner::Session session_{config()};
};

TEST_F(DesktopBackKeyTest, OnlyAFreshBackKeyOnTheTitleClosesTheWindow) {
    struct Case { const char* what; SDL_Keycode key; bool repeat; AfterKey want; };
    // All four cases share one session. pressKey only returns its verdict, so the title is still
    // there for Backspace after Escape has asked to close; the assertion in the loop checks that
    // before each key.
    const Case cases[] = {
        {"a held key's repeat", SDLK_ESCAPE, true, AfterKey::KeepRunning},
        {"a key that is no back key", SDLK_SPACE, false, AfterKey::KeepRunning},
        {"Escape", SDLK_ESCAPE, false, AfterKey::CloseWindow},
        {"Backspace", SDLK_BACKSPACE, false, AfterKey::CloseWindow},
    };
    for (const Case& c : cases) {
        ASSERT_NE(title(), nullptr) << c.what;
        EXPECT_EQ(runner::pressKey(session_, keyDown(c.key, c.repeat)), c.want) << c.what;
    }
}

TEST_F(DesktopBackKeyTest, BackKeyWithTheLanguagePopupOpenClosesOnlyThePopup) {
    // The language button's resting place, the same point that MainScreenTest expects after the
    // intro.
    tap({387.08f, 147.39f});
    ASSERT_NE(title()->childByTag(MainScreen::kLanguagePopupTag), nullptr);
    EXPECT_EQ(runner::pressKey(session_, keyDown(SDLK_ESCAPE)), AfterKey::KeepRunning);
    EXPECT_EQ(title()->childByTag(MainScreen::kLanguagePopupTag), nullptr);
    // The same key now closes the window, which shows that the first press was used up by the
    // popup.
    EXPECT_EQ(runner::pressKey(session_, keyDown(SDLK_ESCAPE)), AfterKey::CloseWindow);
}

TEST_F(DesktopBackKeyTest, BackKeyInTheHomeReturnsToTheTitleAndTheWindowStays) {
    // A point on the play button, whose resting place is about 387.08, 297.39.
    tap({387, 297});
    run(8);             // past the home's loading cover: a first game opens its tutorial
    tap({680, 820});    // whose close button gives the room back
    ASSERT_EQ(title(), nullptr);
    EXPECT_EQ(runner::pressKey(session_, keyDown(SDLK_ESCAPE)), AfterKey::KeepRunning);
    // The title is looked for after 6 more frames, not straight after the key, so that the change
    // of scene has time to happen.
    run(0.1);
    EXPECT_NE(title(), nullptr);
}

} // namespace

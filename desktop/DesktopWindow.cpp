#include "DesktopWindow.h"

#include "MouseFingers.h"
#include "WindowEnding.h"

#include "runner/WindowKeys.h"

#include <engine/Director.h>
#include <engine/FrameTimer.h>
#include <engine/Log.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>
#include <engine/SqliteStore.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

constexpr float kCanvasWidth = 768, kCanvasHeight = 1024;
constexpr float kScreenShare = 0.9f;   // of the usable screen the window may take
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kTilt = 0.5;   // g along an axis while its arrow key is held

struct SdlVideo {
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    ~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }
};

struct WindowHandle {
    SDL_Window* window;
    ~WindowHandle() { if (window) SDL_DestroyWindow(window); }
};

// The window's renderer lives in the director; it must go before the window it draws into.
struct WindowRenderer {
    bool ok;
    explicit WindowRenderer(SDL_Window* window) {
        engine::Director::get().setRenderer(engine::makeWindowRenderer(window));
        ok = engine::Director::get().renderer() != nullptr;
    }
    ~WindowRenderer() {
        if (auto* director = engine::Director::current()) director->setRenderer(nullptr);
    }
};

// The canvas scaled down (never up) to fit the screen, aspect kept; the player may resize it after.
SDL_Point windowSize() {
    SDL_Rect usable{0, 0, int(kCanvasWidth), int(kCanvasHeight)};
    SDL_GetDisplayUsableBounds(0, &usable);
    float scale = std::min({1.0f, kScreenShare * usable.w / kCanvasWidth, kScreenShare * usable.h / kCanvasHeight});
    return {int(kCanvasWidth * scale), int(kCanvasHeight * scale)};
}

void updateFrameSize(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w > 0 && h > 0) engine::Director::get().setFrameSize({float(w), float(h)});
}

// The title says when this run's progress is not being saved: the store runs from memory, from
// the start or since the disk refused a write (full, or past a file-size limit).
const char* title() {
    auto* store = dynamic_cast<engine::SqliteStore*>(&engine::Director::get().store());
    return store && !store->onDisk() ? "My Vum - progress is not being saved" : "My Vum";
}

void deliverTilt(runner::Session& session) {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    double x = (keys[SDL_SCANCODE_RIGHT] ? kTilt : 0) - (keys[SDL_SCANCODE_LEFT] ? kTilt : 0);
    double y = (keys[SDL_SCANCODE_UP] ? kTilt : 0) - (keys[SDL_SCANCODE_DOWN] ? kTilt : 0);
    session.tilt(x, y, -std::sqrt(std::max(0.0, 1 - x * x - y * y)));
}

} // namespace

int runWindow(runner::Session& session, const WindowRun& run) {
    WindowEnding ending(session);   // outlives the video: the display's last errors still come to it
    SdlVideo video;
    if (!video.ok) {
        engine::warn("window: cannot start video: %s", SDL_GetError());
        return 1;
    }
    SDL_Point size = windowSize();
    const char* shownTitle = title();
    WindowHandle handle{SDL_CreateWindow(shownTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)};
    if (!handle.window) {
        engine::warn("window: cannot open: %s", SDL_GetError());
        return 1;
    }
    SDL_Window* window = handle.window;
    WindowRenderer renderer(window);
    if (!renderer.ok) return 1;
    updateFrameSize(window);
    session.launch();

    MouseFingers fingers(session);
    bool running = true, minimised = false;
    Uint64 last = SDL_GetPerformanceCounter();
    const double perSecond = double(SDL_GetPerformanceFrequency());
    // Game time follows the real time between frames, so a slow machine does not slow the game.
    engine::FrameTimer timer;
    timer.restart(engine::steadySeconds());
    while (running) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT:
                // Closing the window leaves the game as a device's background does: the home saves.
                session.quit();
                running = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    session.quit();   // the window manager's close, as the close button
                    running = false;
                }
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateFrameSize(window);
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised) { minimised = true; session.background(); }
                if (e.window.event == SDL_WINDOWEVENT_RESTORED && minimised) {
                    minimised = false;
                    timer.restart(engine::steadySeconds());   // the time away is not one long frame
                    session.foreground();
                }
                break;
            case SDL_KEYDOWN:
                // The back key on the title quits, as closing the window does.
                if (runner::pressKey(session, e.key) == runner::AfterKey::CloseWindow) {
                    session.quit();
                    running = false;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) fingers.press({float(e.button.x), float(e.button.y)}, SDL_GetModState() & KMOD_CTRL);
                break;
            case SDL_MOUSEMOTION:
                fingers.drag({float(e.motion.x), float(e.motion.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) fingers.release({float(e.button.x), float(e.button.y)});
                break;
            default: break;
            }
        }
        // A signal or the window destroyed under us: the same way out, before anything draws again.
        if (running && ending.requested()) {
            session.quit();
            running = false;
        }
        if (!running) break;
        deliverTilt(session);
        session.frame(run.fixedStep > 0 ? run.fixedStep : timer.step(engine::steadySeconds()));
        if (const char* now = title(); now != shownTitle) SDL_SetWindowTitle(window, shownTitle = now);
        if (!minimised) {
            auto& director = engine::Director::get();
            director.draw();
            director.renderer()->present();
        }
        if (run.afterFrame) run.afterFrame();
        if (run.fixedStep > 0) continue;

        // Pace to at most 60 frames a second.
        double spent = double(SDL_GetPerformanceCounter() - last) / perSecond;
        if (spent < kFrameSeconds) SDL_Delay(Uint32((kFrameSeconds - spent) * 1000));
        last = SDL_GetPerformanceCounter();
    }
    return 0;
}

void tellPlayer(const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "My Vum", message.c_str(), nullptr);
}

} // namespace desktop

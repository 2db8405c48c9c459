#include "DesktopWindow.h"

#include "MouseFingers.h"

#include <engine/Director.h>
#include <engine/Log.h>

#include <SDL.h>

#include <cmath>

namespace desktop {
namespace {

constexpr int kWindowWidth = 576, kWindowHeight = 768;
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

void updateFrameSize(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w > 0 && h > 0) engine::Director::get().setFrameSize({float(w), float(h)});
}

void deliverTilt(runner::Session& session) {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    double x = (keys[SDL_SCANCODE_RIGHT] ? kTilt : 0) - (keys[SDL_SCANCODE_LEFT] ? kTilt : 0);
    double y = (keys[SDL_SCANCODE_UP] ? kTilt : 0) - (keys[SDL_SCANCODE_DOWN] ? kTilt : 0);
    session.tilt(x, y, -std::sqrt(std::max(0.0, 1 - x * x - y * y)));
}

} // namespace

int runWindow(runner::Session& session) {
    SdlVideo video;
    if (!video.ok) {
        engine::log("window: cannot start video: %s", SDL_GetError());
        return 1;
    }
    WindowHandle handle{SDL_CreateWindow("My Vum", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth, kWindowHeight,
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)};
    if (!handle.window) {
        engine::log("window: cannot open: %s", SDL_GetError());
        return 1;
    }
    SDL_Window* window = handle.window;
    updateFrameSize(window);
    session.launch();

    MouseFingers fingers(session);
    bool running = true, minimised = false;
    Uint64 last = SDL_GetPerformanceCounter();
    const double perSecond = double(SDL_GetPerformanceFrequency());
    while (running) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT: running = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateFrameSize(window);
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised) { minimised = true; session.background(); }
                if (e.window.event == SDL_WINDOWEVENT_RESTORED && minimised) { minimised = false; session.foreground(); }
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE)) session.backKey();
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
        deliverTilt(session);
        session.frame(float(kFrameSeconds));
        if (!minimised) engine::Director::get().draw();

        // Pace to 60 frames a second.
        double spent = double(SDL_GetPerformanceCounter() - last) / perSecond;
        if (spent < kFrameSeconds) SDL_Delay(Uint32((kFrameSeconds - spent) * 1000));
        last = SDL_GetPerformanceCounter();
    }
    return 0;
}

} // namespace desktop

#include "WindowEnding.h"

#include <engine/Log.h>

#include <X11/Xlib.h>

#include <csignal>
#include <cstring>

namespace desktop {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Written by the signal handler and by the X error handler, read by the loop.
volatile std::sig_atomic_t endingSignal = 0;
volatile std::sig_atomic_t displayErrorCode = 0;
volatile std::sig_atomic_t displayRequest = 0;
volatile std::sig_atomic_t displayMinor = 0;
// The session a lost display still saves (the only thing left to do then).
runner::Session* lastSession = nullptr;

extern "C" void onEndingSignal(int signal) { endingSignal = signal; }

int onXError(Display*, XErrorEvent* error) {
    WindowEnding::displayError(error->error_code, error->request_code, error->minor_code);
    return 0;   // carry on: the loop ends the window through the save
}

int onXConnectionLost(Display*) {
    engine::warn("window: the display is gone; saving before the process ends");
    if (lastSession) lastSession->quit();
    return 0;   // Xlib ends the process after this
}

} // namespace

struct WindowEnding::Saved {
    struct sigaction actions[std::size(kSignals)];
    XErrorHandler error = nullptr;
    XIOErrorHandler connection = nullptr;
};

// Xlib's handlers are the process's, whether a display is open or not (SDL loads the same
// library): set here, they serve whichever display SDL opens later.
WindowEnding::WindowEnding(runner::Session& session) : saved_(std::make_unique<Saved>()) {
    endingSignal = 0;
    displayErrorCode = 0;
    lastSession = &session;
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &saved_->actions[i]);
    saved_->error = XSetErrorHandler(onXError);
    saved_->connection = XSetIOErrorHandler(onXConnectionLost);
}

WindowEnding::~WindowEnding() {
    XSetErrorHandler(saved_->error);
    XSetIOErrorHandler(saved_->connection);
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &saved_->actions[i], nullptr);
    lastSession = nullptr;
}

void WindowEnding::displayError(int errorCode, int requestCode, int minorCode) {
    if (displayErrorCode) return;   // the first error says it
    displayRequest = requestCode;
    displayMinor = minorCode;
    displayErrorCode = errorCode;
}

bool WindowEnding::requested() {
    int signal = endingSignal, error = displayErrorCode;
    if (!signal && !error) return false;
    if (!told_) {
        told_ = true;
        if (signal)
            engine::log("window: signal %d (%s); saving and closing", signal, strsignal(signal));
        else
            engine::log("window: the display reports X error %d on request %d.%d (the window is gone); saving and "
                        "closing",
                        error, int(displayRequest), int(displayMinor));
    }
    return true;
}

} // namespace desktop

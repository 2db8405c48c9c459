#pragma once
// The ways the desktop window ends besides its own close events: a signal (SIGTERM, SIGINT,
// SIGHUP) or an X error, which is how the display reports that another client destroyed the
// window (Xlib's own handler would end the process on the spot, before any save, for any X error,
// so every one is taken as the end of the window). Both only set a
// flag here; the window's loop reads it and leaves the same way as by the close button, through
// the background save. A display that is lost altogether cannot be survived: the save runs before
// Xlib ends the process.
#include "runner/Session.h"

#include <memory>

namespace desktop {

class WindowEnding {
public:
    // Installs the handlers; the previous ones come back when it goes. One at a time. Made before
    // SDL's video starts and gone after it stopped: SDL's own X error handler passes errors on to
    // the one it found, and the display's last requests (the destroyed window's) still err.
    explicit WindowEnding(runner::Session& session);
    ~WindowEnding();
    WindowEnding(const WindowEnding&) = delete;
    WindowEnding& operator=(const WindowEnding&) = delete;

    // True once the window must end; says why in the log the first time.
    bool requested();

    // What the X error handler passes on (tests call it as the display would).
    static void displayError(int errorCode, int requestCode, int minorCode);

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
    bool told_ = false;
};

} // namespace desktop

#pragma once
// One run of the game on a data folder: installs the services, launches the application object,
// restarts it as a killed process would be, and feeds it frames and input. Used by the window
// and by the script runner. Engine thread only; one session a process at a time.
#include "LogCapture.h"
#include "Recordings.h"
#include <engine/Clock.h>

#include <engine/Application.h>
#include <engine/Geometry.h>
#include <engine/Ref.h>
#include <engine/Settings.h>
#include <engine/Touch.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>


namespace runner {

struct SessionConfig {
    std::string dataDir;                  // store, written files and "settings.conf"
    std::string assetDir;                 // the configured asset folder (--assets); empty: the "asset_dir" setting
    std::vector<std::string> assetRoots;  // searched in order after the configured folder
    std::string language = "en";          // device language code
    // Headless: no audio device, a clock that runs with game time, seeded random sources.
    bool headless = true;
    // Where the settings read their MYVUM_* overrides (tests replace it).
    engine::Settings::Environment environment = engine::Settings::processEnvironment();
    // Where the log lines go besides the recordings (the window's console and log file); empty:
    // every line to stderr.
    engine::LevelledLogSink logOutput;
};

class Session {
public:
    explicit Session(SessionConfig config);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void launch();
    // Ends the game with no background event (unflushed store writes are lost) and launches again.
    void restart();
    bool isLaunched() const { return app_ != nullptr; }
    engine::Application* application() const { return app_.get(); }

    // One frame of dt seconds.
    void frame(float dt);

    // A finger on the design canvas (y up); fingers are numbered by the caller.
    void touchDown(int finger, engine::Vec2 point);
    void touchMove(int finger, engine::Vec2 point);
    void touchUp(int finger, engine::Vec2 point);
    bool isFingerDown(int finger) const { return fingers_.count(finger) != 0; }

    void backKey();
    void tilt(double x, double y, double z);
    void background();
    void foreground();
    // The player closes the game: unless it is in the background already it goes there first, as
    // on a device, so the home saves the pet; nothing of the game runs after it.
    void quit();
    bool isInBackground() const { return inBackground_; }

    // The wall clock the game reads (headless only): set to a local time, or moved on.
    void setLocalTime(int year, int month, int day, int hour, int minute, int second);
    void advanceWallClock(double seconds);
    // Device language; takes effect at once when launched, else at launch.
    void setLanguage(const std::string& code);
    void setSeed(std::uint64_t seed);

    Recordings& recordings() { return *recordings_; }
    const SessionConfig& config() const { return config_; }

private:
    void installServices();
    void installClock(double epochSeconds);
    void installRandom();

    SessionConfig config_;
    std::shared_ptr<Recordings> recordings_;
    LogCapture logCapture_;
    std::unique_ptr<engine::Application> app_;
    std::map<int, engine::Ptr<engine::Touch>> fingers_;
    engine::FixedClock* clock_ = nullptr;   // owned by the director; headless only
    std::optional<std::uint64_t> seed_;
    double startTime_ = 0;
    bool inBackground_ = false;
};

} // namespace runner

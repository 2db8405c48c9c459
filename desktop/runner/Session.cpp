/*
 * Drives one game through the process-wide engine::Director: each session resets it, installs the
 * services into it, then hands it the application object. The director is given a raw pointer to
 * the application and owns the clock that clock_ points at, so teardown resets the director first
 * and drops both pointers afterwards. Frames and input go straight to the director, while
 * background, foreground and language changes go to the application and do nothing to it before
 * launch().
 */
#include "Session.h"

#include "Services.h"

#include <GameEntry.h>
#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/Input.h>
#include <engine/TouchDispatcher.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace runner {
namespace {

// The store files as they are on disk now: what a process killed at this moment leaves behind.
class DiskSnapshot {
public:
    explicit DiskSnapshot(std::vector<std::string> paths) {
        for (auto& path : paths) {
            std::ifstream in(path, std::ios::binary);
            if (in) files_.emplace_back(path, std::string(std::istreambuf_iterator<char>(in), {}));
            else absent_.push_back(path);
        }
    }
    void restore() const {
        // Truncating matters when the commit made a file longer: 4 KB saved over 6 KB on disk must
        // leave 4 KB, with no tail of newer data.
        for (auto& [path, bytes] : files_) std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        std::error_code ignored;
        for (auto& path : absent_) std::filesystem::remove(path, ignored);
    }

private:
    std::vector<std::pair<std::string, std::string>> files_;
    // Paths with no file to open at snapshot time; restore() deletes them, so a file first created
    // while the store closes does not survive the restart.
    std::vector<std::string> absent_;
};

} // namespace

Session::Session(SessionConfig config)
    : config_(std::move(config)), recordings_(std::make_shared<Recordings>()), logCapture_(recordings_, config_.logOutput) {
    std::error_code ignored;
    std::filesystem::create_directories(config_.dataDir, ignored);
    engine::Director::reset();
    startTime_ = engine::SystemClock().now();
    installServices();
}

Session::~Session() {
    engine::Director::reset();
    app_.reset();
}

void Session::installServices() {
    installPlatformServices(config_, recordings_);
    if (config_.headless) installClock(clock_ ? clock_->now() : startTime_);
    installRandom();
}

void Session::installClock(double epochSeconds) {
    auto clock = std::make_unique<engine::FixedClock>(epochSeconds);
    clock_ = clock.get();
    engine::Director::get().setClock(std::move(clock));
}

void Session::installRandom() {
    // Headless runs without a seed use 1, so they repeat; a windowed run with no seed keeps the
    // director's own random source.
    if (seed_ || config_.headless) engine::Director::get().setRandom(std::make_unique<engine::SeededRandom>(seed_.value_or(1)));
}

void Session::launch() {
    if (app_) return;
    // Cleared before the application is made, so whatever start-up records is kept; a restart
    // therefore drops the previous run's recordings.
    recordings_->clear();
    app_ = makeGameApplication();
    app_->setLanguageCode(config_.language);
    engine::Director::get().setApplication(app_.get());
    app_->launchFinished();
}

void Session::restart() {
    double now = clock_ ? clock_->now() : 0;
    // Must be taken before the director is reset, while the disk still lacks the unflushed writes.
    DiskSnapshot killed(storeFiles(config_.dataDir));
    fingers_.clear();
    engine::Director::reset();   // closing the store commits; the snapshot undoes that below
    clock_ = nullptr;
    app_.reset();
    inBackground_ = false;
    // Has to precede installServices(), so that the new store opens the rolled-back files.
    killed.restore();
    installServices();
    // The new clock began at startTime_ again. If the session started at 1000 and had reached
    // 4600, this puts it back to 4600, so game time never jumps backwards over a restart.
    if (config_.headless) clock_->set(now);
    launch();
}

void Session::frame(float dt) { engine::Director::get().tick(dt); }

void Session::touchDown(int finger, engine::Vec2 point) {
    auto& director = engine::Director::get();
    // A finger pressed twice without a release ends its earlier touch first, so each began is
    // paired with an ended.
    if (fingers_.count(finger)) touchUp(finger, fingers_[finger]->location());
    engine::Ptr<engine::Touch> touch = engine::Ptr<engine::Touch>::adopt(new engine::Touch(finger, director.convertToUI(point), point));
    fingers_[finger] = touch;
    director.touchDispatcher().touchesBegan({touch.get()});
}

void Session::touchMove(int finger, engine::Vec2 point) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) return;
    auto& director = engine::Director::get();
    it->second->moveTo(director.convertToUI(point), point);
    director.touchDispatcher().touchesMoved({it->second.get()});
}

void Session::touchUp(int finger, engine::Vec2 point) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) return;
    // Keeps the touch alive through the dispatch once the map has let go of it; handlers already
    // see the finger as up.
    engine::Ptr<engine::Touch> touch = it->second;
    fingers_.erase(it);
    auto& director = engine::Director::get();
    touch->moveTo(director.convertToUI(point), point);
    director.touchDispatcher().touchesEnded({touch.get()});
}

void Session::backKey() { engine::Director::get().input().backKey(); }

void Session::tilt(double x, double y, double z) {
    auto& director = engine::Director::get();
    director.input().acceleration({x, y, z, director.gameTime()});
}

void Session::background() {
    if (!app_) return;
    inBackground_ = true;
    app_->enteredBackground();
}

void Session::foreground() {
    if (!app_) return;
    inBackground_ = false;
    app_->willEnterForeground();
}

void Session::quit() {
    if (!inBackground_) background();
}

void Session::setLocalTime(int year, int month, int day, int hour, int minute, int second) {
    if (clock_) clock_->setLocal(year, month, day, hour, minute, second);
}

void Session::advanceWallClock(double seconds) {
    if (clock_) clock_->advance(seconds);
}

void Session::setLanguage(const std::string& code) {
    config_.language = code;
    if (app_) app_->setLanguageCode(code);
}

void Session::setSeed(std::uint64_t seed) {
    // Remembered so that a restart seeds again with the same value and the sequence starts over.
    seed_ = seed;
    installRandom();
}

} // namespace runner

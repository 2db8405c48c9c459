#pragma once
// What the whole-run benchmarks share: process CPU time and resident memory, a measurement made in
// a child process (so memory and caches start fresh for each), a per-frame stopwatch hooked into
// the director, and a GL ES renderer drawing every frame the way the window does.
#include "runner/PlaceholderPack.h"
#include "runner/Session.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <engine/Director.h>
#include <engine/Node.h>
#include <engine/Renderer.h>
#include <engine/Scheduler.h>
#include <engine/Sprite.h>
#include <engine/Store.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace bench {

constexpr float kFrame = 1.0f / 60.0f;
constexpr engine::Vec2 kPlayButton{387, 297};
constexpr double kTitleIntro = 4;   // seconds until the play button has come in
constexpr double kHomeStartUp = 8;  // the home's last start-up step (touches on) comes at 7 s

inline void advance(runner::Session& session, double seconds) {
    for (double t = 0; t < seconds; t += kFrame) session.frame(kFrame);
}

// A player's tap on the title's play button (the frame it lands in included).
inline void tapPlay(runner::Session& session) {
    session.touchDown(0, kPlayButton);
    session.frame(kFrame);
    session.touchUp(0, kPlayButton);
}

// The game prints to the standard output as it plays: kept out of the benchmark's table.
class QuietOutput {
public:
    QuietOutput() : saved_(dup(1)) {
        std::fflush(stdout);
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, 1);
            close(null);
        }
    }
    ~QuietOutput() {
        std::fflush(stdout);
        if (saved_ >= 0) {
            dup2(saved_, 1);
            close(saved_);
        }
    }
    QuietOutput(const QuietOutput&) = delete;
    QuietOutput& operator=(const QuietOutput&) = delete;

private:
    int saved_;
};

// A returning player's store: the first run's tutorial and pet choice done, a pet to play with.
// Call before launch.
inline void seedReturningPlayer() {
    engine::Store& store = engine::Director::get().store();
    store.setBool("Is_First_Run_Done", true);
    store.setBool("NEW_ZUB_ID_SAVED", true);
    store.setInt("CURRENT_ZUB_NUMBER", 1);
    store.setInt("Coins", 500);
}

// Launched, the title's intro played, play tapped and the home's whole start-up behind it.
inline void openHome(runner::Session& session) {
    session.launch();
    advance(session, kTitleIntro);
    tapPlay(session);
    advance(session, kHomeStartUp);
}

inline double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

inline double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Resident memory of this process now, in MB.
inline double rssMb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Runs measure() in a fresh child process and hands back the figures it returned; empty when the
// child failed. Each run starts from the memory of a new process, as a player's session would.
inline std::vector<double> inChild(const std::function<std::vector<double>()>& measure) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // What the game prints would break up the benchmark's table.
        if (FILE* quiet = std::freopen("/dev/null", "w", stdout)) (void)quiet;
        std::vector<double> figures = measure();
        std::size_t n = figures.size();
        bool ok = write(fds[1], &n, sizeof n) == ssize_t(sizeof n) &&
                  write(fds[1], figures.data(), n * sizeof(double)) == ssize_t(n * sizeof(double));
        _exit(ok ? 0 : 1);
    }
    close(fds[1]);
    std::size_t n = 0;
    std::vector<double> figures;
    if (pid > 0 && read(fds[0], &n, sizeof n) == ssize_t(sizeof n) && n < 1024) {
        figures.resize(n);
        if (read(fds[0], figures.data(), n * sizeof(double)) != ssize_t(n * sizeof(double))) figures.clear();
    }
    close(fds[0]);
    int status = 0;
    if (pid > 0) waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) figures.clear();
    return figures;
}

// Plays a fresh session on a data folder of its own (under TMPDIR, removed afterwards) with the
// placeholder pack; the figures play() gives, none when the folder cannot be made.
inline std::vector<double> inFreshSession(const std::function<std::vector<double>(runner::Session&)>& play) {
    std::string dir = (std::filesystem::temp_directory_path() / "bench-session-XXXXXX").string();
    if (!mkdtemp(dir.data())) return {};
    std::vector<double> figures;
    {
        runner::SessionConfig config;
        config.dataDir = dir + "/data";
        config.assetRoots.push_back(runner::placeholderPackDir());
        runner::Session session(config);
        figures = play(session);
    }
    std::filesystem::remove_all(dir);
    return figures;
}

// A figure a child measures: its counter's name, the factor from the child's unit (seconds to
// ms: 1000) and the goal reported beside it as "<name>_goal" (none when 0).
struct Figure {
    const char* name;
    double scale = 1;
    double goal = 0;
};

// Runs measure() in a fresh child for each iteration and reports the last run's figures, one
// counter each in the order given; the benchmark fails with `failure` when the child gave none.
inline void reportFromChild(benchmark::State& state, const std::vector<Figure>& figures,
                            const std::function<std::vector<double>()>& measure, const char* failure) {
    std::vector<double> values;
    for (auto _ : state) values = inChild(measure);
    if (values.size() != figures.size()) {
        state.SkipWithError(failure);
        return;
    }
    for (std::size_t i = 0; i < figures.size(); ++i) {
        state.counters[figures[i].name] = values[i] * figures[i].scale;
        if (figures[i].goal > 0) state.counters[std::string(figures[i].name) + "_goal"] = figures[i].goal;
    }
}

// The most this process has held resident so far, in MB.
inline double peakRssMb() {
    double peak = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        long kb = 0;
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) peak = double(kb) / 1024.0;
        std::fclose(f);
    }
    return peak;
}

// Times every frame from the start of one tick to the start of the next, so input handled between
// frames (a tap opening a panel) counts in the frame it lands in. With drawing on, it draws the
// running scene first thing in each tick, as the window draws between its ticks.
class FrameWatch {
public:
    explicit FrameWatch(bool draw) : draw_(draw) {
        engine::Director::get().scheduler().scheduleSystem(this, INT_MIN, [this](float) { onFrame(); });
    }
    ~FrameWatch() {
        if (engine::Director* d = engine::Director::current()) d->scheduler().unscheduleSystem(this);
    }
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    // Called with each frame's duration in seconds, after it ended.
    std::function<void(double)> onFrameTime;
    double longest() const { return longest_; }
    unsigned long frames() const { return frames_; }

private:
    void onFrame() {
        double now = wallSeconds();
        if (last_ > 0) {
            double took = now - last_;
            longest_ = std::max(longest_, took);
            ++frames_;
            if (onFrameTime) onFrameTime(took);
        }
        last_ = now;
        if (draw_) {
            engine::Director::get().draw();
            // Nothing swaps an offscreen frame: hand it to the GL as a swap would, or a driver
            // that queues work keeps every frame's commands and textures waiting.
            glFlush();
        }
    }
    bool draw_;
    double last_ = 0;
    double longest_ = 0;
    unsigned long frames_ = 0;
};

// A GL ES renderer on a headless EGL context, small enough that this machine's software
// rasteriser does not swamp the figures while every picture is still decoded and uploaded at its
// own size. False when no EGL context can be made.
inline bool installSmallGlesRenderer() {
    auto renderer = engine::makeOffscreenRenderer(96, 128, engine::RenderBackend::Gles);
    if (!renderer || renderer->backend() != engine::RenderBackend::Gles) return false;
    engine::Director::get().setRenderer(std::move(renderer));
    return true;
}

// The decoded size in MB of the distinct pictures the sprites under root show.
inline double pictureMb(engine::Node* root) {
    std::set<const engine::Texture*> seen;
    double bytes = 0;
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node); sprite && sprite->texture())
            if (seen.insert(sprite->texture()).second)
                bytes += double(sprite->texture()->width()) * sprite->texture()->height() * 4;
        for (engine::Node* child : node->children()) walk(child);
    };
    if (root) walk(root);
    return bytes / (1024.0 * 1024.0);
}

// The main of a benchmark that draws or plays sound: the offscreen video and silent audio drivers
// unless the caller chose others.
inline int runOffscreen(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench

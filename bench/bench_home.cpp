// One frame of the pet home, headless and without drawing: the game booted as the script runner
// boots it, the play button tapped, and the whole of the home's timed start-up behind it.
#include "runner/Expectations.h"
#include "runner/PlaceholderPack.h"
#include "runner/Session.h"

#include <engine/Director.h>
#include <engine/Scene.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr engine::Vec2 kPlayButton{387, 297};
constexpr double kTitleIntro = 4;   // seconds until the play button has come in
constexpr double kHomeStartUp = 8;  // its last start-up step (touches on) comes at 7 s

void advance(runner::Session& session, double seconds) {
    for (double t = 0; t < seconds; t += kFrame) session.frame(kFrame);
}

void BM_HomeTick(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("bench-home-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    runner::SessionConfig config;
    config.dataDir = dir.string();
    config.assetRoots.push_back(runner::placeholderPackDir());
    {
        runner::Session session(config);
        session.launch();
        advance(session, kTitleIntro);
        session.touchDown(0, kPlayButton);
        session.frame(kFrame);
        session.touchUp(0, kPlayButton);
        advance(session, kHomeStartUp);

        auto home = runner::expectScene(engine::Director::get().runningScene(), "ZubPlayarea");
        if (!home.ok) {
            state.SkipWithError(("the pet home did not open: " + home.found).c_str());
        } else {
            auto& director = engine::Director::get();
            for (auto _ : state) director.tick(kFrame);
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HomeTick)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

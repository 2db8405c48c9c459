// One frame of the pet home, headless and without drawing: the game booted as the script runner
// boots it, the play button tapped, and the whole of the home's timed start-up behind it (goal:
// at most 1.2 us of CPU a frame).
#include "BenchRun.h"

#include "runner/Expectations.h"
#include "runner/PlaceholderPack.h"
#include "runner/Session.h"

#include <engine/Director.h>
#include <engine/Scene.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void BM_HomeTick(benchmark::State& state) {
    // A data folder of its own, under the system's temporary folder (TMPDIR), gone afterwards.
    std::string dir = (std::filesystem::temp_directory_path() / "bench-home-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("cannot make a data folder");
        return;
    }
    runner::SessionConfig config;
    config.dataDir = dir;
    config.assetRoots.push_back(runner::placeholderPackDir());
    {
        runner::Session session(config);
        bench::QuietOutput quiet;
        bench::openHome(session);

        auto home = runner::expectScene(engine::Director::get().runningScene(), "ZubPlayarea");
        if (!home.ok) {
            state.SkipWithError(("the pet home did not open: " + home.found).c_str());
        } else {
            auto& director = engine::Director::get();
            for (auto _ : state) director.tick(bench::kFrame);
            state.counters["goal_us"] = 1.2;   // the idle tick, per frame
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HomeTick)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

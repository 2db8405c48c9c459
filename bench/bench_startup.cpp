// From the title to a pet home that takes touches, in a fresh process each time: the CPU time from
// the tap on the play button to the end of the home's start-up (every thread of the process,
// the GL driver's included), the longest frame on the way, and the resident memory at the title
// and in the home, beside what the process holds before the game launches (drawn: the GL driver
// and its compiled shaders). Headless as the script runner plays, and drawn every frame through
// GL ES as the window draws.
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

namespace fs = std::filesystem;

using bench::advance;
using bench::kFrame;

enum Figure { kCpu, kLongestFrame, kBaseRss, kTitleRss, kHomeRss, kCount };

std::vector<double> startUp(bool draw) {
    std::string dir = (fs::temp_directory_path() / "bench-startup-XXXXXX").string();
    if (!mkdtemp(dir.data())) return {};
    std::vector<double> figures(kCount, 0.0);
    bool ok = false;
    {
        runner::SessionConfig config;
        config.dataDir = dir + "/data";
        config.assetRoots.push_back(runner::placeholderPackDir());
        runner::Session session(config);
        if (draw && !bench::installSmallGlesRenderer()) return {};
        figures[kBaseRss] = bench::rssMb();
        bench::FrameWatch watch(draw);
        session.launch();
        advance(session, bench::kTitleIntro);
        figures[kTitleRss] = bench::rssMb();
        double longestAtTitle = watch.longest();
        double cpu = bench::cpuSeconds();
        bench::tapPlay(session);
        advance(session, bench::kHomeStartUp);
        session.frame(kFrame);   // the watch times a frame when the next one starts
        figures[kCpu] = bench::cpuSeconds() - cpu;
        figures[kLongestFrame] = std::max(watch.longest(), longestAtTitle);
        advance(session, 2);
        figures[kHomeRss] = bench::rssMb();
        ok = runner::expectScene(engine::Director::get().runningScene(), "ZubPlayarea").ok;
    }
    fs::remove_all(dir);
    return ok ? figures : std::vector<double>{};
}

void titleToHome(benchmark::State& state, bool draw) {
    std::vector<double> figures;
    for (auto _ : state) figures = bench::inChild([&] { return startUp(draw); });
    if (figures.size() != kCount) {
        state.SkipWithError("the pet home did not open");
        return;
    }
    state.counters["cpu_ms"] = figures[kCpu] * 1000;
    state.counters["longest_frame_ms"] = figures[kLongestFrame] * 1000;
    state.counters["before_launch_rss_mb"] = figures[kBaseRss];
    state.counters["title_rss_mb"] = figures[kTitleRss];
    state.counters["home_rss_mb"] = figures[kHomeRss];
}

void BM_TitleToHomeHeadless(benchmark::State& state) { titleToHome(state, false); }
void BM_TitleToHomeDrawn(benchmark::State& state) { titleToHome(state, true); }
BENCHMARK(BM_TitleToHomeHeadless)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TitleToHomeDrawn)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// From the title to a pet home that takes touches, in a fresh process each time: the CPU time from
// the tap on the play button to the end of the home's start-up (every thread of the process,
// the GL driver's included), the longest frame on the way, and the resident memory at the title
// and in the home and at its peak, beside what the process holds before the game launches (drawn: the GL driver
// and its compiled shaders). Headless as the script runner plays, and drawn every frame through
// GL ES as the window draws.
#include "BenchRun.h"

#include "runner/Expectations.h"
#include "runner/Session.h"

#include <engine/Director.h>
#include <engine/Scene.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

using bench::advance;
using bench::kFrame;

enum Measured { kCpu, kLongestFrame, kBaseRss, kTitleRss, kHomeRss, kPeakRss, kCount };

std::vector<double> startUp(runner::Session& session, bool draw) {
    std::vector<double> figures(kCount, 0.0);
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
    figures[kPeakRss] = bench::peakRssMb();
    if (!runner::expectScene(engine::Director::get().runningScene(), "ZubPlayarea").ok) return {};
    return figures;
}

// Goals (headless): at most 30 ms of CPU from the title to the touchable home, a peak of 40 MB.
void titleToHome(benchmark::State& state, bool draw) {
    bench::reportFromChild(state,
                           {{"cpu_ms", 1000, draw ? 0.0 : 30.0}, {"longest_frame_ms", 1000}, {"before_launch_rss_mb"},
                            {"title_rss_mb"}, {"home_rss_mb"}, {"peak_rss_mb", 1, draw ? 0.0 : 40.0}},
                           [&] { return bench::inFreshSession([&](runner::Session& s) { return startUp(s, draw); }); }, "the pet home did not open");
}

void BM_TitleToHomeHeadless(benchmark::State& state) { titleToHome(state, false); }
void BM_TitleToHomeDrawn(benchmark::State& state) { titleToHome(state, true); }
BENCHMARK(BM_TitleToHomeHeadless)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TitleToHomeDrawn)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench::runOffscreen(argc, argv); }

// A photo in the pet home, in a fresh process each time: the CPU time from the tap on the photo
// button until the picture's file is complete (every thread of the process: the drawing, the GL
// driver and the PNG writer; the three frames from the tap to the next included), and the longest
// frame from the tap on. Headless as the script runner plays (nothing draws but the photo itself:
// its first picture makes the renderer kept for pictures), and drawn every frame through GL ES as
// the window draws.
#include "BenchRun.h"

#include "runner/Expectations.h"
#include "runner/Session.h"

#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Scene.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

constexpr engine::Vec2 kPhotoButton{688, 809};
enum Measured { kCpu, kLongestFrame, kCount };

std::vector<double> photo(runner::Session& session, bool draw) {
    std::vector<double> figures(kCount, 0.0);
    if (draw && !bench::installSmallGlesRenderer()) return {};
    bench::seedReturningPlayer();
    bench::openHome(session);
    bench::FrameWatch watch(draw);
    bench::advance(session, 0.5);
    const std::string file = engine::Director::get().files().writablePath() + "Image_Save.png";
    double cpu = bench::cpuSeconds();
    session.touchDown(0, kPhotoButton);
    session.frame(bench::kFrame);
    session.touchUp(0, kPhotoButton);
    session.frame(bench::kFrame);   // the photo is taken as the tap ends, in this frame
    session.frame(bench::kFrame);   // which the watch times when the next one starts
    engine::Director::get().files().finishWrites();
    figures[kCpu] = bench::cpuSeconds() - cpu;
    bench::advance(session, 0.5);
    figures[kLongestFrame] = watch.longest();
    if (!runner::expectPng(file, 768, 1024).ok) return {};
    return figures;
}

// Goals: at most 80 ms of CPU for the whole photo, no frame over 50 ms.
void takePhoto(benchmark::State& state, bool draw) {
    bench::reportFromChild(state, {{"cpu_ms", 1000, 80}, {"longest_frame_ms", 1000, 50}}, [&] { return bench::inFreshSession([&](runner::Session& s) { return photo(s, draw); }); },
                           "no photo was saved");
}

void BM_PhotoHeadless(benchmark::State& state) { takePhoto(state, false); }
void BM_PhotoDrawn(benchmark::State& state) { takePhoto(state, true); }
BENCHMARK(BM_PhotoHeadless)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhotoDrawn)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench::runOffscreen(argc, argv); }

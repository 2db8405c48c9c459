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
#include <filesystem>
#include <string>

namespace {

constexpr engine::Vec2 kPhotoButton{688, 809};
constexpr engine::Vec2 kPanelClose{700, 800};   // the photo panel's close button
enum Measured { kCpu, kLongestFrame, kCount };

void tap(runner::Session& session, engine::Vec2 at) {
    session.touchDown(0, at);
    session.frame(bench::kFrame);
    session.touchUp(0, at);
}

// later: a second photo, after a first one and its panel closed.
std::vector<double> photo(runner::Session& session, bool draw, bool later) {
    std::vector<double> figures(kCount, 0.0);
    if (draw && !bench::installSmallGlesRenderer()) return {};
    bench::seedReturningPlayer();
    bench::openHome(session);
    if (later) {
        tap(session, kPhotoButton);
        bench::advance(session, 0.5);
        tap(session, kPanelClose);
        bench::advance(session, 0.5);
        engine::Director::get().files().finishWrites();
    }
    bench::FrameWatch watch(draw);
    bench::advance(session, 0.5);
    const std::string file = engine::Director::get().files().writablePath() + "Image_Save.png";
    std::filesystem::remove(file);   // the first photo's, when this is the second
    double cpu = bench::cpuSeconds();
    tap(session, kPhotoButton);
    session.frame(bench::kFrame);   // the photo is taken as the tap ends, in this frame
    session.frame(bench::kFrame);   // which the watch times when the next one starts
    engine::Director::get().files().finishWrites();
    figures[kCpu] = bench::cpuSeconds() - cpu;
    bench::advance(session, 0.5);
    figures[kLongestFrame] = watch.longest();
    if (!runner::expectPng(file, 768, 1024).ok) return {};
    return figures;
}

// Goals: at most 80 ms of CPU for the whole photo, no frame over 50 ms. Arg 0: the session's first
// photo; 1: its second.
void takePhoto(benchmark::State& state, bool draw) {
    state.SetLabel(state.range(0) ? "second photo" : "first photo");
    bench::reportFromChild(state, {{"cpu_ms", 1000, 80}, {"longest_frame_ms", 1000, 50}},
                           [&] { return bench::inFreshSession([&](runner::Session& s) { return photo(s, draw, state.range(0) != 0); }); },
                           "no photo was saved");
}

void BM_PhotoHeadless(benchmark::State& state) { takePhoto(state, false); }
void BM_PhotoDrawn(benchmark::State& state) { takePhoto(state, true); }
BENCHMARK(BM_PhotoHeadless)->Arg(0)->Arg(1)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhotoDrawn)->Arg(0)->Arg(1)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench::runOffscreen(argc, argv); }

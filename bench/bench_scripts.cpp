// Every flow script of the test suite played headless, each in a fresh process, two ways:
// - as the script runner plays it (nothing drawn): how many times faster than real time the whole
//   run goes ("speedup"), its longest frame (panels, popups and games opening included) and the
//   longest frame inside a mini-game once it is open (its end, the score card, included);
// - drawn every frame through the GL ES renderer, as the window draws: its longest frame, the
//   resident memory at its peak in the home and inside a mini-game, and beside the latter the
//   decoded size of the pictures the mini-game's own scene shows at that moment.
// A frame is timed from the start of one tick to the start of the next, input included.
#include "BenchRun.h"

#include "runner/Expectations.h"
#include "runner/PlaceholderPack.h"
#include "runner/Script.h"
#include "runner/ScriptRunner.h"
#include "runner/Session.h"

#include <engine/Director.h>
#include <engine/Scene.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

enum Figure { kGameSeconds, kWallSeconds, kLongestFrame, kLongestInGame, kHomeRss, kGameRss, kGamePictures, kFailed, kCount };

bool inHome(engine::Scene* scene) { return scene && runner::expectScene(scene, "ZubPlayarea").ok; }

// One run of the script; figures indexed by Figure.
std::vector<double> play(const std::string& text, bool draw) {
    auto parsed = runner::parseScript(text);
    if (parsed.error) return {};
    std::string pattern = (fs::temp_directory_path() / "bench-scripts-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    std::vector<double> figures(kCount, 0.0);
    {
        runner::SessionConfig config;
        config.dataDir = pattern + "/data";
        config.assetRoots.push_back(runner::placeholderPackDir());
        runner::Session session(config);
        if (draw && !bench::installSmallGlesRenderer()) return {};
        bench::FrameWatch watch(draw);
        engine::Scene* lastScene = nullptr;
        watch.onFrameTime = [&](double took) {
            engine::Director& director = engine::Director::get();
            engine::Scene* scene = director.runningScene();
            bool inGame = scene && director.sceneCount() >= 2 && !inHome(scene);
            // A frame that opens or leaves a scene counts only in the longest frame of all.
            if (inGame && scene == lastScene) figures[kLongestInGame] = std::max(figures[kLongestInGame], took);
            lastScene = scene;
            if (draw && watch.frames() % 15 == 0) {
                if (inHome(scene)) {
                    figures[kHomeRss] = std::max(figures[kHomeRss], bench::rssMb());
                } else if (inGame) {
                    double rss = bench::rssMb();
                    if (rss > figures[kGameRss]) {
                        figures[kGameRss] = rss;
                        figures[kGamePictures] = bench::pictureMb(scene);
                    }
                }
            }
        };
        std::ostringstream out;
        runner::ScriptRunner scriptRunner(session, out);
        double start = bench::wallSeconds();
        runner::Summary summary = scriptRunner.run(parsed.script);
        figures[kWallSeconds] = bench::wallSeconds() - start;
        figures[kGameSeconds] = engine::Director::get().gameTime();
        figures[kLongestFrame] = watch.longest();
        figures[kFailed] = summary.failed;
    }
    fs::remove_all(pattern);
    return figures;
}

void runScript(benchmark::State& state, const std::string& text, bool draw) {
    std::vector<double> figures;
    for (auto _ : state) figures = bench::inChild([&] { return play(text, draw); });
    if (figures.size() != kCount) {
        state.SkipWithError("the run failed");
        return;
    }
    state.counters["longest_frame_ms"] = figures[kLongestFrame] * 1000;
    if (figures[kLongestInGame] > 0) state.counters["longest_in_game_ms"] = figures[kLongestInGame] * 1000;
    if (figures[kFailed] > 0) state.counters["failed_checks"] = figures[kFailed];
    if (!draw) {
        state.counters["speedup"] = figures[kWallSeconds] > 0 ? figures[kGameSeconds] / figures[kWallSeconds] : 0;
        return;
    }
    if (figures[kHomeRss] > 0) state.counters["home_rss_mb"] = figures[kHomeRss];
    if (figures[kGameRss] > 0) {
        state.counters["game_rss_mb"] = figures[kGameRss];
        state.counters["game_pictures_mb"] = figures[kGamePictures];
    }
}

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::vector<fs::path> scripts;
    for (auto& entry : fs::directory_iterator(MYVUM_SCRIPT_DIR)) {
        std::string name = entry.path().stem().string();
        if (entry.path().extension() == ".txt" && name.rfind("runner_", 0) != 0) scripts.push_back(entry.path());
    }
    std::sort(scripts.begin(), scripts.end());
    for (auto& path : scripts) {
        auto text = runner::readScriptText(path.string());
        if (!text) continue;
        std::string name = path.stem().string();
        benchmark::RegisterBenchmark(("BM_Headless/" + name).c_str(), [text = *text](benchmark::State& s) { runScript(s, text, false); })
            ->Iterations(1)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_Drawn/" + name).c_str(), [text = *text](benchmark::State& s) { runScript(s, text, true); })
            ->Iterations(1)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

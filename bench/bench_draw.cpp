// One busy 768 x 1024 frame (200 rotated tinted sprites, 20 labels, a particle system), and the
// pet home's frame once its start-up is behind it, drawn offscreen and read back through SDL's GL
// renderer, through the software fallback (busy frame only) and through the GL ES 2 renderer
// (headless EGL), each with its draw submissions per frame. The software GL of this machine runs
// on one thread here (LP_NUM_THREADS=0 unless set), so the backends compare on equal terms.
#include "BenchRun.h"

#include "runner/PlaceholderPack.h"

#include <benchmark/benchmark.h>
#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/ParticleSystem.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace engine;

namespace {

Scene* busyScene() {
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create({30, 40, 60, 255}));
    std::vector<std::uint8_t> px(200 * 120 * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = std::uint8_t(i % 251);
        px[i + 1] = 180;
        px[i + 2] = 90;
        px[i + 3] = 255;
    }
    Texture* texture = Texture::createFromPixels(200, 120, std::move(px), "bench");
    for (int i = 0; i < 200; ++i) {
        Sprite* s = Sprite::createWithTexture(texture);
        s->setPosition(float(i * 37 % 768), float(i * 53 % 1024));
        s->setRotation(float(i * 7 % 360));
        s->setColor({255, std::uint8_t(100 + i % 155), 200});
        s->setOpacity(200);
        scene->addChild(s);
    }
    for (int i = 0; i < 20; ++i) {
        LabelTTF* l = LabelTTF::create("Label number " + std::to_string(i), "Bench.ttf", 28);
        l->setPosition(384, float(40 + i * 48));
        scene->addChild(l);
    }
    std::map<std::string, std::string> v{{"maxParticles", "200"}, {"particleLifespan", "2"}, {"speed", "120"},
                                         {"angleVariance", "180"}, {"startParticleSize", "24"}, {"startColorRed", "1"},
                                         {"startColorGreen", "1"}, {"startColorAlpha", "1"}, {"blendFuncDestination", "1"}};
    ParticleSystem* p = ParticleSystem::createWithConfig(ParticleConfig::fromValues(v));
    p->setPosition(384, 512);
    scene->addChild(p);
    for (int i = 0; i < 180; ++i) p->update(1.0f / 60);
    return scene;
}

void drawFrame(benchmark::State& state, RenderBackend backend) {
    Director::reset();
    Director::get().setRandom(std::make_unique<SeededRandom>(1));
    auto renderer = makeOffscreenRenderer(768, 1024, backend);
    if (!renderer || renderer->backend() != backend) {
        state.SkipWithError("backend unavailable");
        return;
    }
    Ptr<Scene> scene = busyScene();
    Director::get().pool().drain();
    for (auto _ : state) benchmark::DoNotOptimize(renderer->capture(*scene));
    state.counters["draw_calls"] = double(renderer->drawCalls());
    scene.reset();
}

void BM_DrawFrameAccelerated(benchmark::State& state) { drawFrame(state, RenderBackend::Accelerated); }
void BM_DrawFrameSoftware(benchmark::State& state) { drawFrame(state, RenderBackend::Software); }
void BM_DrawFrameGles(benchmark::State& state) { drawFrame(state, RenderBackend::Gles); }
BENCHMARK(BM_DrawFrameAccelerated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawFrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawFrameGles)->Unit(benchmark::kMillisecond);

void homeFrame(benchmark::State& state, RenderBackend backend) {
    auto dir = std::filesystem::temp_directory_path() / ("bench-draw-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        runner::SessionConfig config;
        config.dataDir = dir.string();
        config.assetRoots.push_back(runner::placeholderPackDir());
        runner::Session session(config);
        bench::openHome(session);
        auto renderer = makeOffscreenRenderer(768, 1024, backend);
        Scene* home = Director::get().runningScene();
        if (!renderer || renderer->backend() != backend || !home) {
            state.SkipWithError(!home ? "no home" : "backend unavailable");
        } else {
            renderer->capture(*home);   // the first draw decodes and uploads
            for (auto _ : state) benchmark::DoNotOptimize(renderer->capture(*home));
            state.counters["draw_calls"] = double(renderer->drawCalls());
        }
    }
    std::filesystem::remove_all(dir);
}

void BM_HomeFrameAccelerated(benchmark::State& state) { homeFrame(state, RenderBackend::Accelerated); }
void BM_HomeFrameGles(benchmark::State& state) { homeFrame(state, RenderBackend::Gles); }
BENCHMARK(BM_HomeFrameAccelerated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeFrameGles)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("LP_NUM_THREADS", "0", 0);
    return bench::runOffscreen(argc, argv);
}

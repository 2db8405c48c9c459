// One busy 768 x 1024 frame (200 rotated tinted sprites, 20 labels, a particle system), and the
// pet home's frame once its start-up is behind it (a first run's, under the tutorial, and a
// returning player's room), drawn offscreen and read back through SDL's GL renderer, through the
// software fallback (busy frame only) and through the GL ES 2 renderer (headless EGL). Each reports
// the CPU of the whole process (the GL driver's threads included), its draw submissions, the draw
// calls that reached the GL (counted at glDrawArrays and glDrawElements: GL ES calls them from this
// program, which defines counting ones that pass on to the system's; SDL finds them through
// eglGetProcAddress, which gl_counter/EglDrawCounter.cpp answers), and the pixels its triangles
// cover against the window's (goal for the home: 2.5 at most). The software GL of this machine runs
// on one thread here (LP_NUM_THREADS=0 unless set), so the backends compare on equal terms.
#include "BenchRun.h"

#include <benchmark/benchmark.h>
#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/ParticleSystem.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>
#include <GLES2/gl2.h>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace engine;

namespace {
unsigned long glesDrawCalls = 0;

template <class F> F systemGl(const char* name) { return reinterpret_cast<F>(dlsym(RTLD_NEXT, name)); }

// GL draw calls made by this process so far, through either renderer.
unsigned long glDrawCalls() {
    static const unsigned long* sdlCalls = [] {
        void* counter = dlopen(MYVUM_EGL_DRAW_COUNTER, RTLD_NOW | RTLD_NOLOAD);
        return counter ? static_cast<const unsigned long*>(dlsym(counter, "benchGlDrawCalls")) : nullptr;
    }();
    return glesDrawCalls + (sdlCalls ? *sdlCalls : 0);
}
} // namespace

// The GL ES renderer's calls land here first.
extern "C" GL_APICALL void GL_APIENTRY glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    static auto real = systemGl<void (*)(GLenum, GLint, GLsizei)>("glDrawArrays");
    ++glesDrawCalls;
    real(mode, first, count);
}

extern "C" GL_APICALL void GL_APIENTRY glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    static auto real = systemGl<void (*)(GLenum, GLsizei, GLenum, const void*)>("glDrawElements");
    ++glesDrawCalls;
    real(mode, count, type, indices);
}

namespace {

constexpr double kWindowPixels = 768.0 * 1024.0;

// Draws `frame` as often as the benchmark asks and reports what each frame cost and drew.
template <class Draw> void measureFrames(benchmark::State& state, Renderer& renderer, Draw frame) {
    unsigned long calls = glDrawCalls();
    for (auto _ : state) benchmark::DoNotOptimize(frame());
    state.counters["draw_calls"] = double(renderer.drawCalls());
    state.counters["gl_draw_calls"] = double(glDrawCalls() - calls) / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["covered_per_window"] = renderer.coveredPixels() / kWindowPixels;
}


// Builds the same scene for each backend from fixed arithmetic, and returns it autoreleased, so
// the caller must hold it before the pool drains.
Scene* busyScene() {
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create({30, 40, 60, 255}));
    std::vector<std::uint8_t> px(200 * 120 * 4);
    // Steps one four-byte pixel at a time. Red wraps at 251, so the pixel at byte 252 gets 1; the
    // last byte keeps every pixel opaque.
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = std::uint8_t(i % 251);
        px[i + 1] = 180;
        px[i + 2] = 90;
        px[i + 3] = 255;
    }
    Texture* texture = Texture::createFromPixels(200, 120, std::move(px), "bench");
    for (int i = 0; i < 200; ++i) {
        Sprite* s = Sprite::createWithTexture(texture);
        // Spreads the sprites without random numbers: sprite 30 lands at x = 1110 % 768 = 342 and
        // y = 1590 % 1024 = 566, turned by 210 degrees.
        s->setPosition(float(i * 37 % 768), float(i * 53 % 1024));
        s->setRotation(float(i * 7 % 360));
        // Green runs from 100 to 254, so the sum fits its byte.
        s->setColor({255, std::uint8_t(100 + i % 155), 200});
        s->setOpacity(200);
        scene->addChild(s);
    }
    for (int i = 0; i < 20; ++i) {
        LabelTTF* l = LabelTTF::create("Label number " + std::to_string(i), "Bench.ttf", 28);
        // The last label sits at 40 + 19 * 48 = 952, still inside the 1024 height.
        l->setPosition(384, float(40 + i * 48));
        scene->addChild(l);
    }
    std::map<std::string, std::string> v{{"maxParticles", "200"}, {"particleLifespan", "2"}, {"speed", "120"},
                                         {"angleVariance", "180"}, {"startParticleSize", "24"}, {"startColorRed", "1"},
                                         {"startColorGreen", "1"}, {"startColorAlpha", "1"}, {"blendFuncDestination", "1"}};
    ParticleSystem* p = ParticleSystem::createWithConfig(ParticleConfig::fromValues(v));
    p->setPosition(384, 512);
    scene->addChild(p);
    // Runs 180 steps of 1/60 s, 3 s in all and longer than the 2 s lifespan, so the measured
    // frames don't show a system that is still starting up.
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
    measureFrames(state, *renderer, [&] { return renderer->capture(*scene); });
    scene.reset();
}

void BM_DrawFrameAccelerated(benchmark::State& state) { drawFrame(state, RenderBackend::Accelerated); }
void BM_DrawFrameSoftware(benchmark::State& state) { drawFrame(state, RenderBackend::Software); }
void BM_DrawFrameGles(benchmark::State& state) { drawFrame(state, RenderBackend::Gles); }
BENCHMARK(BM_DrawFrameAccelerated)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_DrawFrameSoftware)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_DrawFrameGles)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Arg 0: a first run's home, the tutorial over the room; 1: a returning player's room.
void homeFrame(benchmark::State& state, RenderBackend backend) {
    state.SetLabel(state.range(0) ? "returning player's room" : "first run, under the tutorial");
    std::unique_ptr<Renderer> renderer;
    bench::inFreshSession([&](runner::Session& session) {
        Scene* home = nullptr;
        {
            bench::QuietOutput quiet;
            if (state.range(0)) bench::seedReturningPlayer();
            bench::openHome(session);
            renderer = makeOffscreenRenderer(768, 1024, backend);
            home = Director::get().runningScene();
            if (renderer && renderer->backend() == backend && home) renderer->capture(*home);   // decodes and uploads
        }
        if (!renderer || renderer->backend() != backend || !home) {
            state.SkipWithError(!home ? "no home" : "backend unavailable");
        } else {
            measureFrames(state, *renderer, [&] { return renderer->capture(*home); });
            state.counters["covered_per_window_goal"] = 2.5;
        }
        renderer.reset();
        return std::vector<double>{};
    });
}

void BM_HomeFrameAccelerated(benchmark::State& state) { homeFrame(state, RenderBackend::Accelerated); }
void BM_HomeFrameGles(benchmark::State& state) { homeFrame(state, RenderBackend::Gles); }
BENCHMARK(BM_HomeFrameAccelerated)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_HomeFrameGles)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv) {
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("SDL_VIDEO_EGL_DRIVER", MYVUM_EGL_DRAW_COUNTER, 0);
    return bench::runOffscreen(argc, argv);
}

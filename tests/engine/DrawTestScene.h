#pragma once
// Pieces shared by the drawing tests: a fixture per backend, generated textures and pixel checks.
#include <engine/Director.h>
#include <engine/Image.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>
#include <engine/Texture.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <string>

namespace drawtest {

// A fresh director, an empty scene and an offscreen renderer of the backend under test.
class BackendTest : public ::testing::TestWithParam<engine::RenderBackend> {
protected:
    void startRenderer(int width, int height) {
        engine::Director::reset();
        renderer = engine::makeOffscreenRenderer(width, height, GetParam());
        ASSERT_TRUE(renderer);
        if (GetParam() == engine::RenderBackend::Gles) {
            ASSERT_EQ(renderer->backend(), engine::RenderBackend::Gles);
        }
        scene = engine::Scene::create();
    }
    void TearDown() override {
        scene.reset();
        renderer.reset();
        engine::Director::get().pool().drain();
    }
    std::unique_ptr<engine::Renderer> renderer;
    engine::Ptr<engine::Scene> scene;
};

inline std::string backendName(const ::testing::TestParamInfo<engine::RenderBackend>& info) {
    switch (info.param) {
    case engine::RenderBackend::Accelerated: return "Accelerated";
    case engine::RenderBackend::Software: return "Software";
    case engine::RenderBackend::Gles: return "Gles";
    }
    return "Unknown";
}

// Every backend is held to the same pictures and pixels.
#define DRAW_TEST_ON_EVERY_BACKEND(Suite)                                                                      \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite,                                                                  \
                             ::testing::Values(engine::RenderBackend::Accelerated, engine::RenderBackend::Software, \
                                               engine::RenderBackend::Gles),                                   \
                             drawtest::backendName)

// A square picture: left half red, right half green, with a blue top-left quarter.
inline engine::Texture* quadrantTexture(int n = 64) {
    std::vector<std::uint8_t> px(std::size_t(n) * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            std::uint8_t* p = &px[(std::size_t(y) * n + x) * 4];
            bool left = x < n / 2, top = y < n / 2;
            p[0] = left && !top ? 255 : 0;
            p[1] = !left ? 255 : 0;
            p[2] = left && top ? 255 : 0;
            p[3] = 255;
        }
    return engine::Texture::createFromPixels(n, n, std::move(px), "quadrants");
}

// The pixel under a canvas point of an image of the whole 768 x 1024 canvas (y up).
inline const std::uint8_t* canvasPixel(const engine::Image& image, float x, float y) {
    int px = int(x * image.width / 768.0f), py = int((1024.0f - y) * image.height / 1024.0f);
    return image.at(px, py);
}

inline bool near(const std::uint8_t* p, int r, int g, int b, int tolerance = 12) {
    return std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance;
}

} // namespace drawtest

// The device build's own text: captions in Hindi and Arabic drawn through the GL ES renderer with
// the faces the asset folder carries, compared with a stored picture.
#include "../golden/GoldenCompare.h"

#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/Log.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(DeviceText, HindiAndArabicCaptionsAreShaped) {
    Director::reset();
    std::vector<std::string> logs;
    // The sink holds a reference to the local logs, so it is taken out again before the test
    // returns.
    setLogSink([&](const std::string& line) { logs.push_back(line); });
    auto files = std::make_unique<FileSystem>();
    files->setAssetRoots({DEVICE_ASSET_DIR});
    Director::get().setFiles(std::move(files));
    // The design size equals the renderer's 480 x 240, so one design unit is one pixel of the
    // picture.
    Director::get().setDesignResolution({480, 240}, ResolutionPolicy::ExactFit);
    std::unique_ptr<Renderer> renderer = makeOffscreenRenderer(480, 240, RenderBackend::Gles);
    ASSERT_TRUE(renderer);
    // Makes sure the stored picture is compared with GL ES output and not with another backend's.
    ASSERT_EQ(renderer->backend(), RenderBackend::Gles);
    Ptr<Scene> scene(Scene::create());
    scene->addChild(ColorLayer::create({250, 245, 230, 255}));
    const char* captions[] = {"\u0939\u093F\u0928\u094D\u0926\u0940 \u091F\u094D\u092F\u0942\u091F\u094B\u0930\u093F\u092F\u0932",   // हिन्दी ट्यूटोरियल
                              "\u0627\u0644\u0639\u0631\u0628\u064A\u0629 15"};                                                        // العربية 15
    for (int i = 0; i < 2; ++i) {
        LabelTTF* label = LabelTTF::create(captions[i], "Cheeseburger.ttf", 44);
        label->setColor({30, 30, 60});
        // The captions are centred across at 240, at heights 170 and 70.
        label->setPosition(240, 170 - 100 * i);
        scene->addChild(label);
    }
    golden::expectMatches(renderer->capture(*scene), "device_hindi_arabic", "device_hindi_arabic", true);
    // Checked after the capture, when the text has been drawn: a logged missing glyph fails the
    // test even if the picture matches.
    for (auto& line : logs) EXPECT_EQ(line.find("has no glyph"), std::string::npos) << line;
    setLogSink({});
    // The test's own hold on the scene goes first, then the renderer; the pool is drained last.
    scene.reset();
    renderer.reset();
    Director::get().pool().drain();
}

} // namespace

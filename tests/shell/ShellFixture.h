/*
 * Lets a test drive the whole shell and then check what it asked of the sound, the host and the
 * network. SetUp gives the director its services before anything runs, and a test calls launch
 * itself, so it can still change settings in between. audio_ and host_ are borrowed from the
 * director, which owns both objects, while the recorder writes its requests into requests_.
 */
#pragma once
// A headless game on the placeholder asset pack, with recording audio, host and HTTP twins,
// launched through the application object.
#include "GameRig.h"
#include "ShellTwins.h"
#include "runner/PlaceholderPack.h"
#include "shell/AppDelegate.h"
#include "shell/MainScreen.h"

#include <engine/Director.h>
#include <engine/Settings.h>
#include <engine/FileSystem.h>
#include <engine/RecordingAudio.h>
#include <engine/RecordingHostBridge.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <algorithm>

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto& director = rig_.director();
        std::string pack = runner::placeholderPackDir();
        // A fatal failure in SetUp keeps gtest from running the test body.
        ASSERT_FALSE(pack.empty()) << "the placeholder pack was not generated";
        auto files = std::make_unique<engine::FileSystem>();
        files->setAssetRoots({pack});
        files->setWritablePath(rig_.writableDir().string() + "/");
        director.setFiles(std::move(files));
        auto audio = std::make_unique<engine::RecordingAudio>();
        audio_ = audio.get();
        director.setAudio(std::move(audio));
        auto host = std::make_unique<engine::RecordingHostBridge>();
        host_ = host.get();
        director.setHost(std::move(host));
        director.setHttp(std::make_unique<HttpRecorder>(requests_));
        director.settings().set("analytics_collector", "http://collector.test");   // hits are recorded
        director.setApplication(&app_);
    }

    // A failed assertion leaves only this helper, not the test that called it. The step comes
    // before title() is of use, as that looks at the running scene.
    void launch() {
        ASSERT_TRUE(app_.launchFinished());
        rig_.step();
    }

    // Searches only the scene's direct children and gives null once another screen has taken over.
    MainScreen* title() const {
        auto* scene = rig_.runningScene();
        if (!scene) return nullptr;
        for (auto* child : scene->children())
            if (auto* screen = dynamic_cast<MainScreen*>(child)) return screen;
        return nullptr;
    }

    // Lets the intro finish so every button rests at its home point.
    void settleTitle() {
        ASSERT_NE(title(), nullptr);
        rig_.advance(3.2);
    }

    std::size_t hostCount(const std::string& method) const {
        auto names = host_->methods();
        return std::size_t(std::count(names.begin(), names.end(), method));
    }

    GameRig rig_;
    AppDelegate app_;
    engine::RecordingAudio* audio_ = nullptr;
    engine::RecordingHostBridge* host_ = nullptr;
    std::vector<engine::HttpRequest> requests_;
};

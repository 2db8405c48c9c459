#pragma once
// A headless game with recording audio, host and HTTP twins, launched through the application object.
#include "GameRig.h"
#include "ShellTwins.h"
#include "shell/AppDelegate.h"
#include "shell/MainScreen.h"

#include <engine/Director.h>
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
        auto audio = std::make_unique<engine::RecordingAudio>();
        audio_ = audio.get();
        director.setAudio(std::move(audio));
        auto host = std::make_unique<engine::RecordingHostBridge>();
        host_ = host.get();
        director.setHost(std::move(host));
        director.setHttp(std::make_unique<HttpRecorder>(requests_));
        director.setApplication(&app_);
    }

    void launch() {
        ASSERT_TRUE(app_.launchFinished());
        rig_.step();
    }

    MainScreen* title() const {
        auto* scene = rig_.runningScene();
        if (!scene) return nullptr;
        for (auto* child : scene->children())
            if (auto* screen = dynamic_cast<MainScreen*>(child)) return screen;
        return nullptr;
    }

    // Gives the title's pictures their on-screen sizes (the picture files are not loaded here),
    // and lets the intro finish so every button rests at its home point.
    void settleTitle() {
        auto* screen = title();
        ASSERT_NE(screen, nullptr);
        screen->playButtonSprite()->setContentSize({220, 90});
        screen->titleSprite()->setContentSize({500, 260});
        screen->characterSprite()->setContentSize({200, 240});
        screen->languageButtonSprite()->setContentSize({120, 120});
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

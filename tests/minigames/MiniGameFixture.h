#pragma once
// A headless director with the placeholder pack, recording audio, the home tests' store that
// remembers its writes, and a plain root scene standing in for the pet home; a mini-game is pushed
// over it the way the game room's list pushes one.
#include "../home/HomeFixture.h"
#include "GameRig.h"
#include "runner/PlaceholderPack.h"

#include <engine/Application.h>
#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Label.h>
#include <engine/RecordingAudio.h>
#include <engine/Scene.h>
#include <engine/Store.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Whether the store was written under `key` since its write list was last cleared.
inline bool wrote(const OrderedStore& store, const std::string& key) {
    for (const auto& k : store.writes)
        if (k == key) return true;
    return false;
}

class MiniGameFixture : public ::testing::Test {
protected:
    MiniGameFixture() {
        auto& director = rig_.director();
        auto files = std::make_unique<engine::FileSystem>();
        files->setAssetRoots({runner::placeholderPackDir()});
        files->setWritablePath(rig_.writableDir().string() + "/");
        director.setFiles(std::move(files));
        auto audio = std::make_unique<engine::RecordingAudio>();
        audio_ = audio.get();
        director.setAudio(std::move(audio));
        auto store = std::make_unique<OrderedStore>();
        store_ = store.get();
        director.setStore(std::move(store));
        device_.setLanguageCode("en");
        director.setApplication(&device_);
        root_ = engine::Scene::create();
        director.runWithScene(root_);
        rig_.step();
    }

    // Pushes a scene over the stand-in home and runs one frame.
    template <class Layer>
    Layer* push(engine::Scene* scene) {
        rig_.director().pushScene(scene);
        rig_.step();
        return top<Layer>();
    }
    template <class Layer>
    Layer* top() const {
        auto* scene = rig_.runningScene();
        if (!scene || scene->children().empty()) return nullptr;
        return dynamic_cast<Layer*>(scene->children().front());
    }
    bool atHome() const { return rig_.runningScene() == root_; }

    void tapOn(const engine::Node* node) {
        auto at = GameRig::centreOnCanvas(node);
        rig_.tap(at.x, at.y);
        rig_.step();
    }
    bool played(const std::string& effect) const {
        for (const auto& call : audio_->calls())
            if (call.op == "playEffect" && call.file == effect) return true;
        return false;
    }
    // Texts of the labels under a node.
    static std::vector<std::string> texts(engine::Node* root) {
        std::vector<std::string> out;
        for (auto* node : GameRig::findAll(root, [](const engine::Node& n) { return dynamic_cast<const engine::Label*>(&n); }))
            out.push_back(static_cast<engine::Label*>(node)->string());
        return out;
    }
    static bool shows(engine::Node* root, const std::string& text) {
        for (const auto& t : texts(root))
            if (t == text) return true;
        return false;
    }

    GameRig rig_;
    engine::RecordingAudio* audio_ = nullptr;
    OrderedStore* store_ = nullptr;
    HomeDevice device_;
    engine::Scene* root_ = nullptr;
};

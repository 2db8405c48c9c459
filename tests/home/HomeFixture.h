#pragma once
// A headless pet home on a settable clock and store: recording host and HTTP twins, a device
// language, and a store that remembers the order of its writes.
#include "GameRig.h"
#include "home/SwellingLayer.h"
#include "home/ZubPlayarea.h"

#include <engine/Application.h>
#include <engine/Director.h>
#include <engine/HttpClient.h>
#include <engine/RecordingHostBridge.h>
#include <engine/Scene.h>
#include <engine/Store.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Keeps every key written, in order, beside the values.
class OrderedStore : public engine::MemoryStore {
public:
    void setInt(const std::string& key, int value) override { writes.push_back(key); MemoryStore::setInt(key, value); }
    void setBool(const std::string& key, bool value) override { writes.push_back(key); MemoryStore::setBool(key, value); }
    void setFloat(const std::string& key, float value) override { writes.push_back(key); MemoryStore::setFloat(key, value); }
    void setString(const std::string& key, const std::string& value) override {
        writes.push_back(key);
        MemoryStore::setString(key, value);
    }
    std::vector<std::string> writes;
};

class HomeDevice : public engine::Application {
public:
    bool launchFinished() override { return true; }
    void enteredBackground() override {}
    void willEnterForeground() override {}
};

class HomeRequests : public engine::HttpClient {
public:
    void send(engine::HttpRequest request) override { sent.push_back(std::move(request)); }
    std::vector<engine::HttpRequest> sent;
};

class HomeFixture : public ::testing::Test {
protected:
    // 2024-03-05 21:47:30 local time.
    HomeFixture() {
        rig_.clock().setLocal(2024, 3, 5, 21, 47, 30);
        auto& director = rig_.director();
        auto store = std::make_unique<OrderedStore>();
        store_ = store.get();
        director.setStore(std::move(store));
        auto host = std::make_unique<engine::RecordingHostBridge>();
        host_ = host.get();
        director.setHost(std::move(host));
        auto http = std::make_unique<HomeRequests>();
        http_ = http.get();
        director.setHttp(std::move(http));
        device_.setLanguageCode("en");
        director.setApplication(&device_);
    }

    // Opens a new home the way the title's play button does, and runs its first frame.
    ZubPlayarea* openHome() {
        rig_.director().replaceScene(ZubPlayarea::scene());
        rig_.step();
        return home();
    }

    // Ends the running home as a scene change does (so it saves into the store it ran on): a test
    // then seeds the store for its next home without the last one saving over the seed.
    void endHome() {
        if (!home()) return;
        rig_.director().replaceScene(engine::Scene::create());
        rig_.step();
    }

    ZubPlayarea* home() const {
        auto* scene = rig_.runningScene();
        return scene ? dynamic_cast<ZubPlayarea*>(scene->childByTag(ZubPlayarea::kTag)) : nullptr;
    }

    GameRig rig_;
    OrderedStore* store_ = nullptr;
    engine::RecordingHostBridge* host_ = nullptr;
    HomeRequests* http_ = nullptr;
    HomeDevice device_;
};

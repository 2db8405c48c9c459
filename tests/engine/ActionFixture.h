#pragma once
// A fresh director with a running scene, and helpers to make nodes and step frames.
#include <engine/Director.h>
#include <engine/Node.h>
#include <engine/Scene.h>
#include <gtest/gtest.h>

class ActionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        scene = engine::Scene::create();
        engine::Director::get().runWithScene(scene);
    }
    void TearDown() override { engine::Director::reset(); }

    // A node in the running scene at p.
    engine::Node* node(engine::Vec2 p = {}) {
        auto* n = engine::Node::create();
        n->setPosition(p);
        scene->addChild(n);
        return n;
    }
    static void tick(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Director::get().tick(dt);
    }

    engine::Scene* scene = nullptr;
};

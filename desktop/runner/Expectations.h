#pragma once
// The checks behind the expect-* commands: each says whether it holds, and what it expected and
// found in words a failure message can show.
#include "Recordings.h"

#include <engine/Application.h>
#include <engine/Scene.h>
#include <engine/Store.h>

#include <string>

namespace runner {

struct Outcome {
    bool ok = false;
    std::string expected;
    std::string found;
};

// A key never written compares as 0, false or ""; floats match within 0.001.
Outcome expectStore(engine::Store& store, const std::string& key, const std::string& value);
// The class of the scene's first child that is a layer.
Outcome expectScene(const engine::Scene* scene, const std::string& className);
Outcome expectText(const engine::Scene* scene, const std::string& text, bool shown);
Outcome expectTexture(const engine::Scene* scene, const std::string& name, bool shown = true);
Outcome expectLog(const Recordings& r, const std::string& text);
Outcome expectSound(const Recordings& r, const std::string& file);
Outcome expectHostCount(const Recordings& r, const std::string& method, int atLeast, bool exactly);
Outcome expectHostArg(const Recordings& r, const std::string& method, const std::string& argument);
Outcome expectUrl(const engine::Application* app, const std::string& prefix);

} // namespace runner

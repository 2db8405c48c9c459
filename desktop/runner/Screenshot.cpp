/*
 * Draws the running scene off screen and saves it as a PNG, creating the renderer on the first
 * capture that has a scene.
 */
#include "Screenshot.h"

#include "CanvasQuery.h"

#include <engine/Director.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>

namespace runner {

Screenshots::Screenshots() = default;
// Defined here because unique_ptr needs the complete Renderer type to delete it.
Screenshots::~Screenshots() = default;

engine::Renderer* Screenshots::renderer() {
    if (!tried_) {
        tried_ = true;
        renderer_ = engine::makeOffscreenRenderer(int(kCanvas.width), int(kCanvas.height));
    }
    return renderer_.get();
}

engine::Image Screenshots::capture() {
    engine::Scene* scene = engine::Director::get().runningScene();
    engine::Renderer* r = scene ? renderer() : nullptr;
    return r ? r->capture(*scene) : engine::Image{};
}

std::optional<std::string> Screenshots::save(const std::string& file) {
    // Tested before capture(), whose empty image cannot tell a missing scene from a missing
    // renderer.
    if (!engine::Director::get().runningScene()) return "no running scene";
    engine::Image image = capture();
    if (image.empty()) return "no offscreen renderer: nothing drawn";
    if (!engine::savePng(image, file)) return "cannot write " + file;
    return std::nullopt;
}

} // namespace runner

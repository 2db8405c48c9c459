#pragma once
// Draws the scene graph. Implementations: SDL2 accelerated (window or offscreen) and software.
#include <engine/Color.h>
#include <engine/Geometry.h>
#include <string>

namespace engine {

class Node;
class Texture;

class Renderer {
public:
    virtual ~Renderer() = default;
    // Draws a whole frame of the given root (the running scene) onto the canvas.
    virtual void drawFrame(Node& root) = 0;
};

} // namespace engine

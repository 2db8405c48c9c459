#pragma once
// The root of what the director shows: a window-sized node placed by its lower-left corner.
#include <engine/Node.h>

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

} // namespace engine

#pragma once
// PNGs of the 768 x 1024 canvas as the running scene looks now, for a headless run. The offscreen
// renderer is made when the first picture is asked for and kept for the rest of the run, restarts
// included: a run that takes no picture draws nothing at all.
#include <engine/Image.h>

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Renderer;
}

namespace runner {

class Screenshots {
public:
    Screenshots();
    ~Screenshots();
    Screenshots(const Screenshots&) = delete;
    Screenshots& operator=(const Screenshots&) = delete;

    // The running scene drawn now; empty when there is none or nothing can draw.
    engine::Image capture();
    // Null when written; otherwise why not.
    std::optional<std::string> save(const std::string& file);

private:
    engine::Renderer* renderer();

    std::unique_ptr<engine::Renderer> renderer_;
    bool tried_ = false;   // a renderer that cannot be made is not tried again
};

} // namespace runner

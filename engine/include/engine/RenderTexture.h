#pragma once
// A picture drawn from nodes: begin(), visit(node) for each node to draw, end(). The result is
// its texture, shown when the render texture itself is in the tree (placed by its centre), and
// can be saved as a PNG in the writable folder. Drawing happens at end(), through the director's
// renderer, or an offscreen one of its own when the run has none (headless).
#include <engine/Color.h>
#include <engine/Node.h>
#include <engine/Texture.h>
#include <memory>
#include <vector>

namespace engine {

class Renderer;

class RenderTexture : public Node {
public:
    // width x height canvas units, one pixel each; starts transparent.
    static RenderTexture* create(int width, int height);
    bool init(int width, int height);
    ~RenderTexture() override;

    // Starts a new picture, cleared to transparent (or to the colour given).
    void begin();
    void beginWithClear(Color4B clear);
    // Queues the node (with its subtree, as placed in its parent) for the picture.
    void visit(Node* node);
    // Draws what was queued into the texture.
    void end();
    // PNG under Director::get().files().writablePath(); false (logged) when it cannot be written.
    bool saveToFile(const std::string& fileName);
    Texture* texture() const { return texture_.get(); }

    using Node::visit;
    void draw(Renderer& renderer, const Affine& world) override;

private:
    Ptr<Texture> texture_;
    std::vector<std::pair<Ptr<Node>, Affine>> queued_;
    Color4B clear_{};
    bool open_ = false;
    std::unique_ptr<Renderer> own_;
};

} // namespace engine

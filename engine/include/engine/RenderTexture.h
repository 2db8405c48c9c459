#pragma once
// A picture drawn from nodes: begin(), visit(node) for each node to draw, end(). The result is
// its texture, shown when the render texture itself is in the tree (placed by its centre), and
// can be saved as a PNG in the writable folder. Drawing happens at end(), through the director's
// picture renderer (the one running, or headless an offscreen one kept for pictures).
#include <engine/Color.h>
#include <engine/Node.h>
#include <engine/Texture.h>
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
    // Writes the picture as a PNG under Director::get().files().writablePath() on a worker thread,
    // off the frame (files().finishWrites() waits for it); the file appears whole or not at all,
    // and a failure is logged. False (logged) when there is no picture to write.
    bool saveToFile(const std::string& fileName);
    Texture* texture() const { return texture_.get(); }

    using Node::visit;
    void draw(Renderer& renderer, const Affine& world) override;

private:
    Ptr<Texture> texture_;
    std::vector<std::pair<Ptr<Node>, Affine>> queued_;
    Color4B clear_{};
    bool open_ = false;
};

} // namespace engine

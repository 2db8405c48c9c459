#pragma once
// A node showing a texture, or a rectangle of one; placed by its anchor (centre by default).
#include <engine/Node.h>
#include <engine/SpriteFrame.h>

namespace engine {

class Sprite : public Node {
public:
    Sprite();
    // An empty sprite (no texture).
    static Sprite* create();
    // From an image file found through the file system; null (logged) when it cannot be loaded.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, Rect rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, Rect rect);
    // Null for a null frame.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // From the shared sprite-frame cache; null when the cache lacks it.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool initWithTexture(Texture* texture, Rect rect, bool rotated = false);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Shows the whole of a new texture (content size follows); keeps the anchor and transform.
    void setTexture(Texture* texture);
    Texture* texture() const { return texture_.get(); }
    // Which part of the texture is shown (pixels); the content size becomes untrimmed (or the rect's size).
    void setTextureRect(Rect rect, bool rotated = false, Size untrimmed = {});
    Rect textureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }
    // Shows a frame (texture, rect, trim); remembers it for displayFrame().
    void setDisplayFrame(SpriteFrame* frame);
    SpriteFrame* displayFrame() const { return frame_.get(); }
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    // Shows another image file (new texture from the file). Returns false when it cannot be loaded.
    bool setImage(const std::string& file);
    // What the sprite shows: its frame's name, else its texture's name ("" when empty).
    std::string pictureName() const;
    // Offset of the trimmed rect inside the untrimmed picture.
    Vec2 frameOffset() const { return frameOffset_; }

    void setFlipX(bool f) { flipX_ = f; }
    void setFlipY(bool f) { flipY_ = f; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    void draw(Renderer& renderer, const Affine& world) override;

private:
    Ptr<Texture> texture_;
    Ptr<SpriteFrame> frame_;
    Rect rect_;
    bool rectRotated_ = false;
    Vec2 frameOffset_;
    bool flipX_ = false, flipY_ = false;
};

// A node whose sprite children all draw from one texture (a drawing optimisation only).
class SpriteBatchNode : public Node {
public:
    static SpriteBatchNode* create(const std::string& file);
    static SpriteBatchNode* createWithTexture(Texture* texture);
    Texture* texture() const { return texture_.get(); }

private:
    Ptr<Texture> texture_;
};

} // namespace engine

#pragma once
// A rectangle of a texture with its trim data: one picture of a sprite sheet.
#include <engine/Texture.h>

namespace engine {

class SpriteFrame : public Ref {
public:
    // rect: pixels in the texture; rotated: stored turned 90 degrees clockwise in the sheet;
    // offset/originalSize: where the trimmed rect sits in the untrimmed picture.
    static SpriteFrame* create(Texture* texture, Rect rect, bool rotated = false, Vec2 offset = {}, Size originalSize = {});
    Texture* texture() const { return texture_.get(); }
    Rect rect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 offset() const { return offset_; }
    Size originalSize() const { return originalSize_; }
    // The frame's name in its sheet, or the file name of a whole-picture frame.
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

private:
    Ptr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
};

} // namespace engine

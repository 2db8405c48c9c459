#pragma once
// A list of sprite frames shown one after another at a fixed delay.
#include <engine/SpriteFrame.h>
#include <vector>

namespace engine {

class Animation : public Ref {
public:
    static Animation* create(std::vector<Ptr<SpriteFrame>> frames = {}, float delayPerFrame = 0);
    void addFrame(SpriteFrame* frame) { frames_.emplace_back(frame); }
    // Adds a whole-picture frame from an image file; logs and skips a file that cannot load.
    void addFrameWithFile(const std::string& file);
    const std::vector<Ptr<SpriteFrame>>& frames() const { return frames_; }
    void setDelayPerFrame(float d) { delay_ = d; }
    float delayPerFrame() const { return delay_; }
    float duration() const { return delay_ * float(frames_.size()) * float(loops_); }
    // When set, the sprite shows its original frame again once the animation ends.
    void setRestoreOriginalFrame(bool r) { restore_ = r; }
    bool restoresOriginalFrame() const { return restore_; }
    void setLoops(unsigned n) { loops_ = n; }
    unsigned loops() const { return loops_; }

private:
    std::vector<Ptr<SpriteFrame>> frames_;
    float delay_ = 0;
    bool restore_ = false;
    unsigned loops_ = 1;
};

} // namespace engine

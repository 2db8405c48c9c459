#pragma once
// Sprite frames by name, filled from sheet property lists.
#include <engine/SpriteFrame.h>
#include <map>
#include <string>

namespace engine {

class SpriteFrameCache {
public:
    ~SpriteFrameCache();
    // Adds every frame of a sheet plist; the texture is the plist's own (or the same name as .png).
    void addFramesFromFile(const std::string& plist);
    void addFramesFromFile(const std::string& plist, const std::string& textureFile);
    void addFrame(SpriteFrame* frame, const std::string& name);
    // Null when missing.
    SpriteFrame* frame(const std::string& name) const;
    void removeFrame(const std::string& name);
    void removeAll();
    void removeUnused();
    void purge() { removeAll(); }

private:
    std::map<std::string, SpriteFrame*> frames_;
};

} // namespace engine

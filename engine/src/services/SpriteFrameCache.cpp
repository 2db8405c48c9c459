/*
 * Loads sprite sheets and keeps their frames by name. A sheet is read as a property list, its
 * picture is loaded, and each frame entry is parsed, checked against the picture's size and passed
 * to addFrame; a damaged entry is skipped without giving up the rest. The cache holds one
 * reference for each entry, which is how removeUnused recognises frames that nothing else retains.
 * Names are shared by all sheets, so a later frame replaces an earlier one of the same name.
 */
#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Log.h>
#include <engine/Plist.h>
#include <engine/SpriteFrameCache.h>
#include <engine/TextureCache.h>

#include "SheetGeometry.h"

#include <cmath>

namespace engine {
namespace {
// The geometry of one frame entry, in either key set sheet tools write:
// "frame"/"offset"/"rotated"/"sourceSize" (format 1 and 2) or
// "textureRect"/"spriteOffset"/"textureRotated"/"spriteSourceSize" (format 3).
struct FrameEntry {
    Rect rect;
    Vec2 offset;
    bool rotated = false;
    Size sourceSize;
};

// Only the rectangle is required. An unreadable offset becomes zero and an unreadable source size
// becomes the rectangle's own size, as for a frame that was not trimmed.
std::optional<FrameEntry> readEntry(const PlistValue& v) {
    // This one key decides the set for the whole entry; the two sets are not mixed.
    const bool format3 = v.find("textureRect") != nullptr;
    auto rect = sheet::parseRect(v[format3 ? "textureRect" : "frame"].asString());
    if (!rect) return std::nullopt;
    FrameEntry e;
    e.rect = *rect;
    e.offset = sheet::parsePoint(v[format3 ? "spriteOffset" : "offset"].asString()).value_or(Vec2{});
    e.rotated = v[format3 ? "textureRotated" : "rotated"].asBool();
    e.sourceSize = sheet::parseSize(v[format3 ? "spriteSourceSize" : "sourceSize"].asString()).value_or(rect->size);
    return e;
}

// A frame must lie inside its picture (a rotated one is stored turned, its width upward) and
// every number of it must be finite; anything else would draw from outside the texture.
bool fitsIn(const FrameEntry& e, const Texture& texture) {
    const float numbers[] = {e.rect.origin.x, e.rect.origin.y, e.rect.size.width, e.rect.size.height,
                             e.offset.x, e.offset.y, e.sourceSize.width, e.sourceSize.height};
    // The offset is tested nowhere else, since the bounds below do not involve it.
    for (float n : numbers)
        if (!std::isfinite(n)) return false;
    // A rotated frame of width 30 and height 50 covers 50 across and 30 up, so at x = 0 it is
    // refused in a picture 40 wide, where the same frame unrotated could fit.
    const float across = e.rotated ? e.rect.size.height : e.rect.size.width;
    const float up = e.rotated ? e.rect.size.width : e.rect.size.height;
    // Touching the edge is allowed: x = 10 with 22 across just fits a width of 32.
    return e.rect.origin.x >= 0 && e.rect.origin.y >= 0 && across >= 0 && up >= 0 && e.sourceSize.width >= 0 &&
           e.sourceSize.height >= 0 && e.rect.origin.x + across <= float(texture.width()) &&
           e.rect.origin.y + up <= float(texture.height());
}

// Keeps the final slash, so a file name can be appended directly: "ui/a.plist" gives "ui/", and a
// bare name gives an empty string.
std::string folderOf(const std::string& name) {
    auto slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

// Both kinds of failure come back as an error value and are already logged, so callers just stop.
PlistValue readSheet(const std::string& plist) {
    auto bytes = Director::get().files().readAsset(plist);
    if (!bytes) {
        log("frames: no sheet \"%s\" in any asset folder", plist.c_str());
        return PlistValue::error("missing");
    }
    return parsePlist(*bytes, plist);
}

void addFrames(SpriteFrameCache& cache, const PlistValue& sheetData, const std::string& plist, const std::string& textureFile) {
    // Points into sheetData, which must stay alive and unchanged until the loop is done.
    const PlistValue::Dict* frames = sheetData["frames"].dict();
    if (!frames) {
        log("frames: sheet \"%s\" has no \"frames\" dictionary", plist.c_str());
        return;
    }
    // Needed before the entries are looked at, because fitsIn compares them with the picture's
    // size.
    Texture* texture = Director::get().textures().load(textureFile);
    if (!texture) {
        log("frames: sheet \"%s\" skipped: its picture \"%s\" did not load", plist.c_str(), textureFile.c_str());
        return;
    }
    int refused = 0;
    std::string firstRefused;
    for (const auto& [name, entry] : *frames) {
        auto e = readEntry(entry);
        if (!e || !fitsIn(*e, *texture)) {
            if (refused++ == 0) firstRefused = name;
            continue;
        }
        cache.addFrame(SpriteFrame::create(texture, e->rect, e->rotated, e->offset, e->sourceSize), name);
    }
    // One line for the sheet, however many of its frames are damaged.
    if (refused)
        log("frames: sheet \"%s\": %d frame(s) refused (no readable rectangle, outside the picture or not finite), "
            "the first \"%s\"", plist.c_str(), refused, firstRefused.c_str());
}
} // namespace

SpriteFrameCache::~SpriteFrameCache() { removeAll(); }

void SpriteFrameCache::addFramesFromFile(const std::string& plist) {
    PlistValue sheetData = readSheet(plist);
    if (sheetData.isError()) return;
    // The picture is named in the metadata, next to the sheet; without it, the sheet's own name as .png.
    std::string texture = sheetData["metadata"]["textureFileName"].asString();
    if (!texture.empty()) {
        // The stored name is relative to the sheet: "a.png" named in "ui/a.plist" becomes
        // "ui/a.png".
        texture = folderOf(plist) + texture;
    } else {
        auto dot = plist.rfind('.');
        // A dot counts only behind the last slash: "ui/a.plist" becomes "ui/a.png", while
        // "v1.2/sheet" becomes "v1.2/sheet.png" and not "v1.png".
        texture = (dot == std::string::npos || dot < folderOf(plist).size() ? plist : plist.substr(0, dot)) + ".png";
    }
    addFrames(*this, sheetData, plist, texture);
}

// The given picture name is used as it stands, without the sheet's folder in front.
void SpriteFrameCache::addFramesFromFile(const std::string& plist, const std::string& textureFile) {
    PlistValue sheetData = readSheet(plist);
    if (!sheetData.isError()) addFrames(*this, sheetData, plist, textureFile);
}

void SpriteFrameCache::addFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Comes before the release of the old entry, so adding a frame again under its present name
    // keeps it alive.
    frame->retain();
    frame->setName(name);
    auto [it, inserted] = frames_.try_emplace(name, frame);
    if (!inserted) {
        it->second->release();
        it->second = frame;
    }
}

SpriteFrame* SpriteFrameCache::frame(const std::string& name) const {
    auto it = frames_.find(name);
    if (it != frames_.end()) return it->second;
    log("Invalid spriteFrameName: %s", name.c_str());
    return nullptr;
}

void SpriteFrameCache::removeFrame(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    it->second->release();
    frames_.erase(it);
}

void SpriteFrameCache::removeAll() {
    // Emptying the map first means that code run by a release finds no entry whose reference is
    // already gone.
    auto frames = std::move(frames_);
    frames_.clear();
    for (auto& [name, frame] : frames) frame->release();
}

void SpriteFrameCache::removeUnused() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // A count of one is the cache's own reference. A pointer obtained from frame() but not
        // retained does not count as use and dangles after this.
        if (it->second->refCount() == 1) {
            it->second->release();
            // erase returns the next entry, so the loop moves on by itself only when it keeps one.
            it = frames_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine

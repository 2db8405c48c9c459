/*
 * Keeps one SDL copy per engine texture and refreshes it when the texture's version or size
 * changes. get() stamps the copies it is asked for with the current frame number, which sweep()
 * advances and both clean-up passes compare against.
 */
#include "TextureUploads.h"
#include <engine/Log.h>

namespace engine {

SDL_Texture* TextureUploads::get(Texture* texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
    // This creates the entry if there is none, so the failing paths below erase it again.
    auto& entry = entries_[texture];
    entry.lastUsed = frame_;
    if (entry.copy && entry.version == texture->version()) return entry.copy.get();
    int w = texture->width(), h = texture->height();
    if (deferring_ && !mayDecodeNow(*texture, decodeBudget_)) {
        if (!entry.copy) entries_.erase(texture);
        return nullptr;
    }
    int cw = 0, ch = 0;
    if (entry.copy) SDL_QueryTexture(entry.copy.get(), nullptr, nullptr, &cw, &ch);
    if (!entry.copy || cw != w || ch != h) {
        entry.copy.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h));
        if (!entry.copy) {
            warn("Texture upload failed for %s: %s", texture->name().c_str(), SDL_GetError());
            entries_.erase(texture);
            return nullptr;
        }
        SDL_SetTextureScaleMode(entry.copy.get(), SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(entry.copy.get(), nullptr, texture->pixels().data(), w * 4);
    entry.texture = texture;
    entry.version = texture->version();
    texture->releasePixels();
    return entry.copy.get();
}

void TextureUploads::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        const Entry& entry = it->second;
        // A count of 1 is the entry's own reference. A copy last used in frame 1 goes in the sweep
        // of frame 602.
        if ((entry.texture && entry.texture->refCount() == 1) || frame_ - entry.lastUsed > kIdleFrames) it = entries_.erase(it);
        else ++it;
    }
    ++frame_;
}

void TextureUploads::releaseIdle() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // After a sweep has moved frame_ to 8, copies used in frame 7 stay and those from 6 go.
        if (it->second.lastUsed + 1 < frame_) it = entries_.erase(it);
        else ++it;
    }
}

} // namespace engine

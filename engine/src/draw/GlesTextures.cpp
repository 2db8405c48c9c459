/*
 * Keeps one GL texture per engine texture, uploaded when first asked for and again when its
 * version changes. get() stamps an entry with the current frame number; sweep() drops stale
 * entries and then advances that number, so idle time is counted in sweeps. The GL context that
 * made the names has to be current for uploads and deletions.
 */
#include "GlesTextures.h"
#include <engine/Log.h>

namespace engine {

// The new texture is left bound, so callers can upload into it straight away. Clamping is what
// lets OpenGL ES 2.0 sample sizes that are not powers of two.
GLuint newGlTexture(GLint filter) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

GLuint GlesTextures::get(Texture* texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return 0;
    auto& entry = entries_[texture];
    entry.lastUsed = frame_;
    if (entry.name && entry.version == texture->version()) return entry.name;
    int w = texture->width(), h = texture->height();
    if (deferring_ && !mayDecodeNow(*texture, decodeBudget_)) {
        // The lookup above may have just created this entry; one without a GL name is not left
        // behind.
        if (!entry.name) entries_.erase(texture);
        return 0;
    }
    if (!entry.name) entry.name = newGlTexture(GL_LINEAR);
    else glBindTexture(GL_TEXTURE_2D, entry.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (entry.width == w && entry.height == h)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, texture->pixels().data());
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, texture->pixels().data());
    if (GLenum error = glGetError(); error != GL_NO_ERROR) {
        warn("Texture upload failed for %s: GL error 0x%x", texture->name().c_str(), unsigned(error));
        glDeleteTextures(1, &entry.name);
        entries_.erase(texture);
        return 0;
    }
    entry.texture = texture;
    entry.version = texture->version();
    entry.width = w;
    entry.height = h;
    texture->releasePixels();
    return entry.name;
}

bool GlesTextures::needsUpload(const Texture* texture) const {
    auto it = entries_.find(texture);
    return it == entries_.end() || it->second.version != texture->version();
}

// Moves the iterator on to the next entry, so a loop calling this must not advance it as well.
void GlesTextures::erase(std::unordered_map<const Texture*, Entry>::iterator& it) {
    glDeleteTextures(1, &it->second.name);
    it = entries_.erase(it);
}

void GlesTextures::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        const Entry& entry = it->second;
        if ((entry.texture && entry.texture->refCount() == 1) || frame_ - entry.lastUsed > kIdleFrames) erase(it);
        else ++it;
    }
    ++frame_;
}

void GlesTextures::releaseIdle() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With frame_ at 11 after a sweep, an entry used in frame 10 stays and one from frame 9
        // goes.
        if (it->second.lastUsed + 1 < frame_) erase(it);
        else ++it;
    }
}

void GlesTextures::clear() {
    for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.name);
    entries_.clear();
}

} // namespace engine

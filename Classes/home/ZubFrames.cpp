/*
 * Turns frame names or numbered picture files into actions, and sets single frames on a part.
 * Lists made by numbered can go straight into frames, which looks each name up in the director's
 * shared frame cache at the time of the call, as show does. The sheet must therefore be in that
 * cache beforehand.
 */
#include "home/ZubFrames.h"

#include <engine/Animate.h>
#include <engine/Animation.h>
#include <engine/Director.h>
#include <engine/Sprite.h>
#include <engine/SpriteFrameCache.h>

namespace zubframes {

std::vector<std::string> numbered(const std::string& prefix, std::initializer_list<int> numbers,
                                  const std::string& suffix) {
    std::vector<std::string> names;
    for (int n : numbers) names.push_back(prefix + std::to_string(n) + suffix);
    return names;
}

engine::ActionInterval* frames(const std::vector<std::string>& names, float delay, bool restore, unsigned loops) {
    auto& cache = engine::Director::get().spriteFrames();
    auto* animation = engine::Animation::create({}, delay);
    for (const auto& name : names)
        if (auto* frame = cache.frame(name)) animation->addFrame(frame);
    // Four names at 0.1 s and 3 loops, none found, give a 1.2 s wait. If one of the four is
    // missing, the three found frames play without a gap, so each loop is shorter.
    if (animation->frames().empty()) return engine::DelayTime::create(delay * float(names.size()) * float(loops));
    animation->setRestoreOriginalFrame(restore);
    animation->setLoops(loops);
    return engine::Animate::create(animation);
}

engine::ActionInterval* files(const std::string& stem, int first, int last, float delay) {
    auto* animation = engine::Animation::create({}, delay);
    for (int i = first; i <= last; ++i) animation->addFrameWithFile(stem + std::to_string(i) + ".png");
    if (animation->frames().empty()) return engine::DelayTime::create(delay * float(last - first + 1));
    return engine::Animate::create(animation);
}

void show(engine::Node* part, const std::string& name) {
    // The pet's parts are stored as plain nodes, so the cast decides which can show a frame; a
    // null part fails it too.
    auto* sprite = dynamic_cast<engine::Sprite*>(part);
    if (!sprite) return;
    if (auto* frame = engine::Director::get().spriteFrames().frame(name)) sprite->setDisplayFrame(frame);
}

} // namespace zubframes

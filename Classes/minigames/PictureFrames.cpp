/*
 * Starts from an empty animation, adds the pictures in list order and wraps the result in an
 * Animate.
 */
#include "minigames/PictureFrames.h"

#include <engine/Animation.h>

engine::Animate* Picture_Frames(const std::vector<std::string>& pictures, float delay) {
    auto* animation = engine::Animation::create({}, delay);
    for (const auto& picture : pictures) animation->addFrameWithFile(picture);
    return engine::Animate::create(animation);
}

/*
 * Builds an animation frame by frame from file names, then wraps it in an action that can be run
 * on a sprite.
 */
#include "shell/QUVFrameAnimation.h"

#include "shell/QUVArray.h"
#include "shell/QUVString.h"

#include <engine/Animate.h>
#include <engine/Animation.h>

engine::Animate* QUVFrameAnimation::applyFrame(float delay, QUVArray* names) {
    auto* animation = engine::Animation::create({}, delay);
    for (unsigned i = 0; names && i < names->fetchObjectCount(); ++i) {
        // Objects that are not QUVString add no frame; a null array adds none at all.
        if (auto* name = dynamic_cast<QUVString*>(names->fetchObject(i))) animation->addFrameWithFile(name->fetchstring());
    }
    return engine::Animate::create(animation);
}

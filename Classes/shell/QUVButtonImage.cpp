/*
 * Makes image menu items through the engine's factories and changes their pictures, colour and
 * opacity. The imageAdd overloads differ only in whether a disabled picture and a callback are
 * passed on. The setters use the item without a null check, so pass one that was really created.
 */
#include "shell/QUVButtonImage.h"

#include <engine/Sprite.h>

#include <algorithm>
#include <cstdint>

namespace {

// Clamping comes first because converting an out-of-range float to a byte is undefined; the
// fraction is then dropped: 300 gives 255, -5 gives 0, 127.9 gives 127.
std::uint8_t cutToByte(float value) { return std::uint8_t(std::clamp(value, 0.0f, 255.0f)); }

} // namespace

engine::MenuItemImage* QUVButtonImage::imageAdd(const std::string& normal, const std::string& selected) {
    return engine::MenuItemImage::create(normal, selected);
}

engine::MenuItemImage* QUVButtonImage::imageAdd(const std::string& normal, const std::string& selected,
                                                const std::string& disabled) {
    return engine::MenuItemImage::create(normal, selected, disabled);
}

// The header's template overloads end up here, or in the five-argument form below, once the method
// pointer has been converted.
engine::MenuItemImage* QUVButtonImage::imageAdd(const std::string& normal, const std::string& selected, engine::Ref* target,
                                                engine::MenuFn method) {
    return engine::MenuItemImage::create(normal, selected, target, method);
}

engine::MenuItemImage* QUVButtonImage::imageAdd(const std::string& normal, const std::string& selected,
                                                const std::string& disabled, engine::Ref* target, engine::MenuFn method) {
    return engine::MenuItemImage::create(normal, selected, disabled, target, method);
}

void QUVButtonImage::changeNormalImage(engine::MenuItemImage* item, const std::string& file) {
    // The sprite is made before the item is touched, so a failed load keeps the old picture.
    if (auto* sprite = engine::Sprite::create(file)) item->setNormalImage(sprite);
}

void QUVButtonImage::changeSelectedImage(engine::MenuItemImage* item, const std::string& file) {
    if (auto* sprite = engine::Sprite::create(file)) item->setSelectedImage(sprite);
}

void QUVButtonImage::applyColor(engine::MenuItemImage* item, float r, float g, float b) {
    item->setColor({cutToByte(r), cutToByte(g), cutToByte(b)});
}

void QUVButtonImage::applyAlpha(engine::MenuItemImage* item, float value) { item->setOpacity(cutToByte(value)); }

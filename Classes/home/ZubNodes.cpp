#include "home/ZubNodes.h"

namespace zubnodes {

engine::Sprite* image(const std::string& file) {
    if (auto* sprite = engine::Sprite::create(file)) return sprite;
    return engine::Sprite::create();
}

engine::Sprite* frame(const std::string& name) {
    if (auto* sprite = engine::Sprite::createWithSpriteFrameName(name)) return sprite;
    return engine::Sprite::create();
}

engine::MenuItem* imageItem(const std::string& file, engine::Ref* target, engine::MenuFn fn) {
    if (auto* item = engine::MenuItemImage::create(file, file, target, fn)) return item;
    return engine::MenuItemSprite::create(engine::Sprite::create(), engine::Sprite::create(), target, fn);
}

engine::Menu* menuWith(engine::MenuItem* item, engine::Vec2 position) {
    auto* menu = engine::Menu::createWithItem(item);
    menu->setPosition(position);
    return menu;
}

} // namespace zubnodes

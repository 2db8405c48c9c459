/*
 * Makes sprites, menu items, menus and popup layers, and moves nodes about. Where a picture fails
 * to load, the makers put empty sprites in its place, so a menu item keeps its callback even
 * without a picture. A popup starts with parkedPopup, gets its closeButton, and can then be
 * brought in or sent away with placeAt or slideTo.
 */
#include "home/ZubNodes.h"

#include <engine/MoveActions.h>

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

engine::MenuItem* imageItem(const std::string& file, engine::MenuCallback callback) {
    // The callback is passed without a move here because the fallback below still needs it when
    // create returns null.
    if (auto* item = engine::MenuItemImage::create(file, file, "", callback)) return item;
    return engine::MenuItemSprite::create(engine::Sprite::create(), engine::Sprite::create(), nullptr, std::move(callback));
}

engine::Menu* menuWith(engine::MenuItem* item, engine::Vec2 position) {
    auto* menu = engine::Menu::createWithItem(item);
    menu->setPosition(position);
    return menu;
}

void reparent(engine::Node* node, engine::Node* parent, int z) {
    if (!node || !parent) return;
    engine::Ptr<engine::Node> keep(node);
    // False skips the cleanup that would stop the node's actions. The node must leave its old
    // parent before it can be added to the new one.
    node->removeFromParent(false);
    parent->addChild(node, z);
}

engine::Layer* parkedPopup(engine::Node* home, int z) {
    auto* layer = engine::Layer::create();
    layer->setContentSize({768, 1024});
    // The offset equals the layer's height, so its top edge lies on the home's bottom edge and
    // none of it shows.
    layer->setPosition(0, -1024);
    home->addChild(layer, z);
    return layer;
}

engine::Menu* closeButton(engine::Node* popup, engine::MenuCallback onClose, engine::MenuItem*& item) {
    item = imageItem("Zub_Close_button.png", std::move(onClose));
    item->setScale(1, 0.8f);
    auto* menu = menuWith(item, {700, 800});
    popup->addChild(menu, 2);
    return menu;
}

void placeAt(engine::Node* node, engine::Vec2 at) {
    if (!node) return;
    node->stopAllActions();
    node->setPosition(at);
}

void slideTo(engine::Node* node, engine::Vec2 to, float seconds) {
    if (!node) return;
    // Without this stop, an earlier move would keep changing the position against the new one. A
    // call made halfway starts from where the node stands and still takes the full time.
    node->stopAllActions();
    node->runAction(engine::MoveTo::create(seconds, to));
}

} // namespace zubnodes

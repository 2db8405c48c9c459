#pragma once
// Image-button shorthands: menu items made of image files, swapping their pictures, and the
// item's property pairs (those of a sprite, without rotation or flips).
#include "shell/QUVNodeProperties.h"

#include <engine/MenuItem.h>

#include <string>
#include <type_traits>

class QUVButtonImage : public QUVNodeProperties<engine::MenuItemImage> {
public:
    // Null when the normal image cannot be loaded.
    static engine::MenuItemImage* imageAdd(const std::string& normal, const std::string& selected);
    static engine::MenuItemImage* imageAdd(const std::string& normal, const std::string& selected, const std::string& disabled);
    static engine::MenuItemImage* imageAdd(const std::string& normal, const std::string& selected, engine::Ref* target,
                                           engine::MenuFn method);
    static engine::MenuItemImage* imageAdd(const std::string& normal, const std::string& selected, const std::string& disabled,
                                           engine::Ref* target, engine::MenuFn method);
    template <class T>
    static engine::MenuItemImage* imageAdd(const std::string& normal, const std::string& selected, T* target,
                                           void (std::type_identity_t<T>::*method)(engine::Ref*)) {
        return imageAdd(normal, selected, static_cast<engine::Ref*>(target), engine::menuFn(method));
    }
    template <class T>
    static engine::MenuItemImage* imageAdd(const std::string& normal, const std::string& selected, const std::string& disabled,
                                           T* target, void (std::type_identity_t<T>::*method)(engine::Ref*)) {
        return imageAdd(normal, selected, disabled, static_cast<engine::Ref*>(target), engine::menuFn(method));
    }

    // A new sprite from the file becomes that image; a file that cannot be loaded changes nothing.
    static void changeNormalImage(engine::MenuItemImage* item, const std::string& file);
    static void changeSelectedImage(engine::MenuItemImage* item, const std::string& file);

    // Colour parts given as floats and cut to bytes (clamped to 0-255 first).
    static void applyColor(engine::MenuItemImage* item, float r, float g, float b);
    // Opacity on the 0-255 scale, cut to a byte.
    static void applyAlpha(engine::MenuItemImage* item, float value);
    static float fetchAlpha(const engine::MenuItemImage* item) { return item->opacity(); }
};

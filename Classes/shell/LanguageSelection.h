#pragma once
// The language popup the title's language button opens: eleven picture buttons, one a language
// index; a choice is stored and rebuilds the title in that language. A child of the title layer.
#include <engine/Geometry.h>
#include <engine/Layer.h>

#include <array>

namespace engine {
class Menu;
class MenuItemImage;
class Ref;
} // namespace engine

class LanguageSelection : public engine::Layer {
public:
    static constexpr int kBackgroundTag = 1000;
    static constexpr int kCloseTag = 1001;
    static constexpr int kLanguageCount = 11;

    static LanguageSelection* create();
    bool init() override;
    ~LanguageSelection() override = default;

    // The one handler of every button; the item's tag tells which.
    void Button_TouchMethod(engine::Ref* item);

    void onTouchesBegan(const engine::TouchSet& touches) override;
    void onTouchesMoved(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;

private:
    engine::MenuItemImage* addButton(const char* picture, int tag, engine::Vec2 position, engine::Menu*& menu);
    void Close_Popup();
    void Choose_Language(int language);
    void leaveTitle();

    engine::Size Window_Size;
    float Popup_Scale_X = 0;
    float Popup_Scale_Y = 0;
    engine::MenuItemImage* Background_Item = nullptr;
    engine::Menu* Background_Menu = nullptr;
    engine::MenuItemImage* Close_Item = nullptr;
    engine::Menu* Close_Menu = nullptr;
    std::array<engine::MenuItemImage*, kLanguageCount> Language_Items{};
    std::array<engine::Menu*, kLanguageCount> Language_Menus{};
    engine::Vec2 Touch_Location;
};

/*
 * Shows the language popup as a set of one-button menus and acts on the button tapped. init builds
 * the background, the close button and the language buttons through addButton; they all report to
 * Button_TouchMethod, which tells them apart by tag. Closing just removes the popup, while a
 * choice also stores the language and replaces the scene with a new title, whose setup reads the
 * choice back.
 */
#include "shell/LanguageSelection.h"

#include "shell/LanguageID.h"
#include "shell/MainScreen.h"
#include "shell/demoClass.h"

#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Menu.h>
#include <engine/MenuItem.h>
#include <engine/Sprite.h>
#include <engine/Store.h>

#include <cstdio>

namespace {
// The place in this list is both the language index and the button's tag: entry 4, Russian, sits
// at 380, 590.
constexpr std::array<engine::Vec2, LanguageSelection::kLanguageCount> kLanguageButtonPositions = {{
    {180, 740}, {380, 740}, {580, 740},
    {180, 590}, {380, 590}, {580, 590},
    {180, 420}, {380, 420}, {580, 420},
    {180, 260}, {380, 260},
}};
} // namespace

LanguageSelection* LanguageSelection::create() { return engine::createAutoreleased<LanguageSelection>(); }

engine::MenuItemImage* LanguageSelection::addButton(const char* picture, int tag, engine::Vec2 position,
                                                    engine::Menu*& menu) {
    auto* item = engine::MenuItemImage::create(picture, picture, this, engine::menuFn(&LanguageSelection::Button_TouchMethod));
    if (!item) return nullptr;  // picture missing: no button rather than a broken one
    item->setScale(Popup_Scale_X, Popup_Scale_Y);
    item->setTag(tag);
    // Each button has a menu of its own, so placing the menu places the button.
    menu = engine::Menu::create({item});
    menu->setPosition(position);
    addChild(menu);
    return item;
}

bool LanguageSelection::init() {
    if (!Layer::init()) return false;
    demoClass::QUVPromotion_HideMoreButton();
    setTouchEnabled(true);

    Window_Size = engine::Director::get().winSize();
    Popup_Scale_X = Window_Size.width / 768;
    // The 0.2 comes off after the division: a height of 1024 gives 0.8 and 2048 gives 1.8.
    Popup_Scale_Y = Window_Size.height / 1024 - 0.2f;

    Background_Item = addButton("PopUp_Bg.png", kBackgroundTag, {384, 512}, Background_Menu);
    auto* box = Background_Item ? engine::Sprite::create("PopUp_Box.png") : nullptr;
    if (box) {
        engine::Size content = Background_Item->contentSize();
        // The box is a child of the background item, so it is centred in that item's content size,
        // not in the window.
        box->setPosition(content.width / 2, content.height / 2);
        Background_Item->addChild(box);
    }
    Close_Item = addButton("PopUp_Close.png", kCloseTag, {680, 840}, Close_Menu);
    for (int i = 0; i < kLanguageCount; ++i) {
        char picture[32];
        // The longest name, Language_10.png, has 15 characters and fits the buffer.
        std::snprintf(picture, sizeof picture, "Language_%d.png", i);
        Language_Items[std::size_t(i)] = addButton(picture, i, kLanguageButtonPositions[std::size_t(i)], Language_Menus[std::size_t(i)]);
    }
    return true;
}

void LanguageSelection::Button_TouchMethod(engine::Ref* item) {
    demoClass::setMainScreen(true);
    auto* node = dynamic_cast<engine::Node*>(item);
    if (!node) return;
    int tag = node->tag();
    // The background's tag 1000 matches neither branch, so a tap on it leaves the popup open.
    if (tag == kCloseTag) Close_Popup();
    else if (tag >= 0 && tag < kLanguageCount) Choose_Language(tag);
}

void LanguageSelection::Close_Popup() {
    engine::Director::get().audio().playEffect("menu box button.ogg");
    // The parent has to be asked before leaveTitle takes the popup off it. The call clears the
    // flag that the title's back key tests.
    if (auto* title = dynamic_cast<MainScreen*>(parent())) title->Language_Popup_Closed();
    demoClass::QUVPromotion_ShowMoreButton();
    leaveTitle();
}

void LanguageSelection::Choose_Language(int language) {
    auto& director = engine::Director::get();
    LanguageID = language;
    director.audio().playEffect("Sund_general_button_2.ogg");
    // The flag and the index belong together: recomputeLanguageID reads the index only while the
    // flag is true.
    director.store().setBool("IsLocalAppLanguage", true);
    director.store().flush();
    director.store().setInt("MyLanguageCode", language);
    director.store().flush();
    if (auto* title = dynamic_cast<MainScreen*>(parent())) title->Language_Popup_Closed();
    leaveTitle();
    // The new title's init shows the More button again, so this path does not do it as Close_Popup
    // does.
    director.replaceScene(MainScreen::scene());
}

// Runs inside one of this popup's own buttons: the popup (with the menu and item still being
// activated) is kept until the end of the frame instead of being freed under the caller.
void LanguageSelection::leaveTitle() {
    retain();
    autorelease();
    removeFromParent();
}

void LanguageSelection::onTouchesBegan(const engine::TouchSet& touches) {
    if (!touches.empty()) Touch_Location = touches.front()->location();
}

void LanguageSelection::onTouchesMoved(const engine::TouchSet& touches) {
    if (!touches.empty()) Touch_Location = touches.front()->location();
}

void LanguageSelection::onTouchesEnded(const engine::TouchSet& touches) {
    if (touches.empty()) return;
    Touch_Location = touches.front()->location();
    engine::log("X==%f ,%f", Touch_Location.x, Touch_Location.y);
}

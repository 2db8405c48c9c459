// The kitchen's food menu: five category pictures, each opening a page that lists the foods of its
// type with picture, name, cart count, lock star and level, food and love gains, price, buy
// button and unlock caption; and the opening, closing and paging back of the menu and its pages.
// The catalogue's texts are written onto the pages later (ZubPlayarea_FoodCart.cpp).
#include "home/FoodCatalogue.h"
#include "home/ZubLabels.h"
#include "home/ZubNodes.h"
#include "home/ZubPlayarea.h"

#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Format.h>
#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/Menu.h>

#include <array>
#include <string>

namespace {

constexpr float kWidth = 768;
constexpr float kHeight = 1024;
// The menu and its pages are built one design height below the view and stay out of sight there
// until something moves them to the origin.
constexpr engine::Vec2 kParked{0, -1024};
// Stands in for the overlay's own z while Dim_Overlay is null, which then puts the menu and its
// pages at 12.
constexpr int kDimOverlayZ = 11;
constexpr float kItemHeight = 252;
constexpr float kPageMenuY = 800;
constexpr int kMenuCloseTag = 100;
// Close_Food_Menu_Action subtracts this from the sender's tag to learn which page to park: 103
// gives 3, the fruits page, while the menu's own button, tagged 100, gives 0 and so no page. Both
// close tags must therefore keep the same base.
constexpr int kPageCloseTag = 100;       // + type
constexpr int kPageBackTag = 150;        // + type
constexpr engine::Color3B kBlack{0, 0, 0};
// The widest a food page's captions are drawn: the name up to the buy button, the price on the
// button's face, the unlock caption on its tag (turned, beside the tag's hole).
constexpr float kNameWidth = 300;
constexpr float kPriceWidth = 120;
constexpr float kTagCaptionWidth = 150;

engine::Audio& audio() { return engine::Director::get().audio(); }
float windowHeight() { return engine::Director::get().winSize().height; }

engine::LabelTTF* ttf(const std::string& text, float size, engine::Color3B colour = kBlack) {
    auto* label = engine::LabelTTF::create(text, "Cheeseburger.ttf", size);
    label->setColor(colour);
    return label;
}

engine::LabelBMFont* bmf(const std::string& text, const char* font, float scale) {
    auto* label = engine::LabelBMFont::create(text, font);
    label->setScale(scale);
    return label;
}

// Makes the one variant of a caption that the home's label kind calls for, at `at` in `parent`.
template <class Ttf, class Bmf>
void paired(bool trueType, engine::Node* parent, engine::Vec2 at, int z, engine::LabelTTF*& ttfField,
            engine::LabelBMFont*& bmfField, Ttf makeTtf, Bmf makeBmf) {
    // One factory runs and one field is written; the other field keeps whatever it held. Code that
    // needs the label afterwards passes both fields to zublabels::current instead of picking one
    // itself.
    engine::Label* label = nullptr;
    if (trueType)
        label = ttfField = makeTtf();
    else
        label = bmfField = makeBmf();
    label->setPosition(at);
    parent->addChild(label, z);
}

// The tables from here on are indexed by type minus 1, so their order has to match the type
// numbers in Food_Page_Of: meals, drinks, fruits, veggies, sweets.
constexpr std::array<const char*, 5> kCategoryPictures{"Zub_Meals.png", "Zub_Drinks.png", "Zub_Fruits.png",
                                                       "Zub_Veggies.png", "Zub_Sweets.png"};
// Two rows of two, then the fifth picture centred at 384, half the 768 design width.
constexpr std::array<engine::Vec2, 5> kCategoryAt{
    engine::Vec2{241.303497f, 645}, {540, 645}, {241.303497f, 410}, {540, 410}, {384, 175}};
// Used for the bitmap captions; the TrueType ones take their words from Get_Food_Item_Text, which
// is given the type counted from 1.
constexpr std::array<const char*, 5> kCategoryWords{"Meals", "Drinks", "Fruits", "Veggies", "Sweets"};
// Item pictures of each page, numbered from 1.
constexpr std::array<const char*, 5> kItemPictures{"Zub_Meal_%d.png", "Zub_Drink_%d.png", "Zub_Fruits_%d.png",
                                                   "Zub_Veggies_%d.png", "Zub_Sweets_%d.png"};
// Type 1 and any number outside 2 to 5 get the meals handler. Food_Page_Of falls back the same
// way, so a page and its buy buttons stay matched.
engine::MenuFn buyCallback(int type) {
    switch (type) {
    case 2: return engine::menuFn(&ZubPlayarea::Buy_Drinks_Action);
    case 3: return engine::menuFn(&ZubPlayarea::Buy_Fruits_Action);
    case 4: return engine::menuFn(&ZubPlayarea::Buy_Veggies_Action);
    case 5: return engine::menuFn(&ZubPlayarea::Buy_Sweets_Action);
    default: return engine::menuFn(&ZubPlayarea::Buy_Meal_Action);
    }
}

} // namespace

// One page's fields, by the page's prefix.
#define ZUB_FOOD_PAGE(type, P)                                                                                  \
    Food_Page {                                                                                                 \
        type, P##_Panel, P##_Close_Menu, P##_Close_Button, P##_Back_Menu, P##_Back_Button, P##_Item_Layers,     \
            P##_Item_Sprites, P##_Count_Sprites, P##_Star_Sprites, P##_Name_Labels_TTF, P##_Name_Labels_BMF,    \
            P##_Count_Labels, P##_Level_Labels_TTF, P##_Level_Labels_BMF, P##_Food_Gain_Labels_TTF,             \
            P##_Food_Gain_Labels_BMF, P##_Love_Gain_Labels_TTF, P##_Love_Gain_Labels_BMF, P##_Buy_Menus,        \
            P##_Buy_Buttons, P##_Price_Labels_TTF, P##_Price_Labels_BMF, P##_Unlock_Labels_TTF,                 \
            P##_Unlock_Labels_BMF                                                                               \
    }

// The macro fills Food_Page by position, so its list must follow the struct's field order.
// Create_Food_Page writes through the returned value and later handlers read the same page from a
// fresh one, so the fields have to refer to the class members, not hold copies of them.
ZubPlayarea::Food_Page ZubPlayarea::Food_Page_Of(int type) {
    switch (type) {
    case 2: return ZUB_FOOD_PAGE(2, Drinks);
    case 3: return ZUB_FOOD_PAGE(3, Fruits);
    case 4: return ZUB_FOOD_PAGE(4, Veggies);
    case 5: return ZUB_FOOD_PAGE(5, Sweets);
    default: return ZUB_FOOD_PAGE(1, Meals);
    }
}
#undef ZUB_FOOD_PAGE

void ZubPlayarea::Create_Food_Menu() {
    // One step above the dim overlay, so the overlay darkens the rooms and not the menu.
    // Create_Food_Page works out the same z for its page.
    const int z = (Dim_Overlay ? Dim_Overlay->zOrder() : kDimOverlayZ) + 1;
    Food_Menu_Panel = engine::ColorLayer::create({0, 0, 0, 0}, kWidth, kHeight);
    Food_Menu_Panel->setPosition(kParked);
    addChild(Food_Menu_Panel, z);

    for (std::size_t n = 0; n < 5; ++n) {
        // A plain picture, not a menu item, so it has no callback of its own; it is kept in
        // Food_Category_Sprites under type minus 1.
        auto* category = zubnodes::image(kCategoryPictures[n]);
        category->setPosition(kCategoryAt[n]);
        Food_Menu_Panel->addChild(category);
        Food_Category_Sprites[n] = category;
        paired(Check_Multi_Lang(), category, {category->contentSize().width / 2, 60}, 0,
               Food_Category_Labels_TTF[n], Food_Category_Labels_BMF[n],
               [&] { return ttf(Get_Food_Item_Text(int(n) + 1), 36); },
               [&] { return bmf(kCategoryWords[n], "Cyan_Font.fnt", 0.7f); });
        engine::Label* name = zublabels::current(Food_Category_Labels_TTF[n], Food_Category_Labels_BMF[n]);
        // The limit is divided by the label's own scale so that it holds for the width as drawn.
        // On a picture 200 wide the caption may fill 180, which for a bitmap label at scale 0.7
        // means a fit width of about 257.
        name->setFitWidth(category->contentSize().width * 0.9f / name->scaleX());
    }

    Food_Menu_Close_Button = zubnodes::imageItem("Zub_Close_button.png", this,
                                                 engine::menuFn(&ZubPlayarea::Close_Food_Menu_Action));
    Food_Menu_Close_Button->setScaleY(0.8f);
    Food_Menu_Close_Button->setTag(kMenuCloseTag);
    Food_Menu_Close_Menu = zubnodes::menuWith(Food_Menu_Close_Button, {700, 810});
    Food_Menu_Panel->addChild(Food_Menu_Close_Menu, 2);

    // The pages are all built up front and parked, so the cart counts of every page can be
    // refreshed when the menu opens, before any page has been shown.
    for (int type = 1; type <= food::kTypeCount; ++type) Create_Food_Page(type);
}

// Builds one parked page and stores its nodes through Food_Page. The number of rows comes from the
// size of Item_Layers, and the other per-item arrays are written with the same index, so they must
// be at least as long.
void ZubPlayarea::Create_Food_Page(int type) {
    Food_Page page = Food_Page_Of(type);
    const int z = (Dim_Overlay ? Dim_Overlay->zOrder() : kDimOverlayZ) + 1;
    page.Panel = engine::Layer::create();
    page.Panel->setContentSize({kWidth, kHeight});
    page.Panel->setPosition(kParked);
    addChild(page.Panel, z);

    // Fills the page's button and menu fields through references and adds the menu to page.Panel,
    // so the panel has to exist before the first call.
    auto pageButton = [&](engine::MenuItem*& button, engine::Menu*& menu, const char* picture, engine::MenuFn fn,
                          int tag, float x) {
        button = zubnodes::imageItem(picture, this, fn);
        button->setScaleY(0.8f);
        button->setTag(tag);
        menu = zubnodes::menuWith(button, {x, kPageMenuY});
        page.Panel->addChild(menu, 3);
    };
    pageButton(page.Close_Button, page.Close_Menu, "Zub_Close_button.png",
               engine::menuFn(&ZubPlayarea::Close_Food_Menu_Action), kPageCloseTag + type, 700);
    // The tag tells the page, 152 for drinks, but Back_Food_Menu_Action ignores its sender and
    // parks all the pages.
    pageButton(page.Back_Button, page.Back_Menu, "Zub_back_Button.png",
               engine::menuFn(&ZubPlayarea::Back_Food_Menu_Action), kPageBackTag + type, 80);

    const std::size_t t = std::size_t(type - 1);
    const bool trueType = Check_Multi_Lang();
    for (std::size_t i = 0; i < page.Item_Layers.size(); ++i) {
        auto* layer = engine::ColorLayer::create({0, 0, 0, 0}, kWidth, kItemHeight);
        // Rows run downwards without a gap, each one item height below the last: 500 for the
        // first, 248 for the second.
        layer->setPosition(0, 500 - kItemHeight * float(i));
        page.Panel->addChild(layer, 2);
        page.Item_Layers[i] = layer;

        // The files are numbered from 1 and the rows from 0, so the first row of the drinks page
        // loads Zub_Drink_1.png.
        auto* picture = zubnodes::image(engine::format(kItemPictures[t], int(i) + 1));
        picture->setPosition(384, 126);
        layer->addChild(picture);
        page.Item_Sprites[i] = picture;

        auto* countSprite = zubnodes::image("Zub_Count_Button.png");
        countSprite->setScaleY(0.8f);
        countSprite->setPosition(75, 202);
        layer->addChild(countSprite);
        page.Count_Sprites[i] = countSprite;

        auto* star = zubnodes::image("Zub_Star_Button.png");
        star->setPosition(200, 126);
        layer->addChild(star);
        page.Star_Sprites[i] = star;

        const std::string name = Get_Food_Text(type, int(i) + 1);
        paired(trueType, layer, {130, 200}, 2, page.Name_TTF[i], page.Name_BMF[i], [&] { return ttf(name, 40); },
               [&] { return bmf(name, "White_Font.fnt", 0.8f); });
        engine::Label* nameLabel = zublabels::current(page.Name_TTF[i], page.Name_BMF[i]);
        // Anchored at its left edge, the name grows to the right from x 130 and ends by 430 at the
        // latest, short of the buy button. For the bitmap label at scale 0.8 the fit width is 300
        // / 0.8 = 375.
        nameLabel->setAnchorPoint({0, 0.5f});
        nameLabel->setFitWidth(kNameWidth / nameLabel->scaleX());

        // A placeholder until Food_Button_Action_Kitchen writes the real count. It has one
        // TrueType field and no bitmap twin, so it bypasses paired.
        auto* count = ttf(type == 1 ? "0" : "00", 38, {255, 255, 255});
        // The count is laid over its button as a sibling, not added as a child, so the button's
        // 0.8 vertical scale doesn't squash the digits.
        count->setPosition(countSprite->position());
        layer->addChild(count, 1);
        page.Count_Labels[i] = count;

        paired(trueType, layer, star->position(), 1, page.Level_TTF[i], page.Level_BMF[i], [] { return ttf("10", 30); },
               [] { return bmf("10", "Cyan_Font.fnt", 0.6f); });
        paired(trueType, layer, {380, 130}, 1, page.Food_Gain_TTF[i], page.Food_Gain_BMF[i], [] { return ttf("+10", 44); },
               [] { return bmf("+10", "Cyan_Font.fnt", 0.6f); });
        paired(trueType, layer, {380, 65}, 1, page.Love_Gain_TTF[i], page.Love_Gain_BMF[i], [] { return ttf("+10", 44); },
               [] { return bmf("+10", "Cyan_Font.fnt", 0.6f); });

        // The rows of a page share one handler, chosen by type; each button is kept in Buy_Buttons
        // under its row index.
        auto* buy = zubnodes::imageItem("Zub_Buy_Button.png", this, buyCallback(type));
        page.Buy_Buttons[i] = buy;
        page.Buy_Menus[i] = zubnodes::menuWith(buy, {550, 130});
        layer->addChild(page.Buy_Menus[i], 1);

        // Only the bitmap price on the sweets page sits at 100; TrueType prices there, and both
        // kinds on the other pages, sit at 95.
        const engine::Vec2 priceAt{565, type == 5 && !trueType ? 100.0f : 95.0f};
        paired(trueType, layer, priceAt, 2, page.Price_TTF[i], page.Price_BMF[i], [] { return ttf("1500", 44); },
               [] {
                   auto* label = bmf("1500", "Cyan_Font.fnt", 0.8f);
                   // The bitmap price is tinted; the TrueType one keeps the black that ttf gives
                   // by default.
                   label->setColor({0, 255, 255});
                   return label;
               });
        engine::Label* price = zublabels::current(page.Price_TTF[i], page.Price_BMF[i]);
        // At the bitmap scale of 0.8 this comes to 120 / 0.8 = 150.
        price->setFitWidth(kPriceWidth / price->scaleX());

        const std::string unlock = Get_Unlock_Label_Text();
        paired(trueType, layer, {555, 165}, 2, page.Unlock_TTF[i], page.Unlock_BMF[i],
               [&] { return ttf(unlock, 44, {255, 0, 0}); }, [&] { return bmf(unlock, "Red_Font.fnt", 0.8f); });
        engine::Label* caption = zublabels::current(page.Unlock_TTF[i], page.Unlock_BMF[i]);
        caption->setRotation(-10);
        caption->setFitWidth(kTagCaptionWidth / caption->scaleX());
        // The caption is fully laid out but starts hidden, so whatever marks a food as unlocked
        // has just its visibility to change.
        caption->setVisible(false);
    }
}

// --- Opening, closing and paging back ------------------------------------------------------------

void ZubPlayarea::Food_Button_Action_Kitchen(engine::Ref*) {
    // Before Create_Food_Menu has run there is no panel and the tap does nothing.
    if (!Food_Menu_Panel) return;
    Open_Panel(Food_Menu_Panel, 0, "FOOD MENU OPEN BUTTON.ogg");
    // Food_Cart is one flat list over all the types, so every page's counts are brought up to date
    // here, though the pages themselves stay parked.
    for (int g = 0; g < kFoodCount; ++g) {
        // Type_Of picks the page for the flat number g and Index_Of the row on it, counted from 0
        // like the label arrays.
        auto* label = Food_Page_Of(food::Type_Of(g)).Count_Labels[std::size_t(food::Index_Of(g))];
        if (label) label->setString(std::to_string(Food_Cart[std::size_t(g)]));
    }
}

// Serves the menu's own close button and those of the five pages. A null sender, or one that isn't
// a node, counts as type 0: no page is parked and the menu alone is closed.
void ZubPlayarea::Close_Food_Menu_Action(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    const int type = node ? node->tag() - kPageCloseTag : 0;
    if (type >= 1 && type <= food::kTypeCount) {
        Food_Page page = Food_Page_Of(type);
        if (page.Close_Menu) page.Close_Menu->setPositionY(kPageMenuY);
        if (page.Panel) {
            // Actions are stopped first, or a move still running on the page would carry it away
            // from the position set next.
            page.Panel->stopAllActions();
            page.Panel->setPosition(0, -windowHeight());
        }
    }
    if (Food_Menu_Close_Menu) Food_Menu_Close_Menu->setPositionY(kPageMenuY);
    Close_Panel(Food_Menu_Panel, 0);
}

void ZubPlayarea::Back_Food_Menu_Action(engine::Ref*) {
    audio().playEffect("NEXT PREV BTW.ogg");
    Is_Room_Touch_On = false;
    // Parking every page saves finding out which one was open; those already below are just set
    // there again.
    for (int type = 1; type <= food::kTypeCount; ++type)
        if (auto* panel = Food_Page_Of(type).Panel) {
            panel->stopAllActions();
            panel->setPosition(0, -windowHeight());
        }
    if (Food_Menu_Panel) {
        Food_Menu_Panel->stopAllActions();
        // The menu is put straight at the origin without going through Open_Panel, so the counts
        // aren't rewritten on the way back.
        Food_Menu_Panel->setPosition(0, 0);
    }
    // Puts the name of the current room back in place of any title a page had set.
    Set_View_Title(Get_View_Name(Current_View));
}

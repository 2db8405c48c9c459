// The potion shop's nodes: a popup of eight pages, one a potion, each with its picture, the count
// held, a BUY button tagged 201 + index, its price, name and note in the labels of the current
// font mode. Parked below the screen until the bathroom's shop button opens it.
#include "home/ZubNodes.h"
#include "home/ZubPickerNodes.h"
#include "home/ZubPlayarea.h"

#include <engine/Label.h>
#include <engine/Layer.h>

namespace {

constexpr int kPopupZ = 12;
constexpr float kPageHeight = 237;
// Buy_Potions_Action subtracts the same base to get the potion's index, so tags 201 to 208 mean 0
// to 7. The constant is defined again beside that method, and the two must stay equal.
constexpr int kFirstBuyTag = 201;
constexpr float kBuyButtonLeft = 440;
constexpr float kPriceWidth = 120;
constexpr float kPriceLeft = 520;
// These strings are the real prices, not just captions: buying reads the label's text back with
// atoi. Keep them to plain digits, since "3,000" would be charged as 3. The order is that of the
// potion kinds.
const char* const kPrices[ZubPlayarea::kPotionCount] = {"50", "300", "300", "300", "750", "3000", "5000", "5000"};

engine::LabelTTF* blackText(const std::string& text, float size) {
    auto* label = engine::LabelTTF::create(text, "Cheeseburger.ttf", size);
    label->setColor({0, 0, 0});
    return label;
}

engine::LabelBMFont* bitmapText(const std::string& text, const char* font, float scale) {
    auto* label = engine::LabelBMFont::create(text, font);
    label->setScale(scale);
    return label;
}

} // namespace

void ZubPlayarea::Create_Potion_Shop() {
    Potion_Panel = zubnodes::parkedPopup(this, kPopupZ);

    // Only the labels of this mode are created; the array entries for the other mode are not
    // touched, so code that uses the labels must choose by the same mode.
    const bool textMode = Check_Multi_Lang();
    for (std::size_t i = 0; i < kPotionCount; ++i) {
        // Picture names and the text lookups count from 1, while the arrays and button tags count
        // from 0.
        const int n = int(i) + 1;
        auto* page = zubpicker::plainLayer(768, kPageHeight);
        // Page 0 sits at y 500 and each next one 237 lower, so page 7 is at 500 - 1659 = -1159.
        // The list is taller than the screen and has to be scrolled.
        page->setPosition(0, 500 - kPageHeight * float(i));
        Potion_Panel->addChild(page);
        Potion_Item_Layers[i] = page;

        Potion_Item_Sprites[i] = zubnodes::image("Zub_Potion_" + std::to_string(n) + "_BG.png");
        Potion_Item_Sprites[i]->setPosition(384, 118.5f);
        page->addChild(Potion_Item_Sprites[i]);

        Potion_Count_Sprites[i] = zubnodes::image("Zub_Count_Button.png");
        Potion_Count_Sprites[i]->setScale(1, 0.8f);
        Potion_Count_Sprites[i]->setPosition(75, 187);
        page->addChild(Potion_Count_Sprites[i]);

        Potion_Buy_Buttons[i] = zubnodes::imageItem("Zub_Buy_Button.png", this, engine::menuFn(&ZubPlayarea::Buy_Potions_Action));
        Potion_Buy_Buttons[i]->setTag(kFirstBuyTag + int(i));
        Potion_Buy_Menus[i] = zubnodes::menuWith(Potion_Buy_Buttons[i], {550, 130});
        page->addChild(Potion_Buy_Menus[i]);

        // "00" only holds the place; Reload_Potion_Data and the opening of the shop write the real
        // count.
        Potion_Count_Labels[i] = engine::LabelTTF::create("00", "Cheeseburger.ttf", 34);
        Potion_Count_Labels[i]->setPosition(Potion_Count_Sprites[i]->position());
        page->addChild(Potion_Count_Labels[i]);

        const std::string name = Get_Potion_Text(n).value_or("");
        const std::string note = Get_Potion_Extra_Text(n);
        // Plain pointers to whichever labels the branch makes, so the layout after it is written
        // once for both modes.
        engine::Label *price, *nameLabel, *noteLabel;
        if (textMode) {
            price = Potion_Price_Labels_TTF[i] = blackText("1500", 44);
            price->setPosition(565, 95);
            nameLabel = Potion_Name_Labels_TTF[i] = blackText(name, 40);
            nameLabel->setPosition(180, 190);
            auto* noteText = Potion_Text_Labels_TTF[i] = blackText(note, 26);
            noteText->setHorizontalAlignment(engine::TextAlign::Left);
            noteLabel = noteText;
        } else {
            price = Potion_Price_Labels_BMF[i] = bitmapText("1500", "Cyan_Font.fnt", 0.75f);
            price->setPosition(570, 95);
            nameLabel = Potion_Name_Labels_BMF[i] = bitmapText(name, "White_Font.fnt", 0.8f);
            nameLabel->setPosition(250, 190);
            noteLabel = Potion_Text_Labels_BMF[i] = bitmapText(note, "Cyan_Font.fnt", 0.55f);
        }
        nameLabel->setAnchorPoint({0, 0.5f});
        // The name runs up to the buy button, the price stays on its face.
        nameLabel->setFitWidth((kBuyButtonLeft - nameLabel->positionX()) / nameLabel->scaleX());
        price->setFitWidth(kPriceWidth / price->scaleX());
        noteLabel->setAnchorPoint({0, 0.5f});
        noteLabel->setPosition(350, 100);
        for (engine::Node* label : {static_cast<engine::Node*>(price), static_cast<engine::Node*>(nameLabel),
                                    static_cast<engine::Node*>(noteLabel)})
            page->addChild(label);
    }

    // Replaces the "1500" every price label was created with. The fit width set above stays on the
    // label.
    for (std::size_t i = 0; i < kPotionCount; ++i) {
        if (textMode) Potion_Price_Labels_TTF[i]->setString(kPrices[i]);
        else Potion_Price_Labels_BMF[i]->setString(kPrices[i]);
    }
    // The short notes of pages 1 to 3 stay beside the price; the longer ones start further left.
    for (std::size_t i : {0u, 4u, 5u, 6u, 7u}) {
        engine::Node* note = textMode ? static_cast<engine::Node*>(Potion_Text_Labels_TTF[i])
                                      : static_cast<engine::Node*>(Potion_Text_Labels_BMF[i]);
        note->setPosition(190, 100);
    }
    // A note ends before the price beside it.
    for (std::size_t i = 0; i < kPotionCount; ++i) {
        engine::Label* note = textMode ? static_cast<engine::Label*>(Potion_Text_Labels_TTF[i]) : Potion_Text_Labels_BMF[i];
        // Has to follow the move above, because it reads the note's final x. A note at 190 gets
        // 520 - 190 = 330 units and one at 350 gets 170; for bitmap notes at scale 0.55 that is
        // 600 and about 309 label units.
        note->setFitWidth((kPriceLeft - note->positionX()) / note->scaleX());
    }

    // The menu is kept in a field because Close_Potion_Action puts it back in its place after
    // scrolling.
    Potion_Close_Menu = zubnodes::closeButton(Potion_Panel, [this](engine::Ref*) { Close_Potion_Action(); }, Potion_Close_Button);
}

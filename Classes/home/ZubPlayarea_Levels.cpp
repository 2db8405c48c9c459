// Stars and levels: the star step that care gives, the level-up with its popup of unlocked
// items, and the popup's OK, which runs the catch-up unlocking behind the loading cover.
#include "home/FoodCatalogue.h"
#include "home/StarSteps.h"
#include "home/SwellingLayer.h"
#include "home/ZubLabels.h"
#include "home/ZubNodes.h"
#include "home/ZubPlayarea.h"
#include "home/ZubStore.h"
#include "home/ZubStoreChecks.h"
#include "home/ZubStoreKeys.h"

#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Format.h>
#include <engine/Label.h>
#include <engine/MoveActions.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

// A bar at exactly 100 is still on its level; only a star step that goes past it raises the level.
constexpr float kFullBar = 100;
constexpr int kThumbZ = 5;
constexpr std::size_t kThumbSlots = 20;
constexpr engine::Vec2 kFirstThumb{170, 400};
constexpr engine::Vec2 kSecondRow{170, 280};
constexpr float kThumbStep = 120;
constexpr int kClosetColours = 15;

// A label that was not made is passed over, so levels can change before or without their captions.
void setText(engine::Label* label, int number) {
    if (label) label->setString(std::to_string(number));
}

// The clothes the level-up visits, in its order, with the picture of an item's thumb (item
// numbers from 1); the body colours get none. Eye colours and wings are left to their prices.
struct Closet_Thumb {
    // Counts from 1, so the category's flags sit at index category - 1 of Closet_Flags.
    int category;
    const char* picture;
};
constexpr std::array<Closet_Thumb, 14> kClosetThumbs{{
    {1, nullptr}, {2, "Zub_Item_Pattern%d.png"}, {4, "Zub_nose0%d.png"}, {5, "Zub_glasses0%d.png"},
    {6, "Zub_eye-l0%d.png"}, {7, "Zub_Item_Mustache%d.png"}, {8, "Zub_face0%d.png"},
    {9, "Zub_Closet_Item_Cap_Thumb_%d.png"}, {10, "Zub_Item_Hair%d.png"}, {11, "Zub_costume0%d.png"},
    {12, "Zub_ear0%d.png"}, {13, "Zub_Item_Cloths_1_Thumb_%d.png"}, {14, "Zub_Item_Tail%d.png"},
    {16, "Zub_muffler0%d.png"},
}};
constexpr int kColorCategory = 1;
constexpr int kClothCategory = 13;
// Colours of decoration categories 1..5.
constexpr std::array<int, 5> kDecorColours{10, 15, 15, 10, 15};

// Sets the in-memory flag of one colour, where the category holds it.
void setUnlocked(Catalogue_Category& category, std::size_t item, std::size_t colour) {
    // The loops below run over a fixed number of colours, which can be more than a category holds;
    // the extra ones are dropped here, while their stored flags are still written.
    if (item < category.Flags.size() && colour < category.Flags[item].size()) category.Flags[item][colour].Unlocked = 1;
}

} // namespace

void ZubPlayarea::Update_Zub_Level() {
    const int level = Zub_Level;
    const float progress = Star_Step(level, Meter_Percentage(Meter::Star));
    // The highest level is never passed, so counting levels cannot overflow: its bar stays full.
    if (progress <= kFullBar || level >= zubstore::kHighestLevel) {
        Set_Meter_Percentage(Meter::Star, std::min(progress, kFullBar));
        Star_Value = Meter_Percentage(Meter::Star);
        zubstore::writeInt(zubkeys::starProgress(Zub_Number), int(Star_Value));
    } else {
        Star_Value = 0;
        Zub_Level = level + 1;
        Set_Meter_Percentage(Meter::Star, 0);
        zubstore::writeInt(zubkeys::starProgress(Zub_Number), 0);
        setText(Star_Level_Label, Zub_Level);
    }
    if (Zub_Level == level) {
        zubstore::writeInt(zubkeys::level(Zub_Number), level);
        setText(Level_Up_Level_Label, level);
    } else {
        Increse_Vum_Level(0);
    }
}

void ZubPlayarea::Increse_Vum_Level(int add_level) {
    if (add_level != 0) {
        if (Zub_Level < zubstore::kHighestLevel) ++Zub_Level;
        setText(Star_Level_Label, Zub_Level);
    }
    zubstore::writeInt(zubkeys::level(Zub_Number), Zub_Level);
    setText(Level_Up_Level_Label, Zub_Level);

    Unlock_Items_Of_Level(Zub_Level);

    Unlock_Gameroom_Activities();

    if (Level_Up_Panel) {
        Level_Up_Panel->stopAllActions();
        Level_Up_Panel->setPosition(0, 0);
        Level_Up_Panel->Switch_On_Touch();
    }

    // The happy face comes last: its star step may raise the level once more, and that level-up
    // then fills the popup anew, after this level's items are already unlocked.
    Eating_Expression();
}

// Only items whose level equals the given one are unlocked, not those below it, so a level that is
// skipped gets nothing from this method. Each match is set in memory, for the running home, and in
// the store, for the next start.
void ZubPlayarea::Unlock_Items_Of_Level(int level) {
    for (auto* thumb : Level_Up_Thumbs)
        if (thumb) thumb->removeFromParent(true);
    // The old pictures must leave the panel before their pointers are dropped, or they would stay
    // under the new ones with nothing left to remove them by.
    Level_Up_Thumbs.clear();

    int count = 0;
    engine::Vec2 at = kFirstThumb;
    auto addThumb = [&](engine::Sprite* thumb) {
        if (Level_Up_Panel && Level_Up_Thumbs.size() < kThumbSlots) {
            thumb->setPosition(at);
            Level_Up_Panel->addChild(thumb, kThumbZ);
            Level_Up_Thumbs.push_back(thumb);
        }
        // The first row takes five thumbs, at x 170, 290, 410, 530 and 650; the fifth is placed
        // while count is 4, which sends the sixth to 170, 280. The count goes on rising when the
        // slots are full or there is no panel.
        at = count == 4 ? kSecondRow : engine::Vec2{at.x + kThumbStep, at.y};
        ++count;
    };

    for (const Closet_Thumb& entry : kClosetThumbs) {
        if (std::size_t(entry.category) > Closet_Flags.size()) continue;
        Catalogue_Category& category = Closet_Flags[std::size_t(entry.category - 1)];
        for (std::size_t item = 0; item < category.Rows.size(); ++item) {
            if (category.Rows[item].Unlock_Level != level) continue;
            // This branch leaves before addThumb, so body colours do not raise the count, and it
            // also keeps the null picture away from the format call.
            if (entry.category == kColorCategory) {
                // A body colour is its own item.
                setUnlocked(category, item, 0);
                zubstore::writeBool(zubkeys::zubColorUnlocked(Zub_Number, int(item)), true);
                continue;
            }
            for (int colour = 0; colour < kClosetColours; ++colour) {
                setUnlocked(category, item, std::size_t(colour));
                zubstore::writeBool(zubkeys::clothesUnlocked(Zub_Number, entry.category, int(item), colour), true);
            }
            // Pictures are numbered from 1 but flags and keys from 0: item 0 of category 4 shows
            // Zub_nose01.png.
            auto* thumb = zubnodes::image(engine::format(entry.picture, int(item) + 1));
            if (entry.category == kClothCategory) {
                // The second picture is a child centred on the first, so placing or removing the
                // thumb takes both along.
                auto* top = zubnodes::image(engine::format("Zub_Item_Cloths_2_Thumb_%d.png", int(item) + 1));
                top->setPosition(thumb->contentSize().width / 2, thumb->contentSize().height / 2);
                thumb->addChild(top);
            }
            addThumb(thumb);
        }
    }

    for (int g = 0; g < kFoodCount; ++g) {
        const int type = Get_Food_Type(g);
        const int item = Get_Food_Index(g);
        Food_Page page = Food_Page_Of(type);
        const auto i = std::size_t(item);
        // A food's level is read from the number on its label in the food menu, so changing that
        // caption also changes when the food unlocks.
        if (Food_Label_Number(page.Level_TTF[i], page.Level_BMF[i]) != level) continue;
        // The same food goes by three numberings: a slot in memory, a key type with the item in
        // the store, and the running number g in its picture's name.
        Food_Unlocked[std::size_t(food::Unlock_Slot(type, item))] = true;
        zubstore::writeBool(zubkeys::foodUnlocked(food::Key_Type(type), item), true);
        Show_Food_Unlocked(type, item);
        addThumb(zubnodes::frame("Zub_Food_On_Panel_" + std::to_string(g) + ".png"));
    }

    for (int number = 1; number <= int(kDecorColours.size()); ++number) {
        if (std::size_t(number) > Decor_Flags.size()) break;
        Catalogue_Category& category = Decor_Flags[std::size_t(number - 1)];
        for (std::size_t item = 0; item < category.Rows.size(); ++item) {
            if (category.Rows[item].Unlock_Level != level) continue;
            // The number of colours differs by category: an item of category 1 gets 10 flags, one
            // of category 2 gets 15.
            for (int colour = 0; colour < kDecorColours[std::size_t(number - 1)]; ++colour) {
                setUnlocked(category, item, std::size_t(colour));
                zubstore::writeBool(zubkeys::decorUnlocked(Zub_Number, number, int(item), colour), true);
            }
            // Counted, so the caption shows, but no picture is given.
            ++count;
        }
    }

    if (auto* caption = zublabels::current(Level_Up_Text_Label_TTF, Level_Up_Text_Label_BMF))
        caption->setVisible(count > 0);
}

void ZubPlayarea::Level_Up_OK_Action(engine::Ref*) {
    engine::Director::get().audio().playEffect("menu box button.ogg");
    Enable_Button_Touches();
    if (Level_Up_Panel) {
        Level_Up_Panel->stopAllActions();
        Level_Up_Panel->runAction(engine::MoveTo::create(0.2f, {0, -engine::Director::get().winSize().height}));
        Level_Up_Panel->Switch_Off_Touch();
    }
    // The cover holds every touch off while the catch-up runs; the last step takes it away.
    if (Loading_Overlay) {
        // A shrink to scale 0 left over from an earlier hiding would otherwise take the cover away
        // while it is needed.
        Loading_Overlay->stopAllActions();
        Loading_Overlay->Switch_On_Touch();
        Loading_Overlay->setScale(1);
    }
    // The first step waits until the panel's 0.2 second slide is over, and the gaps let frames be
    // drawn between the steps.
    scheduleOnce(&ZubPlayarea::Check_Unlock_1, 0.3f);
    scheduleOnce(&ZubPlayarea::Check_Unlock_2, 0.6f);
    scheduleOnce(&ZubPlayarea::Check_Unlock_3, 0.9f);
}

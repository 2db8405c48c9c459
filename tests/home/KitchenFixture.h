#pragma once
// A played home opened in the kitchen once its touches are on, with the meters, coins and level a
// test asks for, and the player's moves there: buying on a food page, dragging the plate's food.
#include "RoomsFixture.h"

#include "home/FoodCatalogue.h"

#include <engine/Clock.h>
#include <engine/Menu.h>
#include <engine/ParticleSystem.h>
#include <engine/SpriteFrameCache.h>

#include <memory>

// A random source that answers every draw with the same number.
class FixedRandom : public engine::Random {
public:
    explicit FixedRandom(std::uint32_t value) : value_(value) {}
    std::uint32_t arc4random() override { return value_; }
    long lrand48() override { return long(value_); }
    void srand48(long) override {}

private:
    std::uint32_t value_;
};

class KitchenFixture : public RoomsFixture {
protected:
    struct Pet {
        int coins = 3000;
        int food = 70;
        int love = 50;
        int level = 0;
        int star = 0;
        int zub = 1;
    };

    // The last save a minute before the fixture's clock, so the pet has not aged.
    ZubPlayarea* openKitchen(const Pet& pet) {
        store_->setBool("Is_First_Run_Done", true);
        store_->setBool("NEW_ZUB_ID_SAVED", true);
        store_->setInt("CURRENT_ZUB_NUMBER", pet.zub);
        const std::string zub = "ZUB_" + std::to_string(pet.zub) + "_";
        store_->setInt("Coins", pet.coins);
        store_->setInt("DAY_LAST_PLAYED", 5);
        store_->setInt("MONTH_LAST_PLAYED", 2);
        store_->setInt("YEAR_LAST_PLAYED", 2024);
        store_->setInt("HOUR_LAST_PLAYED", 21);
        store_->setInt("MIN_LAST_PLAYED", 46);
        store_->setInt(zub + "FOOD_PROGRESS", pet.food);
        store_->setInt(zub + "LOVE_PROGRESS", pet.love);
        store_->setInt(zub + "ENERGY_PROGRESS", 80);
        store_->setInt(zub + "LEVEL", pet.level);
        store_->setInt(zub + "STAR_PROGRESS", pet.star);
        auto* home = openHome();
        rig_.advance(7.05);
        tapPrev();
        rig_.advance(0.5);
        tapPrev();
        rig_.advance(0.5);
        return home;
    }

    // Opens the food menu and the page of `type` (1 meals .. 5 sweets).
    void openPage(int type) {
        tapOn(home()->Kitchen_Food_Button);
        rig_.step();
        tapOn(home()->Food_Category_Sprites[std::size_t(type - 1)]);
        rig_.step();
    }
    // The buy button of item `item` of the open page.
    void tapBuy(int type, int item) {
        tapOn(home()->Food_Page_Of(type).Buy_Buttons[std::size_t(item)]);
        rig_.step();
    }

    // The plate's food dragged to a point and let go there.
    void dragFoodTo(float x, float y) {
        const auto from = home()->Food_Plate_Home;
        rig_.touchDown(0, from.x, from.y);
        rig_.step();
        rig_.touchMove(0, (from.x + x) / 2, (from.y + y) / 2);
        rig_.step();
        rig_.touchMove(0, x, y);
        rig_.step(4);
        rig_.touchUp(0, x, y);
        rig_.step();
    }
    // The middle of the pet's face: inside the mouth area.
    void feed() {
        const auto mouth = home()->Mouth_Area();
        dragFoodTo(mouth.midX(), mouth.origin.y + mouth.size.height / 2);
    }

    // A fresh, empty store for the next home a table of cases opens.
    void freshStore() {
        endHome();
        auto store = std::make_unique<OrderedStore>();
        store_ = store.get();
        rig_.director().setStore(std::move(store));
    }
    void putInCart(int food, int units) { store_->setInt("ZUB_1_FOOD_CART_" + std::to_string(food), units); }
    void useRandom(std::uint32_t value) { rig_.director().setRandom(std::make_unique<FixedRandom>(value)); }

    int stored(const std::string& key) const { return store_->getInt(key); }
    bool played(const std::string& file) const {
        for (const auto& call : audio_->calls())
            if (call.op == "playEffect" && call.file == file) return true;
        return false;
    }
    static std::string text(const engine::Label* label) { return label ? label->string() : "<none>"; }
};

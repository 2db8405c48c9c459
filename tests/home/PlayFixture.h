#pragma once
// A pet last played ten minutes ago with meters of the test's choosing, in a home run until its
// room touches are on; a random source that can be pinned; drags and pictures as the player sees them.
#include "RoomsFixture.h"

#include <engine/Clock.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>

#include <memory>
#include <string>

// Gives the same 32-bit value every time (arc4random 1 makes Generate_Int_Value(1, 3) draw 2).
class PinnedRandom : public engine::Random {
public:
    explicit PinnedRandom(std::uint32_t value) : value_(value) {}
    std::uint32_t arc4random() override { return value_; }
    long lrand48() override { return long(value_); }
    void srand48(long) override {}

private:
    std::uint32_t value_;
};

class PlayFixture : public RoomsFixture {
protected:
    ZubPlayarea* openPet(int zub = 1, int meters = 60, int coins = 500) {
        store_->setBool("NEW_ZUB_ID_SAVED", true);
        store_->setInt("DAY_LAST_PLAYED", 5);
        store_->setInt("MONTH_LAST_PLAYED", 2);
        store_->setInt("YEAR_LAST_PLAYED", 2024);
        store_->setInt("HOUR_LAST_PLAYED", 21);
        store_->setInt("MIN_LAST_PLAYED", 37);
        for (const char* meter : {"LOVE", "FOOD", "ENERGY"})
            store_->setInt("ZUB_" + std::to_string(zub) + "_" + meter + "_PROGRESS", meters);
        auto* home = openPlayedHome(zub);
        setCoins(coins);
        return home;
    }
    void setCoins(int coins) {
        store_->setInt("Coins", coins);
        rig_.step();   // the coin label follows the store every frame
    }
    // From now on every random draw gives `value`.
    void pinRandom(std::uint32_t value) { rig_.director().setRandom(std::make_unique<PinnedRandom>(value)); }
    void showRoom(int view) {
        home()->Jump_To_View(view);
        rig_.step();
    }
    void drag(engine::Vec2 from, engine::Vec2 to) {
        rig_.touchDown(0, from.x, from.y);
        rig_.step();
        rig_.touchMove(0, to.x, to.y);
        rig_.step();
        rig_.touchUp(0, to.x, to.y);
        rig_.step();
    }
    // Times an effect was started.
    std::size_t played(const std::string& file) const {
        std::size_t n = 0;
        for (const auto& call : audio_->calls()) n += call.op == "playEffect" && call.file == file;
        return n;
    }
    int stored(const std::string& key) const { return store_->getInt(key); }
    static std::string pictureOf(const engine::Sprite* sprite) {
        return sprite && sprite->texture() ? sprite->texture()->name() : "";
    }
};

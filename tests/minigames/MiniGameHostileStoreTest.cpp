// The mini-game frame reads the store as the home does: a basketball game played to its end and
// retried on a store whose coins, current pet or energy hold -1, 0, INT_MAX, INT_MIN, a word or an
// empty text pays its coins without wrapping (the sanitizer build aborts on any overflow) and
// charges the retry to a real pet's energy, which stays within 0..100.
#include "../home/HostileValues.h"
#include "MiniGameFixture.h"
#include "minigames/Basketball/Basketball1.h"
#include "minigames/common/MiniGameRegistry.h"

#include <engine/Menu.h>

#include <climits>
#include <string>

namespace {

struct Family {
    const char* key;
    int lo, hi;
};
const Family kFamilies[] = {{"Coins", 0, INT_MAX}, {"CURRENT_ZUB_NUMBER", 1, 2}, {"ZUB_1_ENERGY_PROGRESS", 0, 100}};

class MiniGameHostileStoreTest : public MiniGameFixture {
protected:
    void seed(const Family& family, const Hostile_Value& value) {
        auto store = std::make_unique<OrderedStore>();
        store_ = store.get();
        rig_.director().setStore(std::move(store));
        store_->setInt("Coins", 100);
        store_->setInt("CURRENT_ZUB_NUMBER", 1);
        store_->setInt("ZUB_1_ENERGY_PROGRESS", 50);
        putHostile(*store_, family.key, value.value);
        store_->writes.clear();
    }
    // Basketball won with 3 points on its own clock, then the score card's retry.
    Basketball1* playAndRetry() {
        auto* game = push<Basketball1>(minigame::Find_Scene_Factory(Basketball1::kListIndex)());
        tapOn(game->Play_Button);
        game->Game_Score = 3;
        game->Time_Left = 1;
        rig_.advance(2.1);
        return game;
    }
};

TEST_F(MiniGameHostileStoreTest, CoinsPetAndEnergyReadIntoTheirDomains) {
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(family.key);
        for (const Hostile_Value& value : kHostileValues) {
            SCOPED_TRACE(value.name);
            seed(family, value);
            const std::size_t logLines = rig_.logLines().size();
            auto* game = playAndRetry();
            ASSERT_NE(game->Score_Card_Layer, nullptr);
            const int coins = store_->getInt("Coins");
            EXPECT_GE(coins, 0);
            if (family.key == std::string("Coins")) {
                if (value.read == INT_MAX) {
                    EXPECT_EQ(coins, INT_MAX) << "a reward at the top keeps the top";
                }
            } else {
                EXPECT_EQ(coins, 103);
            }

            tapOn(game->Score_Card_Retry_Menu->children().front());
            // Only the two pets have energy; a pet number outside them is the first pet.
            for (const auto& key : store_->writes) {
                if (key.find("_ENERGY_PROGRESS") != std::string::npos) {
                    EXPECT_EQ(key, "ZUB_1_ENERGY_PROGRESS");
                }
            }
            const int energy = store_->getInt("ZUB_1_ENERGY_PROGRESS");
            EXPECT_GE(energy, 0);
            EXPECT_LE(energy, 100 - 5);

            const bool outside = value.read < family.lo || value.read > family.hi;
            bool named = false;
            for (std::size_t i = logLines; i < rig_.logLines().size(); ++i)
                named = named || rig_.logLines()[i].find("store: \"" + std::string(family.key) + "\" holds") != std::string::npos;
            EXPECT_EQ(named, outside);
            rig_.director().popToRootScene();
            rig_.step();
        }
    }
}

} // namespace

// A purchase is all or nothing: the game is killed at every commit a purchase or an unlock makes,
// and the next start, opened on what the file held at that moment, finds either the old coins and
// no item or the new coins and the item.
#include "KitchenFixture.h"

#include "home/FoodCatalogue.h"
#include "home/ZubCatalogue.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

namespace cat = zubcatalogue;

// The purchases are made where the fixture opens the home; a next start opens in the laboratory.
constexpr std::size_t kKitchen = 4;

using Snapshot = std::map<std::string, engine::Store::Value>;

// Keeps what the file holds after each commit: a kill at any moment leaves the last of these.
class CommitLog : public OrderedStore {
public:
    std::vector<Snapshot> commits;

protected:
    void commit() override {
        OrderedStore::commit();
        commits.push_back(all());
    }
};

struct Purchase {
    const char* name;
    int coins;      // before
    int left;       // after paying
    std::function<void(ZubPlayarea*)> choose;   // where the player goes before paying
    std::function<void()> pay;                  // the paying tap
    std::function<bool(const ZubPlayarea*)> has;   // what a home holds once bought
};

class ZubPurchaseKillTest : public KitchenFixture {
protected:
    ZubPurchaseKillTest() { install({}); }

    // The next start's store: what the file held. The killed home's own store gets its last save.
    void install(const Snapshot& held) {
        endHome();
        auto store = std::make_unique<CommitLog>();
        for (const auto& [key, value] : held)
            std::visit(
                [&, key = key](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, int>) store->setInt(key, v);
                    else if constexpr (std::is_same_v<T, bool>) store->setBool(key, v);
                    else if constexpr (std::is_same_v<T, float>) store->setFloat(key, v);
                    else if constexpr (std::is_same_v<T, double>) store->setDouble(key, v);
                    else store->setString(key, v);
                },
                value);
        log_ = store.get();
        store_ = store.get();
        rig_.director().setStore(std::move(store));
    }

    // Runs a new home on the installed store to the moment its touches open.
    ZubPlayarea* nextStart() {
        auto* home = openHome();
        rig_.advance(7.1);
        return home;
    }

    // A picker as the player goes through it: its open button, a category, an item, a colour.
    void pick(std::initializer_list<engine::MenuItem*> buttons) {
        for (auto* button : buttons) button->activate();
        rig_.step();
    }
    void tapUnlockTag() { rig_.tap(150, 720); rig_.step(); }
    void tapBuyTag() { rig_.tap(630, 720); rig_.step(); }
    engine::Vec2 potionBuy(int k) const { return {550, 500 - 237.0f * float(k) + 130}; }

    static bool clothes(const ZubPlayarea* h, int category, int item, int colour, bool bought) {
        const Colour_Flags& f = h->Closet_Flags[std::size_t(category - 1)].Flags[std::size_t(item)][std::size_t(colour)];
        return bought ? f.Bought != 0 : f.Unlocked != 0;
    }
    static bool decor(const ZubPlayarea* h, int category, int item, int colour, bool bought) {
        const Colour_Flags& f = h->Decor_Flags[std::size_t(category - 1)].Flags[std::size_t(item)][std::size_t(colour)];
        return bought ? f.Bought != 0 : f.Unlocked != 0;
    }

    // Makes the purchase on a played home, then starts a new home on what the file held after each
    // of its commits.
    void expectAllOrNothing(const Purchase& p) {
        SCOPED_TRACE(p.name);
        install({});
        auto* home = openKitchen({.coins = p.coins});
        p.choose(home);
        ASSERT_FALSE(p.has(home));
        const std::size_t before = log_->commits.size();
        p.pay();
        // The purchase went through.
        ASSERT_EQ(home->Coin_Count, p.left);
        ASSERT_TRUE(p.has(home));
        const std::vector<Snapshot> during(log_->commits.begin() + std::ptrdiff_t(before), log_->commits.end());
        ASSERT_FALSE(during.empty());

        for (std::size_t i = 0; i < during.size(); ++i) {
            SCOPED_TRACE("killed after commit " + std::to_string(i + 1) + " of " + std::to_string(during.size()));
            install(during[i]);
            auto* next = nextStart();
            const bool kept = p.has(next);
            EXPECT_EQ(next->Coin_Count, kept ? p.left : p.coins) << (kept ? "the item without its price" : "the price without its item");
        }
    }
    void expectAllOrNothing(std::initializer_list<Purchase> purchases) {
        for (const Purchase& p : purchases) expectAllOrNothing(p);
    }

    CommitLog* log_ = nullptr;
};

TEST_F(ZubPurchaseKillTest, FoodBuyAndUnlockAreAllOrNothing) {
    expectAllOrNothing({
        {"food buy: bread", 1000, 985, [this](ZubPlayarea*) { openPage(1); }, [this] { tapBuy(1, 0); },
         [](const ZubPlayarea* h) { return h->Food_Cart[0] == 1; }},
        {"food unlock: egg", 1000, 300, [this](ZubPlayarea*) { openPage(1); }, [this] { tapBuy(1, 1); },
         [](const ZubPlayarea* h) { return h->Food_Unlocked[std::size_t(food::Unlock_Slot(1, 1))]; }},
    });
}

TEST_F(ZubPurchaseKillTest, APotionBuyIsAllOrNothing) {
    expectAllOrNothing({"potion buy: medicine", 1000, 950,
                        [this](ZubPlayarea* h) {
                            h->Jump_To_View(5);
                            rig_.step();
                            tapOn(h->Potion_Shop_Open_Button);
                            rig_.step();
                        },
                        [this] {
                            rig_.tap(potionBuy(0).x, potionBuy(0).y);
                            rig_.step();
                        },
                        [](const ZubPlayarea* h) { return h->Potion_Counts[0] == 1; }});
}

TEST_F(ZubPurchaseKillTest, ClosetUnlockAndBuyAreAllOrNothing) {
    auto choose = [this](int category, int item, int colour) {
        return [=, this](ZubPlayarea* h) {
            pick({h->Closet_Open_Button, h->Closet_Category_Buttons[std::size_t(category - 1)],
                  h->Closet_Item_Buttons[std::size_t(item)], h->Closet_Color_Buttons[std::size_t(colour)]});
        };
    };
    expectAllOrNothing({
        {"closet unlock: nose 2 in colour 5", 1500, 500, choose(cat::Nose, 1, 5), [this] { tapUnlockTag(); },
         [](const ZubPlayarea* h) { return clothes(h, cat::Nose, 1, 5, false); }},
        {"closet buy: pattern 1 in colour 4", 1000, 700, choose(cat::Pattern, 0, 4), [this] { tapBuyTag(); },
         [](const ZubPlayarea* h) { return clothes(h, cat::Pattern, 0, 4, true) && h->Wear_Records[cat::Pattern - 1].Is_Worn; }},
    });
}

TEST_F(ZubPurchaseKillTest, DecorationUnlockAndBuyAreAllOrNothing) {
    auto choose = [this](int category, int item, int colour) {
        return [=, this](ZubPlayarea* h) {
            pick({h->Customize_Button, h->Decor_Category_Buttons[std::size_t(category - 1)],
                  h->Decor_Item_Buttons[std::size_t(item)], h->Decor_Color_Buttons[std::size_t(colour)]});
        };
    };
    expectAllOrNothing({
        {"decoration unlock: floor 2 in colour 3", 1500, 430, choose(cat::Floor, 1, 3), [this] { tapUnlockTag(); },
         [](const ZubPlayarea* h) { return decor(h, cat::Floor, 1, 3, false); }},
        {"decoration buy: floor 1 in colour 3 in the kitchen", 1000, 500, choose(cat::Floor, 0, 3), [this] { tapBuyTag(); },
         [](const ZubPlayarea* h) { return decor(h, cat::Floor, 0, 3, true) && h->Saved_Room_Decor[kKitchen - 1][0].Is_Saved; }},
    });
}

} // namespace

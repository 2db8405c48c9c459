/*
 * Checks how the home builds and places its rooms, tools and pet chooser, and that its random
 * helpers keep to their ranges. Opening a home does not build everything at once: the kitchen and
 * bedroom follow at 1.0 s, so tests that need them first advance the clock past that point. The
 * stored pet number is written before opening, because the chooser is checked right after it. The
 * range tests drive the director's random source, first with a fixed seed and then with a source
 * that returns chosen extremes.
 */
#include "RoomsFixture.h"

#include <engine/Clock.h>
#include <engine/Menu.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

class ZubRoomsTest : public RoomsFixture {};

// A null sprite or one without a texture gives an empty name, so a comparison with a picture name
// fails as an ordinary mismatch instead of a crash.
std::string pictureOf(const engine::Sprite* sprite) {
    return sprite && sprite->texture() ? sprite->texture()->name() : "";
}

TEST_F(ZubRoomsTest, TheLaboratoryIsShownAndTheOtherRoomsWaitToTheLeft) {
    auto* home = openHome();
    EXPECT_EQ(home->Get_View(3), nullptr) << "the bedroom comes with the second builder";
    rig_.advance(1.05);
    for (int view = 1; view <= 5; ++view) {
        auto* room = home->Get_View(view);
        ASSERT_NE(room, nullptr) << view;
        EXPECT_EQ(room->tag(), view);
        EXPECT_EQ(room->parent(), home);
        // The first room stands at x = 0 and the other four share the place at x = -768, so one
        // room is on screen at a time.
        EXPECT_EQ(room->position(), (engine::Vec2{view == 1 ? 0.0f : -768.0f, 0})) << view;
    }
    EXPECT_EQ(home->Get_View(0), nullptr);
    EXPECT_EQ(home->Get_View(6), nullptr);
    EXPECT_EQ(home->Get_View(-1), nullptr);
    EXPECT_EQ(roomOnScreen(), 1);
}

TEST_F(ZubRoomsTest, ToolsAndMessLiveOnTheHomeLayerOffScreenOrHidden) {
    auto* home = openHome();
    // The sprites are cast to the base node because a braced list in a range-for needs one common
    // element type.
    for (engine::Node* tool : {static_cast<engine::Node*>(home->Soap_Sprite), static_cast<engine::Node*>(home->Shower_Head),
                               static_cast<engine::Node*>(home->Shower_Water)}) {
        EXPECT_EQ(tool->parent(), home);
        EXPECT_EQ(tool->position(), (engine::Vec2{-768, -1024}));
    }
    for (engine::Node* hidden : {static_cast<engine::Node*>(home->Rope_Sprite), static_cast<engine::Node*>(home->Pee_Sprite),
                                 static_cast<engine::Node*>(home->Poo_Sprite)}) {
        EXPECT_EQ(hidden->parent(), home);
        EXPECT_FALSE(hidden->isVisible());
    }
    // Unlike the tools above, the trampoline is a child of its room, so it moves with the game
    // room when that layer is shifted.
    EXPECT_EQ(home->Trampoline_Sprite->parent(), home->Gameroom_View);
    EXPECT_FALSE(home->Trampoline_Sprite->isVisible());
    EXPECT_EQ(home->Soap_Button_Home, (engine::Vec2{650, 170}));
    EXPECT_EQ(home->Rope_Home, (engine::Vec2{378.110596f, 400}));
    ASSERT_TRUE(home->Trampoline_Bounce);
}

TEST_F(ZubRoomsTest, KitchenStartsWithItsFoodButtonAndTheEmptyMarkOnly) {
    auto* home = openHome();
    // Photo saving ignores touches until the delayed build has run, which the second check
    // confirms after 1.05 s.
    EXPECT_FALSE(home->Save_Photo_Menu->isTouchEnabled());
    rig_.advance(1.05);
    EXPECT_TRUE(home->Save_Photo_Menu->isTouchEnabled());
    EXPECT_TRUE(home->Kitchen_Food_Menu->isVisible());
    EXPECT_TRUE(home->Food_Empty_Sprite->isVisible());
    EXPECT_FALSE(home->Food_Plate_Sprite->isVisible());
    EXPECT_FALSE(home->Food_Next_Menu->isVisible());
    EXPECT_FALSE(home->Food_Prev_Menu->isVisible());
    // The label of an empty plate is a single space, not an empty string.
    EXPECT_EQ(home->Food_Plate_Label->string(), " ");
    EXPECT_EQ(home->Food_Plate_Home, (engine::Vec2{547.768677f, 172}));
}

TEST_F(ZubRoomsTest, ChooserShowsThePetOfTheStoredNumber) {
    for (int zub : {1, 2}) {
        store_->setBool("Is_First_Run_Done", true);
        store_->setInt("CURRENT_ZUB_NUMBER", zub);
        auto* home = openHome();
        EXPECT_EQ(pictureOf(home->Zub_Chooser_Preview),
                  zub == 2 ? "Zub_Character_Laboratory2.png" : "Zub_Character_Laboratory.png");
        EXPECT_TRUE(home->Current_Zub_Tick_Sprite->isVisible());
        EXPECT_FLOAT_EQ(home->Zub_Chooser_Preview->scale(), 0.5f);
    }
}

} // namespace

namespace {

class ZubHelpersTest : public HomeFixture {};

// Rooms outside 1..5 give no layer; random values stay inside their ranges, the float one never
// reaching its upper bound.
TEST_F(ZubHelpersTest, ViewsAndRandomValuesStayInRange) {
    auto* home = openHome();
    rig_.advance(1.1);   // the kitchen and bedroom are built at 1.0 s
    for (int view : {0, 6, -1}) EXPECT_EQ(home->Get_View(view), nullptr) << view;
    for (int view = 1; view <= 5; ++view) EXPECT_NE(home->Get_View(view), nullptr) << view;
    // A fixed seed makes the 2000 draws the same on each run, so a failure can be repeated.
    rig_.seed(7);
    for (int i = 0; i < 2000; ++i) {
        // Whole numbers include both bounds, while the float range below leaves out its upper one.
        const int n = home->Generate_Int_Value(5, 12);
        ASSERT_GE(n, 5);
        ASSERT_LE(n, 12);
        const float f = home->Generate_Float_Value(0, 1);
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
}

// The extremes of the random source: its 0 gives the lower bound, its maximum stays below the
// upper one (a float close to it would round up to it).
TEST_F(ZubHelpersTest, FloatValuesRunFromTheLowerBoundToJustBelowTheUpper) {
    // Returns whatever the test last put in value, and ignores seeding, so one exact draw can be
    // forced.
    struct FixedDraw : engine::Random {
        std::uint32_t value = 0;
        std::uint32_t arc4random() override { return value; }
        long lrand48() override { return 0; }
        void srand48(long) override {}
    };
    auto* home = openHome();
    auto source = std::make_unique<FixedDraw>();
    // The raw pointer is taken before the move. The director owns the source from then on, and the
    // test changes the draw through this pointer while the director holds it.
    FixedDraw* draw = source.get();
    rig_.director().setRandom(std::move(source));
    struct Case {
        int a, b;
    };
    for (const Case c : {Case{0, 1}, Case{100, 600}, Case{-5, 5}}) {
        SCOPED_TRACE(std::to_string(c.a) + ".." + std::to_string(c.b));
        draw->value = 0;
        EXPECT_EQ(home->Generate_Float_Value(c.a, c.b), float(c.a));
        draw->value = 0xffffffffu;
        const float top = home->Generate_Float_Value(c.a, c.b);
        EXPECT_LT(top, float(c.b));
        // The gap leaves room for float spacing: just below 600 neighbouring floats are about
        // 0.00006 apart, so the result cannot be arbitrarily close to the bound.
        EXPECT_GT(top, float(c.b) - 0.001f);
        // The draw is reduced modulo the number of values in the range, in unsigned arithmetic so
        // that large draws don't turn negative. For -5..5 there are 11 values, 0xffffffff % 11 is
        // 3, and the result is -2.
        EXPECT_EQ(home->Generate_Int_Value(c.a, c.b), c.a + int(0xffffffffu % unsigned(c.b - c.a + 1)));
    }
}

} // namespace

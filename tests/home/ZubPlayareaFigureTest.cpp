#include "HomeFixture.h"

#include <engine/Sprite.h>

namespace {

class ZubPlayareaFigureTest : public HomeFixture {};

TEST_F(ZubPlayareaFigureTest, PetStandsOnTheCentreLineWithEverythingWornHidden) {
    auto* home = openHome();
    auto* body = home->Zub_Part_Sprites[0];
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->position(), (engine::Vec2{205.5f, 372.5f}));
    EXPECT_FLOAT_EQ(body->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(body->scaleY(), 0.9f);
    EXPECT_EQ(body->parent(), home);
    EXPECT_EQ(body->zOrder(), 2);
    // The body is a layer, placed by its lower-left corner: it covers 357 across from 205.5 and
    // 279 x 0.9 up from 372.5, centred on the canvas.
    const engine::Rect box = body->boundingBox();
    EXPECT_NEAR(box.origin.x, 205.5f, 0.01f);
    EXPECT_NEAR(box.origin.y, 372.5f, 0.01f);
    EXPECT_NEAR(box.size.width, 357, 0.01f);
    EXPECT_NEAR(box.size.height, 251.1f, 0.01f);
    EXPECT_NEAR(box.midX(), 384, 0.01f);

    for (std::size_t i = 0; i < home->Zub_Part_Sprites.size(); ++i) EXPECT_NE(home->Zub_Part_Sprites[i], nullptr) << i;
    for (std::size_t k = 0; k < home->Worn_Item_Sprites.size(); ++k) {
        ASSERT_NE(home->Worn_Item_Sprites[k], nullptr) << k;
        EXPECT_FALSE(home->Worn_Item_Sprites[k]->isVisible()) << k;
    }
    // Face pattern and pattern hang on the face, everything else worn on the body.
    EXPECT_EQ(home->Worn_Item_Sprites[4]->parent(), home->Zub_Part_Sprites[11]);
    EXPECT_EQ(home->Worn_Item_Sprites[11]->parent(), home->Zub_Part_Sprites[11]);
    EXPECT_EQ(home->Worn_Item_Sprites[8]->parent(), body);

    // Tinted parts carry the body colour; eyes and lips do not.
    const engine::Color3B blue{104, 211, 255};
    for (int part : {3, 4, 10, 11, 14, 15}) EXPECT_EQ(home->Zub_Part_Sprites[part]->color(), blue) << part;
    for (int part : {5, 6, 7, 8, 9}) EXPECT_NE(home->Zub_Part_Sprites[part]->color(), blue) << part;
    EXPECT_EQ(home->Dust_Sprite->color(), blue);
    EXPECT_NE(home->Worn_Item_Sprites[14]->color(), blue);

    auto* rightEyelid = static_cast<engine::Sprite*>(home->Zub_Part_Sprites[15]);
    EXPECT_TRUE(rightEyelid->isFlipX());
    EXPECT_FLOAT_EQ(rightEyelid->scaleX(), 1.0f);

    EXPECT_EQ(home->Zub_Part_Rest_Positions[0], body->position());
    EXPECT_EQ(home->Zub_Part_Rest_Positions[9], (engine::Vec2{192, 45}));
    EXPECT_EQ(home->Zub_Part_Rest_Positions[12], (engine::Vec2{113.714844f, 150.5f}));
    EXPECT_EQ(home->Zub_Part_Rest_Positions[13], (engine::Vec2{249.3f, 150.5f}));
}

TEST_F(ZubPlayareaFigureTest, SoapBubblesWaitInvisibleOnTheBody) {
    auto* home = openHome();
    for (auto* bubble : home->Soap_Bubbles) {
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->opacity(), 0);
        EXPECT_EQ(bubble->parent(), home->Zub_Part_Sprites[0]);
        EXPECT_EQ(bubble->zOrder(), 500);
    }
    EXPECT_EQ(home->Soap_Bubbles[0]->position(), (engine::Vec2{51.796753f, 236.323975f}));
    EXPECT_EQ(home->Soap_Bubbles[29]->position(), (engine::Vec2{260.35733f, 47.646912f}));
}

// Potions taken before the scene is built scale the body about its bottom centre, and the tail
// follows the scaled size.
TEST_F(ZubPlayareaFigureTest, PotionsScaleTheBodyAndMoveTheTail) {
    store_->setBool("Is_First_Run_Done", true);
    store_->setInt("CURRENT_ZUB_NUMBER", 2);
    store_->setFloat("GROTH_POTION_VALUE_ZUB_2", 0.3f);
    store_->setFloat("SHRINK_POTION_VALUE_ZUB_2", 0.1f);
    auto* home = openHome();
    auto* body = home->Zub_Part_Sprites[0];
    EXPECT_FLOAT_EQ(body->scaleX(), 1.2f);
    EXPECT_FLOAT_EQ(body->scaleY(), 1.1f);
    EXPECT_EQ(body->anchorPoint(), (engine::Vec2{0.5f, 0}));
    // Grown about its bottom centre: still centred, still standing on the same line.
    const engine::Rect box = body->boundingBox();
    EXPECT_NEAR(box.midX(), 384, 0.01f);
    EXPECT_NEAR(box.origin.y, 372.5f, 0.01f);
    EXPECT_NEAR(box.size.width, 357 * 1.2f, 0.01f);
    auto* tail = home->Worn_Item_Sprites[12];
    EXPECT_NEAR(tail->positionX(), 357 * 1.2f, 0.01f);
    EXPECT_NEAR(tail->positionY(), 279 * 1.1f / 2 - 50, 0.01f);
}

} // namespace

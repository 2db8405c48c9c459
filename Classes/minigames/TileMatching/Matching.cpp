/*
 * Runs the tile pile as a physics world and turns taps into scores. Setup_Scene gives each cell
 * one body and one sprite under the same indices, update steps the world and lets the sprites
 * follow, and Board copies the sprites' places and colours for the rules. A lifted finger on a
 * tile leads through Tap_Tile to Colour_Walk, whose cells are scored, raised and tinted anew. The
 * gaps must be measured by Init_Box_Gap, two seconds after set-up, before the walk can find a
 * neighbour.
 */
#include "minigames/TileMatching/Matching.h"

#include "home/ZubNodes.h"
#include "minigames/Physics/Draws.h"
#include "minigames/common/MiniGameRegistry.h"

#include <engine/ActionInterval.h>
#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Format.h>
#include <engine/Label.h>
#include <engine/Log.h>
#include <engine/Menu.h>
#include <engine/ScaleActions.h>
#include <engine/Sequence.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>

namespace ph = engine::physics;
using namespace matching;

namespace {

// The index must stay Game_Number - 1, here 11 - 1 = 10, because Retry_Scene looks the factory up
// under that number.
const MiniGameRegistration kRegistration{Matching::kListIndex, &Matching::scene};

MiniGameSettings settings() {
    MiniGameSettings s;
    s.Game_Number = 11;
    s.Screen_Name = "Matching";
    s.Countdown_Seconds = kStartSeconds;
    s.Coins_Divisor = 212;
    s.Play_Button_Position = {384, 302};
    return s;
}

engine::Audio& audio() { return engine::Director::get().audio(); }

} // namespace

Matching::Matching() : MiniGameFrame(settings()) {}

void Matching::Setup_Scene() {
    auto& textures = engine::Director::get().textures();
    textures.removeAll();
    textures.purge();
    Time_Left = kStartSeconds;
    Game_Score = 0;

    b2World& world = Physics_World.get();
    Ground_Body = ph::createBody(world, b2_staticBody, {1, 1});
    ph::addEdge(Ground_Body, {768, 140}, {0, 140}, 2);
    ph::addEdge(Ground_Body, {20, 968}, {20, 0});
    ph::addEdge(Ground_Body, {747, 968}, {747, 0});

    auto* sky = zubnodes::image("Zub_Sky.png");
    sky->setPosition(384, 512);
    addChild(sky);
    Matching_Panel = zubnodes::image("Zub_MATCHING_PANAL.png");
    Matching_Panel->setPosition(384, Matching_Panel->contentSize().height / 2);
    addChild(Matching_Panel);

    Create_Top_Bar();

    const b2FixtureDef box = ph::fixtureDef(10.0f, 0, 0, 0);
    for (int i = 0; i < kRows; ++i)
        for (int j = 0; j < kColumns; ++j) {
            const engine::Vec2 at = Placement_Point(i, j);
            // The eight bodies of a column all start at height 500 and the columns are only 62.5
            // apart, so the boxes begin overlapped and the solver pushes them apart into a pile.
            b2Body* body = ph::createBody(world, b2_dynamicBody, {at.x, 500});
            body->SetFixedRotation(true);
            body->SetAngularDamping(0);
            body->SetLinearDamping(2.0f);
            ph::addBox(body, kTileHalfSize, box);
            auto* sprite = zubnodes::image("collecting chart.png");
            sprite->setScale(0);
            sprite->setPosition(at);
            addChild(sprite, 0);
            sprite->runAction(engine::Sequence::create({engine::DelayTime::create(1 + physicsgames::Unit_Draw()),
                                                        engine::ScaleTo::create(0.1f, 1.1f, 0.78f),
                                                        engine::ScaleTo::create(0.1f, 1, 0.8f)}));
            sprite->setColor(First_Color(physicsgames::Draw32()));
            ph::setBodyNode(body, sprite);
            Tile_Bodies[i][j] = body;
            Tile_Sprites[i][j] = sprite;
        }

    scheduleOnce(&Matching::Init_Box_Gap, 2.0f);
    scheduleUpdate();
    setTouchEnabled(true);
}

void Matching::update(float) {
    // Each frame advances the world by 0.01 s whatever the frame took, so 60 frames move it 0.6 s.
    Physics_World.step(kStep, 8, 8);
    ph::followAll(Physics_World.get());
}

// Leaves the measured gaps alone. The reference is to the member, so the next call overwrites what
// an earlier caller holds.
const Tile_Board& Matching::Board() {
    for (int i = 0; i < kRows; ++i)
        for (int j = 0; j < kColumns; ++j) {
            Board_.Positions[i][j] = Tile_Sprites[i][j]->position();
            Board_.Colors[i][j] = Tile_Sprites[i][j]->color();
        }
    return Board_;
}

void Matching::Init_Box_Gap(float) {
    // Fills Positions first, as the measuring reads three of its tiles.
    Board();
    Board_.Init_Box_Gap();
}

void Matching::Set_Color(engine::Sprite* sprite) { sprite->setColor(Set_Color_Tint(physicsgames::Draw32())); }

// The top-bar buttons stay usable over this game's score card.
void Matching::Timer(float dt) {
    // On the last tick the base builds the card and disables both menus, so they can be enabled
    // only after this call; earlier ticks end at the null test.
    MiniGameFrame::Timer(dt);
    if (!Score_Card_Layer) return;
    if (Leave_Menu) Leave_Menu->setEnabled(true);
    if (Pause_Menu) Pause_Menu->setEnabled(true);
}

// --- Touches: the play button answers the lift, and so do the tiles -----------------------------------

void Matching::onTouchesBegan(const engine::TouchSet& touches) {
    Read_Touch(touches);
    // The touch that presses play begins before the start, so it arms no tap.
    if (Is_Game_Started) Has_Group_List_ = true;
}

void Matching::onTouchesMoved(const engine::TouchSet& touches) { Read_Touch(touches); }

void Matching::onTouchesEnded(const engine::TouchSet& touches) {
    Read_Touch(touches);
    if (Start_Test()) return;
    if (!Is_Game_Started || Time_Left <= 0 || !Has_Group_List_) return;
    for (int i = 0; i < kRows; ++i)
        for (int j = 0; j < kColumns; ++j)
            if (Tile_Sprites[i][j]->boundingBox().containsPoint(Touch_Point)) {
                Tap_Tile(i, j);
                return;
            }
}

void Matching::Tap_Tile(int i, int j) {
    audio().playEffect("tap.ogg");
    Tapped_Row = i;
    Tapped_Column = j;
    const std::vector<Cell> group = Colour_Walk(Board(), [](const std::string& line) { engine::log("%s", line.c_str()); }).Tap(i, j);
    // Used up even when the group is too small, so another tap needs a new touch down.
    Has_Group_List_ = false;
    engine::log("Tapped_Items%d", int(group.size()));
    // The tapped tile is in the list, so a lone tile gives 1 and a pair 2; scoring starts at 3.
    if (group.size() <= 2) return;
    audio().playEffect("when match slides aways.ogg");
    for (const Cell& cell : group) {
        // Named draws fix their order, which call arguments would leave open. With r1 = 45 and r2
        // = 5 the entry earns (1 + 2) * (10 + 4) = 42; the range is 10 to 150.
        const std::uint32_t r1 = physicsgames::Draw32(), r2 = physicsgames::Draw32();
        Game_Score += Entry_Points(r1, r2);
        if (Score_Label) Score_Label->setString(std::to_string(Game_Score));
        engine::log("row_no %d,col_no %d", cell.first, cell.second);
        b2Body* body = Tile_Bodies[cell.first][cell.second];
        // Box2D works in metres, hence the division; x is kept, so the tile falls back over the
        // place it left.
        body->SetTransform({body->GetPosition().x, 900 / ph::kPointsPerMetre}, 0);
        body->SetAwake(true);
        body->ApplyForceToCenter({0, -500}, true);
        Set_Color(Tile_Sprites[cell.first][cell.second]);
    }
}

void Matching::Leave_To_Home() {
    MiniGameFrame::Leave_To_Home();
    // The click is played and cut at once, as every way out stops the effects.
    audio().playEffect("menu box button.ogg");
    audio().stopAllEffects();
}

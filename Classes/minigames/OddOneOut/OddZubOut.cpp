/*
 * Shows a square grid of faces in which one differs, and deals a new grid after each tap that
 * counts. The cell and face sprites are made once; New_Game parks them all, then places and
 * textures as many as the grid needs. Round judges the taps and holds the level, grid size and odd
 * cell, while the frame holds the clock and the displayed score. A judged tap leads through two
 * timers, first Create_New_Game and then Start_Touch, which allows tapping again.
 */
#include "minigames/OddOneOut/OddZubOut.h"

#include "home/ZubNodes.h"
#include "minigames/common/MiniGameRegistry.h"

#include <engine/ActionInstant.h>
#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Log.h>
#include <engine/MoveActions.h>
#include <engine/RotateActions.h>
#include <engine/ScaleActions.h>
#include <engine/Sequence.h>
#include <engine/Spawn.h>
#include <engine/TextureCache.h>

#include <string>

namespace {

const MiniGameRegistration kRegistration{2, &OddZubOut::scene};

// Unused cells wait here. The touch test runs over all the cells, so a parked one must lie where
// no tap can reach it.
constexpr engine::Vec2 kParked{123123, 123123120};
constexpr engine::Vec2 kFarAway{100000, 100000};

MiniGameSettings settings() {
    MiniGameSettings s;
    s.Game_Number = 3;
    s.Screen_Name = "OddZubOut";
    s.Countdown_Seconds = 60;
    s.Play_Button_Position = {384, 302};
    return s;
}

engine::Audio& audio() { return engine::Director::get().audio(); }

std::string facePicture(int face) { return "zub (" + std::to_string(face) + ").png"; }

} // namespace

OddZubOut::OddZubOut() : MiniGameFrame(settings()) {}

void OddZubOut::Setup_Scene() {
    Empty_Texture_Cache();
    Round = {};

    for (const char* picture : {"Zub_Sky.png", "Zub_BG.png"}) {
        auto* background = zubnodes::image(picture);
        background->setPosition(384, 512);
        addChild(background);
    }

    // The countdown reads 00 : 00 until the play button starts it.
    Time_Left = 0;
    Create_Top_Bar();

    for (int i = 0; i < oddzubout::kCellCount; ++i) {
        auto* cell = zubnodes::image("57.png");
        cell->setPosition(kParked);
        addChild(cell, 3);
        auto* face = zubnodes::image(facePicture(1));
        const auto size = cell->contentSize();
        // The face is a child of its cell, so it is centred in the cell's own coordinates and
        // moves, turns and scales with it.
        face->setPosition(size.width / 2, size.height / 2);
        cell->addChild(face, 3);
        Cell_Sprites[i] = cell;
        Face_Sprites[i] = face;
    }
}

void OddZubOut::Start_Game() {
    Time_Left = 60;
    New_Game(2);
    MiniGameFrame::Start_Game();
}

void OddZubOut::New_Game(int n) {
    for (auto* cell : Cell_Sprites) {
        // A slide still running would pull its cell back out of the parking place.
        cell->stopAllActions();
        cell->setPosition(kParked);
    }
    const auto layout = oddzubout::Grid_Layout(n);
    for (std::size_t i = 0; i < layout.size() && i < Cell_Sprites.size(); ++i) Cell_Sprites[i]->setPosition(layout[i]);
    // Must be set before the faces are dealt, because Generate_Random_Character passes it on to
    // Round.deal.
    Round.Grid_Size = n;
    Generate_Random_Character(n * n);
    for (std::size_t i = 0; i < layout.size() && i < Cell_Sprites.size(); ++i) {
        // Each cell starts 1024 above its place and slides down in 0.3 s.
        Cell_Sprites[i]->setPosition(layout[i] + engine::Vec2{0, 1024});
        Cell_Sprites[i]->runAction(engine::MoveTo::create(0.3f, layout[i]));
    }
}

void OddZubOut::Generate_Random_Character(int count) {
    const auto pick = oddzubout::Generate_Random_Character(engine::Director::get().random(), count);
    Round.deal(Round.Grid_Size, pick);
    auto& textures = engine::Director::get().textures();
    // All cells get the main face first and the odd one is overwritten afterwards, which also
    // clears the previous round's odd face. If a load returns null, the sprite keeps its old
    // texture.
    for (int i = 0; i < count && i < oddzubout::kCellCount; ++i)
        if (auto* texture = textures.load(facePicture(pick.Main_Face))) Face_Sprites[i]->setTexture(texture);
    // Odd_Cell counts from 1, so cell 4 is Face_Sprites[3].
    if (pick.Odd_Cell >= 1 && pick.Odd_Cell <= oddzubout::kCellCount)
        if (auto* texture = textures.load(facePicture(pick.Odd_Face))) Face_Sprites[pick.Odd_Cell - 1]->setTexture(texture);
    if (Round.Grid_Level <= 5) engine::log("mainvar : %d \n splvar : %d", pick.Main_Face, pick.Odd_Face);
}

void OddZubOut::Create_New_Game(float) {
    // The delay equals the slide time in New_Game, so tapping is allowed again as the cells
    // arrive.
    scheduleOnce(&OddZubOut::Start_Touch, 0.3f);
    New_Game(oddzubout::Grid_Size_For_Level(Round.Grid_Level));
}

void OddZubOut::Start_Touch(float) { Round.Is_Tap_Allowed = true; }

void OddZubOut::Show_Mark(const char* picture, engine::Vec2 at) {
    auto* mark = zubnodes::image(picture);
    mark->setPosition(at);
    mark->setScale(0);
    addChild(mark, 15);
    // Place moves the mark out of view as soon as it has grown to full size.
    mark->runAction(engine::Sequence::create({engine::ScaleTo::create(0.5f, 1), engine::Place::create(kFarAway)}));
}

void OddZubOut::Game_Touches_Began(const engine::TouchSet&) {
    if (!Is_Game_Started) return;
    // The frame's flag is copied in first, so that Round judges the tap by the current state.
    Round.Is_Game_Over = Is_Game_Over;
    const int odd = Round.Odd_Cell;
    const bool inOdd = odd >= 1 && odd <= oddzubout::kCellCount &&
                       Cell_Sprites[odd - 1]->boundingBox().containsPoint(Touch_Point);
    // Stays -1 when the tap misses every cell; otherwise the lowest cell index that contains the
    // point wins.
    int tapped = -1;
    for (int i = 0; i < oddzubout::kCellCount && tapped < 0; ++i)
        if (Cell_Sprites[i]->boundingBox().containsPoint(Touch_Point)) tapped = i;

    switch (Round.tap(inOdd, tapped >= 0)) {
    case oddzubout::Tap_Outcome::Ignored:
        // Returns before the scheduling below, so an ignored tap does not deal a new grid.
        return;
    case oddzubout::Tap_Outcome::Correct:
        audio().playEffect("on proper selection tap.ogg");
        Game_Score = Round.Game_Score;
        if (Score_Label) Score_Label->setString(std::to_string(Game_Score));
        Show_Mark("right.png", Cell_Sprites[odd - 1]->position());
        break;
    case oddzubout::Tap_Outcome::Wrong:
        audio().playEffect("wrong selection.ogg");
        for (auto* cell : Cell_Sprites) {
            cell->stopAllActions();
            cell->runAction(engine::Spawn::create(
                {engine::Sequence::create({engine::RotateTo::create(0.3f, 8), engine::RotateTo::create(0.3f, 0)}),
                 engine::Sequence::create({engine::ScaleTo::create(0.3f, 0.9f), engine::ScaleTo::create(0.3f, 1)})}));
        }
        // Round.tap may answer Wrong only when a cell was hit, since tapped is used as an index
        // here.
        Show_Mark("Wrong.png", Cell_Sprites[tapped]->position());
        break;
    }
    // Leaves room for the 0.5 s mark and the 0.6 s wobble; with the delay in Create_New_Game,
    // Start_Touch runs about 1.1 s after the tap.
    scheduleOnce(&OddZubOut::Create_New_Game, 0.8f);
}

void OddZubOut::onTouchesMoved(const engine::TouchSet& touches) { Read_Touch(touches); }

void OddZubOut::onTouchesEnded(const engine::TouchSet& touches) {
    Read_Touch(touches);
    engine::log("X==%f ,%f", Touch_Point.x, Touch_Point.y);
}

void OddZubOut::Timer(float) {
    // A true result means the countdown goes on; everything below runs once the time is up.
    if (Tick_Countdown()) return;
    // Only the clock stops: a turn change already asked for still deals under the score card.
    unschedule(&MiniGameFrame::Timer);
    Create_Level_Complete();
    setTouchEnabled(false);
    audio().playEffect("level complete.ogg");
    // Both the frame and Round keep this flag, and Game_Touches_Began copies the frame's value
    // over Round's, so setting only Round's would not last.
    Is_Game_Over = true;
    Round.Is_Game_Over = true;
}

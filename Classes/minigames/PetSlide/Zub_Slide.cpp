/*
 * Runs the pet slide game on screen, leaving the board's rules to zubslide. A touch sets the
 * swipe's origin and arms Can_Swipe; once the finger has moved far enough, Slide asks the rules
 * for the end cell and animates the piece there. Meanwhile update tests each frame whether the
 * piece meets the star, and a one-second timer moves a star left too long. Setup_Scene must run
 * before Start_Game, because it creates the sprites that the touches, update and star placement
 * use.
 */
#include "minigames/PetSlide/Zub_Slide.h"

#include "home/ZubNodes.h"
#include "minigames/common/MiniGameRegistry.h"

#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Log.h>
#include <engine/MoveActions.h>
#include <engine/Repeat.h>
#include <engine/ScaleActions.h>
#include <engine/Sequence.h>

#include <cmath>
#include <string>

namespace {

const MiniGameRegistration kRegistration{3, &Zub_Slide::scene};

// Far outside the 768 x 1024 screen, so the star is neither seen nor caught before Start_Game
// places it.
constexpr engine::Vec2 kParked{100000, 100000};
constexpr float kSlideSeconds = 0.15f;

MiniGameSettings settings() {
    MiniGameSettings s;
    s.Game_Number = 4;
    s.Screen_Name = "zub_slide";
    s.Countdown_Seconds = 60;
    s.Play_Button_Position = {384, 302};
    return s;
}

} // namespace

Zub_Slide::Zub_Slide() : MiniGameFrame(settings()) {}

void Zub_Slide::Setup_Scene() {
    auto& director = engine::Director::get();
    Empty_Texture_Cache();
    Star_Age = 0;
    Time_Left = 60;

    auto* background = zubnodes::image("Zub_BG_slide.png");
    background->setPosition(384, 512);
    addChild(background);
    Create_Top_Bar();

    Zub_Piece = zubnodes::image("collecting chart.png");
    Zub_Piece->setColor({0, 255, 255});
    Zub_Piece->setPosition(zubslide::Cell_Centre({5, 2}));
    Zub_Target = Zub_Piece->position();
    addChild(Zub_Piece);

    Layout_Number = zubslide::Draw_Layout(director.random());
    // Index i means the same stopper in the layout, Stopper_Kinds and Stopper_Sprites; Slide
    // relies on this when it logs kinds.
    const auto& layout = zubslide::Get_Stop_Type(Layout_Number);
    for (int i = 0; i < zubslide::kStoppers; ++i) {
        const auto& stopper = layout[i];
        Stopper_Kinds[i] = stopper.Kind;
        auto* sprite = zubnodes::image(stopper.Kind == 5 ? std::string("Zub_Stop_Drum.png")
                                                         : "Zub_Stop_" + std::to_string(stopper.Kind) + ".png");
        sprite->setPosition(zubslide::Cell_Centre(stopper.At));
        addChild(sprite);
        Stopper_Sprites[i] = sprite;
    }

    Star_Sprite = zubnodes::image("Zub_Star_1.png");
    Star_Sprite->setPosition(kParked);   // placed when the game starts
    addChild(Star_Sprite);
    // The pulse is only for show: update tests a fixed box around the star's position, so the
    // changing scale does not alter how easily it is caught.
    Star_Sprite->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(0.1f, 0.8f), engine::ScaleTo::create(0.1f, 0.9f)})));
}

void Zub_Slide::Start_Game() {
    scheduleUpdate();
    Generate_Star();
    schedule(&Zub_Slide::Schedule_Star, 1.0f);
    MiniGameFrame::Start_Game();
}

void Zub_Slide::Game_Touches_Began(const engine::TouchSet&) {
    Swipe_Origin = Touch_Point;
    if (!Is_Game_Started) return;
    // A touch that begins while the piece is still moving does not arm a swipe, because Slide
    // reads the piece's cell from its position and would get a wrong one between cells.
    if (Zub_Piece->numberOfRunningActions() == 0) Can_Swipe = true;
    engine::log("%f", Touch_Point.x);
    engine::log("%f", Touch_Point.y);
}

void Zub_Slide::onTouchesMoved(const engine::TouchSet& touches) {
    Read_Touch(touches);
    const engine::Vec2 travel = Touch_Point - Swipe_Origin;
    // The distance is the straight line from the origin, so a slide starts while the finger is
    // still down, as soon as it passes 70 units.
    if (!Can_Swipe || std::hypot(travel.x, travel.y) <= zubslide::kSwipeThreshold) return;
    Can_Swipe = false;   // one slide per touch, even a blocked one
    Slide(zubslide::Swipe_Direction(travel));
}

void Zub_Slide::Slide(zubslide::Direction direction) {
    const auto at = Zub_Piece->position();
    // No cell is stored for the piece; its position is converted back each time and must lie
    // within 15 of a cell centre on both axes.
    const zubslide::Cell piece{zubslide::Get_Row_No(at.y), zubslide::Get_Col_No(at.x)};
    const auto target = zubslide::Slide_Target(piece, direction, zubslide::Get_Stop_Type(Layout_Number));
    static const char* kNames[] = {"UP", "down", "left", "right"};
    // This loop only logs the stoppers to the right in the piece's row; the slide's end is already
    // decided.
    if (direction == zubslide::Direction::Right)
        for (int i = 0; i < zubslide::kStoppers; ++i)
            if (Stopper_Sprites[i]->position().x > at.x &&
                zubslide::Get_Row_No(Stopper_Sprites[i]->position().y) == piece.Row)
                engine::log("Stop_Type%d", Stopper_Kinds[i]);
    // A piece held by an adjacent stopper still gets a target, its own cell, so the sound plays
    // and the move covers no distance. A blocked swipe has no target and is only logged.
    if (target) {
        engine::Director::get().audio().playEffect("sliding.ogg");
        const auto to = zubslide::Cell_Centre(target->Target);
        Zub_Piece->stopAllActions();
        Zub_Piece->runAction(engine::MoveTo::create(kSlideSeconds, to));
        Zub_Target = to;
        // When the move's time is up the piece is set exactly on Zub_Target, so the next swipe's
        // row and column lookup finds its cell.
        scheduleOnce(&Zub_Slide::Reset_Zub_Postion, kSlideSeconds);
        if (target->To_Edge) Log_Edge(direction, to);
    }
    // kNames must keep the order of the Direction enum, whose value is the index.
    engine::log("%s", kNames[int(direction)]);
}

// A slide that meets no stopper names the edge it runs to.
void Zub_Slide::Log_Edge(zubslide::Direction direction, engine::Vec2 edge) {
    switch (direction) {
    case zubslide::Direction::Up: engine::log("UP %f", double(edge.y)); break;
    case zubslide::Direction::Down: engine::log("DOWN %f", double(edge.y)); break;
    case zubslide::Direction::Left: engine::log("LEFT %f", double(edge.x)); break;
    case zubslide::Direction::Right: engine::log("RIGHT %f", double(edge.x)); break;
    }
}

void Zub_Slide::Reset_Zub_Postion(float) { Zub_Piece->setPosition(Zub_Target); }

void Zub_Slide::onTouchesEnded(const engine::TouchSet& touches) {
    Read_Touch(touches);
    Can_Swipe = false;
}

void Zub_Slide::update(float) {
    const auto star = Star_Sprite->position();
    // This runs during a slide too, so a star is caught when the piece merely passes over it.
    if (!Zub_Piece->boundingBox().intersects(engine::Rect(star.x - 5, star.y - 5, 10, 10))) return;
    ++Game_Score;
    if (Score_Label) Score_Label->setString(std::to_string(Game_Score));
    // Moving the star in the same frame keeps one catch from scoring again in the next.
    Generate_Star();
}

void Zub_Slide::Generate_Star() {
    Star_Age = 0;
    const auto cell = zubslide::Generate_Star(engine::Director::get().random(), Zub_Piece->position(), Zub_Piece->boundingBox());
    Star_Sprite->setPosition(zubslide::Cell_Centre(cell));
}

void Zub_Slide::Schedule_Star(float) {
    // The age counts timer calls, not exact time: ten calls leave the star in place and the
    // eleventh moves it. A catch resets the age but not the timer's beat, so a star may stay
    // slightly less than eleven seconds.
    if (++Star_Age > 10) Generate_Star();
}

#pragma once
// The frame every mini-game shares: the tutorial overlay that waits for the play button, the top
// bar with score, pause and leave, the countdown, the pause toggle kept in the store under
// "ISGAMEPAUSED", the ways back to the pet home (leave, score card back, back key), the retry that
// costs the pet energy, and the score card with coins and best score. The scene graph owns every
// node field (weak pointers here). Engine thread only.
//
// How a game plugs in
// -------------------
// 1. Derive from MiniGameFrame and pass the game's settings to its constructor:
//
//        class Teddy_Attack : public MiniGameFrame {
//        public:
//            Teddy_Attack() : MiniGameFrame(settings()) {}
//            static Teddy_Attack* create() { return createGame<Teddy_Attack>(); }
//            static engine::Scene* scene() { return sceneOf<Teddy_Attack>(); }
//        ...
//        MiniGameSettings s; s.Game_Number = 6; s.Screen_Name = "Teddy_Attack";
//        s.Countdown_Seconds = 40; s.Coins_Divisor = 2.5;
//
// 2. Register the scene factory under the list index (game number - 1) in the game's .cpp:
//
//        static const MiniGameRegistration kRegistration{5, &Teddy_Attack::scene};
//
// 3. Override Setup_Scene() to build the game. Call Create_Top_Bar() for the reference top bar (or
//    Create_Top_Panel() + Create_Pause_And_Leave() and place your own score and time displays).
//    The frame runs, in order: the screen-view layer, back key and touches on, Setup_Scene(), and
//    the tutorial overlay last (above the game).
// 4. Override Start_Game() for the game's own schedules; call MiniGameFrame::Start_Game() to get the
//    1.0 s countdown (Timer) in a timed game, or schedule your own clock instead.
// 5. Touches: override Game_Touches_Began() (Touch_Point is already set, the play-button test has
//    run; most games ignore touches until Is_Game_Started). onTouchesMoved/Ended are the engine's.
// 6. At the end call Create_Level_Complete() (the countdown does so by itself). It scores with
//    Coins_For_Score() (the settings' multiplier and divisor, in double, truncated toward zero;
//    override it for a formula of your own) and keeps the best under Best_Score_Key().
// 7. Other hooks: Tutorial_Picture(), Retry_Scene() (the registered factory by default),
//    Show_Time() (how the countdown is written), Timer() (the countdown itself).
//
// Ways out: Level_Action (leave button), Back_Action (score card), the back key and a retry that
// the pet's energy refuses all pop to the root scene (the pet home); every one of them, and a retry
// that goes ahead, leaves "ISGAMEPAUSED" false. A resume within 0.05 s of a pause cancels the freeze
// the pause asked for.
#include <engine/Geometry.h>
#include <engine/Layer.h>
#include <engine/Ref.h>
#include <engine/Scene.h>

#include <string>

namespace engine {
class Label;
class LabelTTF;
class Menu;
class MenuItem;
class MenuItemSprite;
class Sprite;
} // namespace engine

// The score card's numbers, written by Create_Level_Complete and read by the card it builds.
extern int Temp_Score;
extern int Temp_Highscore;
extern int Temp_Mingame_Coins;

// What differs between the games' copies of the frame.
struct MiniGameSettings {
    int Game_Number = 1;                       // 1..14: ends the best-score key and the tutorial picture
    const char* Screen_Name = nullptr;         // the screen-view name; null: none is sent
    int Countdown_Seconds = 0;                 // 0: no countdown
    double Coins_Multiplier = 1;               // coins = score * multiplier / divisor, truncated
    double Coins_Divisor = 1;
    engine::Vec2 Play_Button_Position{384, 292};
    bool Click_Before_Leaving = false;         // "menu box button.ogg" as the last step before leaving
    bool Coins_Before_Best = false;            // add the coins before the best score is compared
    bool Click_On_Play = true;                 // "menu box button.ogg" when the play button starts the game
    int Red_Time_From = -1;                    // the countdown turns red from this many seconds left; -1: never
    bool Quiet_Refused_Retry = true;           // a retry the energy refuses stops the effects (its click) again
};

class MiniGameFrame : public engine::Layer {
public:
    static constexpr const char* kPausedKey = "ISGAMEPAUSED";
    static constexpr float kFreezeDelay = 0.05f;

    explicit MiniGameFrame(MiniGameSettings settings);
    ~MiniGameFrame() override;

    // Constructs the layer with every field zero and runs its set-up; null when set-up fails.
    template <class Game>
    static Game* createGame() { return engine::createAutoreleased<Game>(); }
    // A new scene holding one new layer of the game (an empty scene when set-up failed).
    template <class Game>
    static engine::Scene* sceneOf() {
        auto* scene = engine::Scene::create();
        if (auto* game = createGame<Game>()) scene->addChild(game);
        return scene;
    }

    // The common set-up; the game builds itself in Setup_Scene().
    bool init() override;
    const MiniGameSettings& Settings() const { return Settings_; }

    // --- Hooks a game overrides ----------------------------------------------------------------
    virtual void Setup_Scene() = 0;
    // After the play button: the countdown every 1.0 s in a timed game.
    virtual void Start_Game();
    // The game's own handling of a touch began, after the play-button test.
    virtual void Game_Touches_Began(const engine::TouchSet&) {}
    virtual int Coins_For_Score(int score) const;
    virtual std::string Best_Score_Key() const;
    virtual std::string Tutorial_Picture() const;
    // A fresh game of the same kind; the registered factory of this game's list entry by default.
    virtual engine::Scene* Retry_Scene() const;
    // The countdown tick (every 1.0 s once started).
    virtual void Timer(float dt);
    // One second off the countdown, shown; false on the tick after it reached 00 : 00.
    bool Tick_Countdown();
    // Writes Time_Left into the time display.
    virtual void Show_Time();

    // --- Builders a game calls from Setup_Scene ----------------------------------------------------
    // The reference top bar: panel, score button and label, pause, leave, and the time display in a
    // timed game.
    void Create_Top_Bar();
    // "Zub_top_panel_bg.png" at `position`, scale (1, 0.8).
    void Create_Top_Panel(engine::Vec2 position, engine::Vec2 anchor = {0.5f, 0.5f}, int z = 5);
    // The pause and leave menus in the panel at (w / 1.7, h / 2.3) and (w / 2.3, h / 2.3).
    void Create_Pause_And_Leave(int leaveZ = 0);
    // Built by init() after Setup_Scene().
    void Create_Tutorial_Overlay();
    // Drops every texture from the texture cache, for the games that start on an empty one.
    void Empty_Texture_Cache();

    // --- Frame operations ------------------------------------------------------------------------
    void onTouchesBegan(const engine::TouchSet& touches) override;
    void onBackKey() override;
    // Converts the first touch to layer space into Touch_Point.
    void Read_Touch(const engine::TouchSet& touches);
    // The play-button test on Touch_Point: starts the game when the button is hit before the
    // start. Returns whether it did. Run on every touch began (a game may run it elsewhere).
    bool Start_Test();
    void Pause_Action(engine::Ref* sender);
    // Holds the layer's own timers and actions (children keep theirs); a game may hold more.
    virtual void Stop_All_Animation(float dt = 0);
    // The resume half of the pause toggle: lets go of what Stop_All_Animation held.
    virtual void Resume_All_Animation();
    void Level_Action(engine::Ref* sender);
    void Back_Action(engine::Ref* sender);
    void Retry_Action(engine::Ref* sender);
    void Create_Level_Complete();
    // Clears "ISGAMEPAUSED", stops every effect and pops to the pet home (the leave and score-card
    // buttons' way out; a game may add its own last steps).
    virtual void Leave_To_Home();

    // --- Frame fields ----------------------------------------------------------------------------
    engine::Vec2 Touch_Point;
    bool Is_Game_Started = false;
    bool Is_Game_Over = false;
    int Game_Score = 0;
    int Time_Left = 0;
    engine::Sprite* Top_Panel = nullptr;
    engine::Sprite* Score_Button = nullptr;
    engine::LabelTTF* Score_Label = nullptr;
    engine::MenuItemSprite* Pause_Item = nullptr;
    engine::Menu* Pause_Menu = nullptr;
    engine::MenuItem* Leave_Item = nullptr;
    engine::Menu* Leave_Menu = nullptr;
    engine::Sprite* Time_Button = nullptr;
    engine::LabelTTF* Time_Label = nullptr;
    engine::Sprite* Tutorial_Overlay = nullptr;
    engine::Sprite* Play_Button = nullptr;
    engine::Layer* Score_Card_Layer = nullptr;
    engine::Menu* Score_Card_Back_Menu = nullptr;
    engine::Menu* Score_Card_Retry_Menu = nullptr;

private:
    void Clear_Pause_Flag();
    void Build_Score_Card();
    void Build_Score_Card_Captions(engine::Vec2 retryAt, engine::Size retrySize, float topBarHeight);
    MiniGameSettings Settings_;
};

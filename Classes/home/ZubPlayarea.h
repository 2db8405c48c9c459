#pragma once
// The pet home: one layer holding the five rooms, the pet, the status bar, every panel and popup,
// and all of the pet's state while the scene runs. The scene graph owns every node field (weak
// pointers here); the home itself holds Pulse_Action, Current_Date, Food_Plate_Sprite and
// Trampoline_Bounce. Split over ZubPlayarea_*.cpp by concern. Engine thread only.
#include "home/ZubTypes.h"
#include "shell/LocalDate.h"
#include "shell/PetStateKeeper.h"

#include <engine/Action.h>
#include <engine/Color.h>
#include <engine/Geometry.h>
#include <engine/EditBox.h>
#include <engine/Layer.h>
#include <engine/Ref.h>
#include <engine/Sprite.h>

#include <box2d/box2d.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Action;
class Animate;
class Animation;
class Label;
class LabelBMFont;
class LabelTTF;
class Menu;
class MenuItem;
class Node;
class Scene;
class Sprite;
class SpriteBatchNode;
class SpriteFrameCache;
class ProgressTimer;
class ParticleSystem;
class RenderTexture;
class EditBox;
} // namespace engine

class SwellingLayer;

// The identity card's two text boxes report to the home (their handlers come with the card).
class ZubPlayarea : public engine::Layer, public engine::EditBoxDelegate, public PetStateKeeper {
public:
    // The home's scene and its layer both carry this tag; no other scene does.
    static constexpr int kTag = 1;
    // The game room's ball, a child of the home.
    static constexpr int kBallTag = 20;
    static constexpr int kFoodCount = 33;
    static constexpr int kPotionCount = 8;
    static constexpr int kPartCount = 16;
    static constexpr int kWornItemCount = 15;
    static constexpr int kSoapBubbleCount = 30;

    ZubPlayarea();
    ~ZubPlayarea() override;

    // Null when the start-up sequence fails.
    static ZubPlayarea* create();
    // A new scene tagged 1 holding one new home.
    static engine::Scene* scene();
    // Replaces the running scene with a new home (after a pet switch).
    static void Get_new_Zub();

    // Runs the layer's own init, then the start-up sequence.
    bool init() override;
    // Turns the room touches on (scheduled once at 7 s).
    void SetTouchEnable(float dt = 0);
    // Whether the stored pet state has been applied; until then the home holds placeholder meters
    // and must not be saved over the store.
    bool hasLoadedPetState() const override { return Is_Pet_State_Loaded; }
    // Writes the pet's meters, dirt and last-played date to the store.
    void Update_Zub_User_Data() override;
    // Leaving the screen (the back key to the title, the other pet's home, a mini-game over it,
    // the end of the game) saves as the background does, once the pet is loaded.
    void onExit() override;

    // --- Start-up steps (ZubPlayarea_Start.cpp) -------------------------------------------------
    void Create_Loading_Overlay();
    void Purge_Caches();
    void Set_Defaults();
    void Fill_Catalogue_Tables();
    void Write_First_Run_Data();
    void Read_Basic_Data();
    void Schedule_Start_Steps();

    // --- Timed builders and loaders scheduled at start-up; each runs once --------------------------
    void Create_Other_Sprites(float dt = 0);
    void InsertData(float dt = 0);
    void Insert_Closet_Data(float dt = 0);
    void Insert_Customization_Data(float dt = 0);
    void Reload_Food_Cart(float dt = 0);
    void Reload_Potion_Data(float dt = 0);
    void Reload_Closet_Data(float dt = 0);
    void Reload_Customization_Data(float dt = 0);
    void Reload_Zub_Save_Data(float dt = 0);
    void Create_Physics();

    // --- Repeating timers ----------------------------------------------------------------------
    void update(float dt) override;
    void Blink_Eye_Animation_Only(float dt = 0);
    void Breath_Expression(float dt = 0);
    void Apply_Scale_Effect(float dt = 0);
    void Coin_Display(float dt = 0);

    // --- The pet figure (ZubPlayarea_Figure.cpp) --------------------------------------------------
    void Create_Sprites();
    void Create_Zub();
    void Create_Soap_Bubbles();
    // Horizontal body scale at rest: 1 + growth - shrink (vertical is 0.1 less).
    float Zub_Body_Scale() const;

    // --- The status bar (ZubPlayarea_StatusBar.cpp) -----------------------------------------------
    void Create_Status_Bar();
    void Create_View_Arrows();
    // The fill bar of one meter, over its back button: fills upward, starts at 50 percent.
    engine::ProgressTimer* Create_Meter_Bar(const std::string& picture, engine::Vec2 position);
    // Writes a text into whichever room-title label exists.
    void Set_View_Title(const std::string& text);
    void Zub_Level_Menu_Action(engine::Ref* sender);
    void Zub_Love_Menu_Action(engine::Ref* sender);
    void Zub_Energy_Menu_Action(engine::Ref* sender);
    void Zub_Food_Menu_Action(engine::Ref* sender);
    void Save_Photo_Action(engine::Ref* sender);
    void Customization_Action(engine::Ref* sender);
    void Next_Button_Action_Playarea(engine::Ref* sender);
    void Prev_Button_Action_Playarea(engine::Ref* sender);

    // --- Texts (ZubPlayarea_Texts.cpp) -------------------------------------------------------------
    // Whether this home's paired captions are TrueType labels (a language with a column of its
    // own below English) or bitmap-font labels. Chosen once, when the home is made, and kept for
    // the life of the scene: the device language may change while the game is in the background,
    // and a reader must go on meeting the labels that were built.
    bool Check_Multi_Lang() const;
    // Run once as the home is made, before anything is built: works the language out afresh and
    // fixes the kind from it.
    void Choose_Label_Kind();
    float Get_Iphone_Scale() const;
    std::string Get_View_Name(int view) const;
    std::string Get_Tutorial_Text(int page) const;
    std::string Get_Menu_Bedroom_Text(int entry) const;
    std::string Get_Potion_Extra_Text(int potion) const;
    std::string Get_Unlock_Label_Text() const;
    std::string Get_Get_It_Text() const;
    std::string Get_Ok_Label_Text() const;

    // --- Random numbers ------------------------------------------------------------------------------
    // Uniform integer in [a, b].
    int Generate_Int_Value(int a, int b);
    // Uniform float in [a, b).
    float Generate_Float_Value(int a, int b);

    // ==============================================================================================
    // State, with the defaults the start-up sequence gives it (it sets them again when it runs).
    // ==============================================================================================

    // Scene, navigation and touch
    int Current_View = 1;                     // 1 laboratory, 2 game room, 3 bedroom, 4 kitchen, 5 bathroom
    bool Is_Room_Touch_On = true;
    bool Is_Leaving_Scene = false;
    engine::Vec2 Offscreen_Point{-768, -1024};
    engine::Vec2 Touch_Point;
    engine::Vec2 Touch_Start_Point;
    engine::Vec2 Drag_Anchor_Point;
    int Tutorial_Page = 0;
    // The label kind of this home's paired captions (Check_Multi_Lang), chosen when it is made.
    bool Is_Multi_Lang_Home = false;

    // Pet identity, meters and money
    int Zub_Number = 1;
    int Lab_Shown_Zub = 1;
    int Zub_Level = 0;
    int Coin_Count = 0;
    float Star_Value = 0;
    float Love_Value = 0;
    float Energy_Value = 0;
    float Food_Value = 0;
    float Growth_Potion_Value = 0;
    float Shrink_Potion_Value = 0;
    engine::Color3B Zub_Color{104, 211, 255};
    bool Is_First_Run_Done = false;
    engine::Ptr<LocalDate> Current_Date;
    int Last_Played_Minute = 0;
    int Last_Played_Hour = 0;
    int Last_Played_Day = 0;
    int Last_Played_Month = 0;
    int Last_Played_Year = 0;
    int Tap_Count = 0;
    int Taps_For_Coins = 0;
    bool Is_Tap_Reset_Pending = false;
    engine::Ptr<engine::Action> Pulse_Action;
    // Set by the load once the stored meters, clothes and decorations are applied.
    bool Is_Pet_State_Loaded = false;

    // Expressions and idle state
    bool Idle_Animation_On = true;
    bool Is_Shadow_Following = false;
    bool Is_Tap_Hold_On = false;
    bool Is_Sick_Shown = false;
    bool Is_Rotate_Expression_On = false;
    bool Is_Sleeping = false;
    std::array<engine::Vec2, 14> Zub_Part_Rest_Positions{};

    // Kitchen and food (index: the global food number 0..32)
    std::array<int, kFoodCount> Food_Cart{};
    std::array<bool, kFoodCount> Food_Unlocked{};
    std::array<int, kFoodCount> Food_Prices{};
    std::array<int, kFoodCount> Food_Unlock_Costs{};
    int Visible_Food_Item = -1;
    int Food_Drag_State = 0;
    bool Is_Mouth_Open = false;
    engine::Vec2 Food_Plate_Home;

    // Bathroom and potions
    int Soap_State = 0;                       // 0 idle, 1 soaping, -1 soaping done
    int Shower_State = 0;                     // 0 none, 1 offered, 2 showering
    bool Is_Soap_Sound_On = false;
    engine::Vec2 Soap_Button_Home;
    std::array<int, kPotionCount> Potion_Counts{};
    int Visible_Potion = -1;
    int Potion_Drag_State = 0;
    engine::Vec2 Potion_Home;

    // Game room
    int Gameroom_Activity = 1;                // 1 wool ball, 2 rope, 3 trampoline
    std::array<bool, 3> Gameroom_Unlocked{};
    bool Is_Ball_Game_On = false;
    bool Is_Rope_Game_On = false;
    bool Is_Jump_Game_On = false;
    b2World* Physics_World = nullptr;
    b2Body* Ball_Body = nullptr;
    b2FixtureDef Ball_Fixture_Def;
    float Rope_Swing_Time = 1.2f;
    engine::Vec2 Rope_Home;
    int Jump_Count = 0;
    int Jump_Height = 100;
    int Jump_Limit = 4;
    engine::Animation* Bounce_Animation = nullptr;
    engine::Ptr<engine::Action> Trampoline_Bounce;

    // Closet
    int Closet_State = 0;                     // 0 closed, 1 categories, 2 items, 3 colours
    int Closet_Category = -1;
    int Closet_Item = -1;
    int Closet_Color = -1;
    float Closet_Item_Scroll_Min_X = 0;
    float Closet_Color_Scroll_Min_X = 0;
    std::array<engine::Color3B, 15> Item_Colors{};
    Catalogue_Block Closet_Flags;
    std::array<Wear_Record, 16> Wear_Records{};
    int Eye_Color_Price = 0;

    // Room decoration
    int Decor_Panel_Level = 0;                // 0 closed, 1 categories, 2 items, 3 colours
    int Decor_Category = -1;                  // 1 floor, 2 floor decoration, 3 rug, 4 wall, 5 wall decoration
    int Decor_Item = -1;
    int Decor_Color = -1;
    std::array<engine::Color3B, 20> Room_Colors{};
    Catalogue_Block Decor_Flags;
    // [view - 1][slot]: slots FLOOR, FLOOR_DEC_LEFT, FLOOR_DEC_RIGHT, RUG, WALL, WALL_DEC_LEFT, WALL_DEC_RIGHT
    std::array<std::array<Saved_Decor_Record, 7>, 5> Saved_Room_Decor{};

    // ==============================================================================================
    // Nodes (weak; the scene graph owns them). All null until their builder runs.
    // ==============================================================================================

    // Loading cover
    SwellingLayer* Loading_Overlay = nullptr;

    // Background, character sheet
    engine::Sprite* Background_Sprite = nullptr;
    engine::SpriteBatchNode* Character_Batch = nullptr;
    engine::SpriteFrameCache* Sprite_Frame_Cache = nullptr;

    // The pet
    // 0 body, 1 ground shadow, 2 face shadow, 3/4 ears, 5/6 eyeballs, 7/8 eye whites, 9 lips,
    // 10 nose, 11 face, 12/13 eye shines, 14/15 eyelids
    std::array<engine::Node*, kPartCount> Zub_Part_Sprites{};
    std::array<engine::Sprite*, kWornItemCount> Worn_Item_Sprites{};
    engine::Sprite* Dust_Sprite = nullptr;
    std::array<engine::Sprite*, kSoapBubbleCount> Soap_Bubbles{};

    // Status bar
    engine::Layer* Hud_Layer = nullptr;
    engine::Sprite* Top_Panel_Sprite = nullptr;
    engine::Menu* Star_Bar_Menu = nullptr;
    engine::MenuItem* Star_Button = nullptr;
    engine::ProgressTimer* Star_Bar = nullptr;
    engine::Sprite* Star_Bar_Front = nullptr;
    engine::LabelTTF* Star_Level_Label = nullptr;
    engine::Menu* Love_Bar_Menu = nullptr;
    engine::MenuItem* Love_Button = nullptr;
    engine::ProgressTimer* Love_Bar = nullptr;
    engine::Sprite* Love_Bar_Front = nullptr;
    engine::Menu* Energy_Bar_Menu = nullptr;
    engine::MenuItem* Energy_Button = nullptr;
    engine::ProgressTimer* Energy_Bar = nullptr;
    engine::Sprite* Energy_Bar_Front = nullptr;
    engine::Menu* Food_Bar_Menu = nullptr;
    engine::MenuItem* Food_Button = nullptr;
    engine::ProgressTimer* Food_Bar = nullptr;
    engine::Sprite* Food_Bar_Front = nullptr;
    engine::Sprite* More_Sprite = nullptr;
    engine::LabelTTF* More_Label = nullptr;
    engine::LabelTTF* Coin_Label = nullptr;
    engine::Sprite* Coin_Anim_Sprite = nullptr;
    engine::Sprite* View_Title_Panel = nullptr;
    // Entry 0 the TrueType title, entry 1 the bitmap-font title; only one of them is made.
    std::array<engine::Label*, 2> View_Title_Labels{};
    engine::Menu* Save_Photo_Menu = nullptr;
    engine::MenuItem* Save_Photo_Button = nullptr;
    engine::Menu* Customize_Menu = nullptr;
    engine::MenuItem* Customize_Button = nullptr;
    engine::Menu* Next_View_Menu = nullptr;
    engine::MenuItem* Next_View_Button = nullptr;
    engine::Menu* Prev_View_Menu = nullptr;
    engine::MenuItem* Prev_View_Button = nullptr;

    // Rooms (tags 1..5)
    engine::Layer* Laboratory_View = nullptr;
    engine::Layer* Gameroom_View = nullptr;
    engine::Layer* Bedroom_View = nullptr;
    engine::Layer* Kitchen_View = nullptr;
    engine::Layer* Bathroom_View = nullptr;

    // Laboratory
    engine::Sprite* Laboratory_Panel = nullptr;
    engine::Sprite* Laboratory_Floor = nullptr;
    engine::Sprite* Laboratory_Wall = nullptr;
    engine::Sprite* Laboratory_Wall_Glow = nullptr;
    engine::Sprite* Laboratory_Middle = nullptr;
    engine::Menu* Zub_Id_Menu = nullptr;
    engine::MenuItem* Zub_Id_Button = nullptr;
    engine::Menu* Zub_Chooser_Next_Menu = nullptr;
    engine::MenuItem* Zub_Chooser_Next = nullptr;
    engine::Menu* Zub_Chooser_Prev_Menu = nullptr;
    engine::MenuItem* Zub_Chooser_Prev = nullptr;
    engine::Sprite* Zub_Chooser_Preview = nullptr;
    engine::Sprite* Current_Zub_Tick_Sprite = nullptr;
    engine::LabelTTF* Id_Label = nullptr;
    engine::LabelTTF* Zub_Name_Label = nullptr;

    // Game room
    engine::Sprite* Gameroom_Panel = nullptr;
    engine::Sprite* Gameroom_Floor = nullptr;
    engine::Sprite* Gameroom_Wall = nullptr;
    engine::Sprite* Gameroom_Wall_Glow = nullptr;
    engine::Sprite* Gameroom_Middle = nullptr;
    engine::Menu* Minigame_Open_Menu = nullptr;
    engine::MenuItem* Minigame_Open_Button = nullptr;
    engine::Menu* Gameroom_Next_Menu = nullptr;
    engine::MenuItem* Gameroom_Next_Button = nullptr;
    engine::Menu* Gameroom_Prev_Menu = nullptr;
    engine::MenuItem* Gameroom_Prev_Button = nullptr;
    engine::Sprite* Gameroom_Picture = nullptr;
    engine::Sprite* Gameroom_Lock_Sprite = nullptr;
    engine::LabelTTF* Gameroom_Lock_Label = nullptr;
    engine::Sprite* Rope_Sprite = nullptr;
    engine::Sprite* Trampoline_Sprite = nullptr;
    engine::Sprite* Ball_Sprite = nullptr;

    // Bathroom
    engine::Sprite* Bathroom_Panel = nullptr;
    engine::Sprite* Bathroom_Floor = nullptr;
    engine::Sprite* Bathroom_Wall = nullptr;
    engine::Sprite* Bathroom_Wall_Glow = nullptr;
    engine::Sprite* Bathroom_Middle = nullptr;
    engine::Menu* Potion_Shop_Open_Menu = nullptr;
    engine::MenuItem* Potion_Shop_Open_Button = nullptr;
    engine::Menu* Potion_Next_Menu = nullptr;
    engine::MenuItem* Potion_Next_Button = nullptr;
    engine::Menu* Potion_Prev_Menu = nullptr;
    engine::MenuItem* Potion_Prev_Button = nullptr;
    engine::Sprite* Soap_Shower_Button = nullptr;
    engine::Sprite* Soap_Sprite = nullptr;
    engine::Sprite* Shower_Head = nullptr;
    engine::Sprite* Shower_Water = nullptr;
    engine::Sprite* Pee_Sprite = nullptr;
    engine::Sprite* Poo_Sprite = nullptr;
    engine::Sprite* Potion_Sprite = nullptr;
    engine::LabelTTF* Potion_Label = nullptr;

    // Popup backdrop, unlock and buy tags
    engine::Layer* Dim_Overlay = nullptr;
    engine::Sprite* Popup_Backdrop_Sprite = nullptr;
    std::vector<engine::Node*> Unlock_Panel_Nodes;

    // Potion shop
    engine::Layer* Potion_Panel = nullptr;
    std::array<engine::Layer*, kPotionCount> Potion_Item_Layers{};
    std::array<engine::Sprite*, kPotionCount> Potion_Item_Sprites{};
    std::array<engine::Sprite*, kPotionCount> Potion_Count_Sprites{};
    std::array<engine::Menu*, kPotionCount> Potion_Buy_Menus{};
    std::array<engine::MenuItem*, kPotionCount> Potion_Buy_Buttons{};
    std::array<engine::LabelTTF*, kPotionCount> Potion_Count_Labels{};
    std::array<engine::LabelTTF*, kPotionCount> Potion_Price_Labels_TTF{};
    std::array<engine::LabelBMFont*, kPotionCount> Potion_Price_Labels_BMF{};
    std::array<engine::LabelTTF*, kPotionCount> Potion_Name_Labels_TTF{};
    std::array<engine::LabelBMFont*, kPotionCount> Potion_Name_Labels_BMF{};
    std::array<engine::LabelTTF*, kPotionCount> Potion_Text_Labels_TTF{};
    std::array<engine::LabelBMFont*, kPotionCount> Potion_Text_Labels_BMF{};
    engine::Menu* Potion_Close_Menu = nullptr;
    engine::MenuItem* Potion_Close_Button = nullptr;

    // Mini-game list
    engine::Layer* Minigame_Panel = nullptr;
    engine::SpriteBatchNode* Minigame_Batch_Node = nullptr;
    engine::SpriteFrameCache* Minigame_Frame_Cache = nullptr;
    std::array<engine::Menu*, 14> Minigame_Menus{};
    std::array<engine::MenuItem*, 14> Minigame_Buttons{};
    engine::Menu* Minigame_Close_Menu = nullptr;
    engine::MenuItem* Minigame_Close_Button = nullptr;

    // Photo panel
    engine::Layer* Photo_Panel = nullptr;
    engine::Sprite* Photo_Frame_Sprite = nullptr;
    engine::Sprite* Photo_Frame_Up_Sprite = nullptr;
    std::array<engine::Menu*, 5> Photo_Menus{};
    std::array<engine::MenuItem*, 5> Photo_Buttons{};
    engine::Menu* Photo_Close_Menu = nullptr;
    engine::MenuItem* Photo_Close_Button = nullptr;
    engine::RenderTexture* Photo_Render_Texture = nullptr;

    // Identity card
    engine::Layer* Zub_Id_Panel = nullptr;
    engine::Sprite* Id_Popup_Sprite = nullptr;
    engine::Sprite* Id_Card_Sprite = nullptr;
    engine::Sprite* Id_Character_Sprite = nullptr;
    engine::Sprite* Id_Text_Board_Sprite = nullptr;
    engine::LabelBMFont* Id_Title_Label_BMF = nullptr;
    engine::LabelTTF* Id_Title_Label_TTF = nullptr;
    engine::LabelTTF* Id_Name_Caption_Label = nullptr;
    engine::LabelTTF* Id_Birth_Date_Caption_Label = nullptr;
    engine::LabelTTF* Id_Birth_Place_Caption_Label = nullptr;
    engine::EditBox* Name_Edit_Box = nullptr;
    engine::EditBox* Birth_Place_Edit_Box = nullptr;
    engine::LabelTTF* Birth_Date_Label = nullptr;
    engine::LabelTTF* Id_Name_Value_Label = nullptr;
    engine::LabelTTF* Id_Place_Value_Label = nullptr;
    engine::Vec2 Name_Edit_Box_Home;
    engine::Vec2 Birth_Place_Edit_Box_Home;
    engine::Menu* Id_Close_Menu = nullptr;
    engine::MenuItem* Id_Close_Button = nullptr;

    // Kitchen and bedroom
    engine::Sprite* Kitchen_Panel = nullptr;
    engine::Sprite* Kitchen_Floor = nullptr;
    engine::Sprite* Kitchen_Wall = nullptr;
    engine::Sprite* Kitchen_Wall_Glow = nullptr;
    engine::Sprite* Kitchen_Middle = nullptr;
    engine::Menu* Kitchen_Food_Menu = nullptr;
    engine::MenuItem* Kitchen_Food_Button = nullptr;
    engine::Menu* Food_Next_Menu = nullptr;
    engine::MenuItem* Food_Next_Button = nullptr;
    engine::Menu* Food_Prev_Menu = nullptr;
    engine::MenuItem* Food_Prev_Button = nullptr;
    engine::Sprite* Food_Empty_Sprite = nullptr;
    engine::Ptr<engine::Sprite> Food_Plate_Sprite;
    engine::LabelTTF* Food_Plate_Label = nullptr;
    engine::SpriteBatchNode* Food_Batch_Node = nullptr;
    engine::SpriteFrameCache* Food_Frame_Cache = nullptr;
    engine::Sprite* Bedroom_Panel = nullptr;
    engine::Sprite* Bedroom_Floor = nullptr;
    engine::Sprite* Bedroom_Wall = nullptr;
    engine::Sprite* Bedroom_Wall_Glow = nullptr;
    engine::Sprite* Bedroom_Middle = nullptr;
    engine::Menu* Closet_Open_Menu = nullptr;
    engine::MenuItem* Closet_Open_Button = nullptr;
    engine::Menu* Bedroom_Menu_Open_Menu = nullptr;
    engine::MenuItem* Bedroom_Menu_Open_Button = nullptr;
    engine::LabelTTF* Bedroom_Menu_Label = nullptr;
    engine::Layer* Night_Overlay = nullptr;
    engine::Menu* Lamp_Menu = nullptr;
    engine::MenuItem* Lamp_Button = nullptr;

    // Food menu
    engine::Layer* Food_Menu_Panel = nullptr;
    std::array<engine::Sprite*, 5> Food_Category_Sprites{};
    std::array<engine::LabelTTF*, 5> Food_Category_Labels_TTF{};
    std::array<engine::LabelBMFont*, 5> Food_Category_Labels_BMF{};
    engine::Menu* Food_Menu_Close_Menu = nullptr;
    engine::MenuItem* Food_Menu_Close_Button = nullptr;

    // Food pages
    // meals page (6 foods)
    engine::Layer* Meals_Panel = nullptr;
    engine::Menu* Meals_Close_Menu = nullptr;
    engine::MenuItem* Meals_Close_Button = nullptr;
    engine::Menu* Meals_Back_Menu = nullptr;
    engine::MenuItem* Meals_Back_Button = nullptr;
    std::array<engine::Layer*, 6> Meals_Item_Layers{};
    std::array<engine::Sprite*, 6> Meals_Item_Sprites{};
    std::array<engine::Sprite*, 6> Meals_Count_Sprites{};
    std::array<engine::Sprite*, 6> Meals_Star_Sprites{};
    std::array<engine::LabelTTF*, 6> Meals_Name_Labels_TTF{};
    std::array<engine::LabelBMFont*, 6> Meals_Name_Labels_BMF{};
    std::array<engine::LabelTTF*, 6> Meals_Count_Labels{};
    std::array<engine::LabelTTF*, 6> Meals_Level_Labels_TTF{};
    std::array<engine::LabelBMFont*, 6> Meals_Level_Labels_BMF{};
    std::array<engine::LabelTTF*, 6> Meals_Food_Gain_Labels_TTF{};
    std::array<engine::LabelBMFont*, 6> Meals_Food_Gain_Labels_BMF{};
    std::array<engine::LabelTTF*, 6> Meals_Love_Gain_Labels_TTF{};
    std::array<engine::LabelBMFont*, 6> Meals_Love_Gain_Labels_BMF{};
    std::array<engine::Menu*, 6> Meals_Buy_Menus{};
    std::array<engine::MenuItem*, 6> Meals_Buy_Buttons{};
    std::array<engine::LabelTTF*, 6> Meals_Price_Labels_TTF{};
    std::array<engine::LabelBMFont*, 6> Meals_Price_Labels_BMF{};
    std::array<engine::LabelTTF*, 6> Meals_Unlock_Labels_TTF{};
    std::array<engine::LabelBMFont*, 6> Meals_Unlock_Labels_BMF{};
    // drinks page (6 foods)
    engine::Layer* Drinks_Panel = nullptr;
    engine::Menu* Drinks_Close_Menu = nullptr;
    engine::MenuItem* Drinks_Close_Button = nullptr;
    engine::Menu* Drinks_Back_Menu = nullptr;
    engine::MenuItem* Drinks_Back_Button = nullptr;
    std::array<engine::Layer*, 6> Drinks_Item_Layers{};
    std::array<engine::Sprite*, 6> Drinks_Item_Sprites{};
    std::array<engine::Sprite*, 6> Drinks_Count_Sprites{};
    std::array<engine::Sprite*, 6> Drinks_Star_Sprites{};
    std::array<engine::LabelTTF*, 6> Drinks_Name_Labels_TTF{};
    std::array<engine::LabelBMFont*, 6> Drinks_Name_Labels_BMF{};
    std::array<engine::LabelTTF*, 6> Drinks_Count_Labels{};
    std::array<engine::LabelTTF*, 6> Drinks_Level_Labels_TTF{};
    std::array<engine::LabelBMFont*, 6> Drinks_Level_Labels_BMF{};
    std::array<engine::LabelTTF*, 6> Drinks_Food_Gain_Labels_TTF{};
    std::array<engine::LabelBMFont*, 6> Drinks_Food_Gain_Labels_BMF{};
    std::array<engine::LabelTTF*, 6> Drinks_Love_Gain_Labels_TTF{};
    std::array<engine::LabelBMFont*, 6> Drinks_Love_Gain_Labels_BMF{};
    std::array<engine::Menu*, 6> Drinks_Buy_Menus{};
    std::array<engine::MenuItem*, 6> Drinks_Buy_Buttons{};
    std::array<engine::LabelTTF*, 6> Drinks_Price_Labels_TTF{};
    std::array<engine::LabelBMFont*, 6> Drinks_Price_Labels_BMF{};
    std::array<engine::LabelTTF*, 6> Drinks_Unlock_Labels_TTF{};
    std::array<engine::LabelBMFont*, 6> Drinks_Unlock_Labels_BMF{};
    // fruits page (5 foods)
    engine::Layer* Fruits_Panel = nullptr;
    engine::Menu* Fruits_Close_Menu = nullptr;
    engine::MenuItem* Fruits_Close_Button = nullptr;
    engine::Menu* Fruits_Back_Menu = nullptr;
    engine::MenuItem* Fruits_Back_Button = nullptr;
    std::array<engine::Layer*, 5> Fruits_Item_Layers{};
    std::array<engine::Sprite*, 5> Fruits_Item_Sprites{};
    std::array<engine::Sprite*, 5> Fruits_Count_Sprites{};
    std::array<engine::Sprite*, 5> Fruits_Star_Sprites{};
    std::array<engine::LabelTTF*, 5> Fruits_Name_Labels_TTF{};
    std::array<engine::LabelBMFont*, 5> Fruits_Name_Labels_BMF{};
    std::array<engine::LabelTTF*, 5> Fruits_Count_Labels{};
    std::array<engine::LabelTTF*, 5> Fruits_Level_Labels_TTF{};
    std::array<engine::LabelBMFont*, 5> Fruits_Level_Labels_BMF{};
    std::array<engine::LabelTTF*, 5> Fruits_Food_Gain_Labels_TTF{};
    std::array<engine::LabelBMFont*, 5> Fruits_Food_Gain_Labels_BMF{};
    std::array<engine::LabelTTF*, 5> Fruits_Love_Gain_Labels_TTF{};
    std::array<engine::LabelBMFont*, 5> Fruits_Love_Gain_Labels_BMF{};
    std::array<engine::Menu*, 5> Fruits_Buy_Menus{};
    std::array<engine::MenuItem*, 5> Fruits_Buy_Buttons{};
    std::array<engine::LabelTTF*, 5> Fruits_Price_Labels_TTF{};
    std::array<engine::LabelBMFont*, 5> Fruits_Price_Labels_BMF{};
    std::array<engine::LabelTTF*, 5> Fruits_Unlock_Labels_TTF{};
    std::array<engine::LabelBMFont*, 5> Fruits_Unlock_Labels_BMF{};
    // veggies page (5 foods)
    engine::Layer* Veggies_Panel = nullptr;
    engine::Menu* Veggies_Close_Menu = nullptr;
    engine::MenuItem* Veggies_Close_Button = nullptr;
    engine::Menu* Veggies_Back_Menu = nullptr;
    engine::MenuItem* Veggies_Back_Button = nullptr;
    std::array<engine::Layer*, 5> Veggies_Item_Layers{};
    std::array<engine::Sprite*, 5> Veggies_Item_Sprites{};
    std::array<engine::Sprite*, 5> Veggies_Count_Sprites{};
    std::array<engine::Sprite*, 5> Veggies_Star_Sprites{};
    std::array<engine::LabelTTF*, 5> Veggies_Name_Labels_TTF{};
    std::array<engine::LabelBMFont*, 5> Veggies_Name_Labels_BMF{};
    std::array<engine::LabelTTF*, 5> Veggies_Count_Labels{};
    std::array<engine::LabelTTF*, 5> Veggies_Level_Labels_TTF{};
    std::array<engine::LabelBMFont*, 5> Veggies_Level_Labels_BMF{};
    std::array<engine::LabelTTF*, 5> Veggies_Food_Gain_Labels_TTF{};
    std::array<engine::LabelBMFont*, 5> Veggies_Food_Gain_Labels_BMF{};
    std::array<engine::LabelTTF*, 5> Veggies_Love_Gain_Labels_TTF{};
    std::array<engine::LabelBMFont*, 5> Veggies_Love_Gain_Labels_BMF{};
    std::array<engine::Menu*, 5> Veggies_Buy_Menus{};
    std::array<engine::MenuItem*, 5> Veggies_Buy_Buttons{};
    std::array<engine::LabelTTF*, 5> Veggies_Price_Labels_TTF{};
    std::array<engine::LabelBMFont*, 5> Veggies_Price_Labels_BMF{};
    std::array<engine::LabelTTF*, 5> Veggies_Unlock_Labels_TTF{};
    std::array<engine::LabelBMFont*, 5> Veggies_Unlock_Labels_BMF{};
    // sweets page (11 foods)
    engine::Layer* Sweets_Panel = nullptr;
    engine::Menu* Sweets_Close_Menu = nullptr;
    engine::MenuItem* Sweets_Close_Button = nullptr;
    engine::Menu* Sweets_Back_Menu = nullptr;
    engine::MenuItem* Sweets_Back_Button = nullptr;
    std::array<engine::Layer*, 11> Sweets_Item_Layers{};
    std::array<engine::Sprite*, 11> Sweets_Item_Sprites{};
    std::array<engine::Sprite*, 11> Sweets_Count_Sprites{};
    std::array<engine::Sprite*, 11> Sweets_Star_Sprites{};
    std::array<engine::LabelTTF*, 11> Sweets_Name_Labels_TTF{};
    std::array<engine::LabelBMFont*, 11> Sweets_Name_Labels_BMF{};
    std::array<engine::LabelTTF*, 11> Sweets_Count_Labels{};
    std::array<engine::LabelTTF*, 11> Sweets_Level_Labels_TTF{};
    std::array<engine::LabelBMFont*, 11> Sweets_Level_Labels_BMF{};
    std::array<engine::LabelTTF*, 11> Sweets_Food_Gain_Labels_TTF{};
    std::array<engine::LabelBMFont*, 11> Sweets_Food_Gain_Labels_BMF{};
    std::array<engine::LabelTTF*, 11> Sweets_Love_Gain_Labels_TTF{};
    std::array<engine::LabelBMFont*, 11> Sweets_Love_Gain_Labels_BMF{};
    std::array<engine::Menu*, 11> Sweets_Buy_Menus{};
    std::array<engine::MenuItem*, 11> Sweets_Buy_Buttons{};
    std::array<engine::LabelTTF*, 11> Sweets_Price_Labels_TTF{};
    std::array<engine::LabelBMFont*, 11> Sweets_Price_Labels_BMF{};
    std::array<engine::LabelTTF*, 11> Sweets_Unlock_Labels_TTF{};
    std::array<engine::LabelBMFont*, 11> Sweets_Unlock_Labels_BMF{};

    // Closet panel (slot counts follow the catalogue)
    engine::Layer* Closet_Panel = nullptr;
    engine::Sprite* Closet_Background_Sprite = nullptr;
    engine::LabelTTF* Closet_Title_Label_TTF = nullptr;
    engine::LabelBMFont* Closet_Title_Label_BMF = nullptr;
    engine::Menu* Closet_Back_Menu = nullptr;
    engine::MenuItem* Closet_Back_Button = nullptr;
    engine::Menu* Closet_Close_Menu = nullptr;
    engine::MenuItem* Closet_Close_Button = nullptr;
    engine::Layer* Closet_Category_Page = nullptr;
    engine::Layer* Closet_Item_Page = nullptr;
    engine::Layer* Closet_Color_Page = nullptr;
    engine::Menu* Closet_Reset_Menu = nullptr;
    engine::MenuItem* Closet_Reset_Button = nullptr;
    engine::Sprite* Closet_Remove_Sprite = nullptr;
    std::array<engine::Menu*, 16> Closet_Category_Menus{};
    std::array<engine::MenuItem*, 16> Closet_Category_Buttons{};
    std::array<engine::Sprite*, 16> Closet_Category_Thumbs{};
    engine::Menu* Closet_Item_Reset_Menu = nullptr;
    engine::MenuItem* Closet_Item_Reset_Button = nullptr;
    engine::Sprite* Closet_Item_Refresh_Sprite = nullptr;
    std::vector<engine::Menu*> Closet_Item_Menus;
    std::vector<engine::MenuItem*> Closet_Item_Buttons;
    std::vector<engine::Sprite*> Closet_Item_Selection_Sprites;
    std::vector<engine::Sprite*> Closet_Item_Stars;
    std::vector<engine::LabelTTF*> Closet_Item_Star_Labels;
    std::vector<engine::Sprite*> Closet_Item_Cap_Thumbs;
    std::vector<engine::Sprite*> Closet_Item_Cloth_A_Thumbs;
    std::vector<engine::Sprite*> Closet_Item_Cloth_B_Thumbs;
    std::vector<engine::Sprite*> Closet_Item_Body_Thumbs;
    std::vector<engine::Sprite*> Closet_Item_Eye_L_Thumbs;
    std::vector<engine::Sprite*> Closet_Item_Eye_R_Thumbs;
    std::vector<engine::Sprite*> Closet_Item_Ear_Thumbs;
    std::vector<engine::Sprite*> Closet_Item_Nose_Thumbs;
    std::vector<engine::Sprite*> Closet_Item_Smile_Thumbs;
    std::vector<engine::Sprite*> Closet_Item_Costume_Thumbs;
    std::vector<engine::Sprite*> Closet_Item_Ears_Thumbs;
    std::vector<engine::Sprite*> Closet_Item_Eyeballs_Thumbs;
    std::vector<engine::Sprite*> Closet_Item_Eye_Dot_Thumbs;
    std::vector<engine::Sprite*> Closet_Item_Eyelashes_Thumbs;
    std::vector<engine::Sprite*> Closet_Item_Eyelashes_Eyeballs_Thumbs;
    std::vector<engine::Sprite*> Closet_Item_Eye_Smile_Thumbs;
    std::vector<engine::Sprite*> Closet_Item_Face_Thumbs;
    std::vector<engine::Sprite*> Closet_Item_Goggles_Eyes_Thumbs;
    std::vector<engine::Sprite*> Closet_Item_Goggles_Thumbs;
    std::vector<engine::Sprite*> Closet_Item_Hair_Thumbs;
    std::vector<engine::Sprite*> Closet_Item_Muffler_Thumbs;
    std::vector<engine::Sprite*> Closet_Item_Mustache_Thumbs;
    std::vector<engine::Sprite*> Closet_Item_Nose_Wear_Thumbs;
    std::vector<engine::Sprite*> Closet_Item_Pattern_Thumbs;
    std::vector<engine::Sprite*> Closet_Item_Tail_Thumbs;
    std::vector<engine::Sprite*> Closet_Item_Wings_Thumbs;
    engine::Menu* Closet_Color_Reset_Menu = nullptr;
    engine::MenuItem* Closet_Color_Reset_Button = nullptr;
    engine::Sprite* Closet_Color_Refresh_Sprite = nullptr;
    std::vector<engine::Menu*> Closet_Color_Menus;
    std::vector<engine::MenuItem*> Closet_Color_Buttons;
    std::vector<engine::Sprite*> Closet_Color_Selection_Sprites;
    std::vector<engine::Sprite*> Closet_Color_Stars;
    std::vector<engine::LabelTTF*> Closet_Color_Star_Labels;
    std::vector<engine::Sprite*> Closet_Color_Cap_Thumbs;
    std::vector<engine::Sprite*> Closet_Color_Cloth_A_Thumbs;
    std::vector<engine::Sprite*> Closet_Color_Cloth_B_Thumbs;
    std::vector<engine::Sprite*> Closet_Color_Body_Thumbs;
    std::vector<engine::Sprite*> Closet_Color_Eye_L_Thumbs;
    std::vector<engine::Sprite*> Closet_Color_Eye_R_Thumbs;
    std::vector<engine::Sprite*> Closet_Color_Ear_Thumbs;
    std::vector<engine::Sprite*> Closet_Color_Nose_Thumbs;
    std::vector<engine::Sprite*> Closet_Color_Smile_Thumbs;
    std::vector<engine::Sprite*> Closet_Color_Costume_Thumbs;
    std::vector<engine::Sprite*> Closet_Color_Ears_Thumbs;
    std::vector<engine::Sprite*> Closet_Color_Eyeballs_Thumbs;
    std::vector<engine::Sprite*> Closet_Color_Eye_Dot_Thumbs;
    std::vector<engine::Sprite*> Closet_Color_Eyelashes_Thumbs;
    std::vector<engine::Sprite*> Closet_Color_Eyelashes_Eyeballs_Thumbs;
    std::vector<engine::Sprite*> Closet_Color_Eye_Smile_Thumbs;
    std::vector<engine::Sprite*> Closet_Color_Face_Thumbs;
    std::vector<engine::Sprite*> Closet_Color_Goggles_Eyes_Thumbs;
    std::vector<engine::Sprite*> Closet_Color_Goggles_Thumbs;
    std::vector<engine::Sprite*> Closet_Color_Hair_Thumbs;
    std::vector<engine::Sprite*> Closet_Color_Muffler_Thumbs;
    std::vector<engine::Sprite*> Closet_Color_Mustache_Thumbs;
    std::vector<engine::Sprite*> Closet_Color_Nose_Wear_Thumbs;
    std::vector<engine::Sprite*> Closet_Color_Pattern_Thumbs;
    std::vector<engine::Sprite*> Closet_Color_Tail_Thumbs;
    std::vector<engine::Sprite*> Closet_Color_Wings_Thumbs;

    // Decoration panel and room decorations
    engine::Layer* Decor_Panel = nullptr;
    engine::Sprite* Decor_Background_Sprite = nullptr;
    engine::LabelTTF* Decor_Title_Label_TTF = nullptr;
    engine::LabelBMFont* Decor_Title_Label_BMF = nullptr;
    std::array<engine::Label*, 2> Decor_Title_Labels{};
    engine::Menu* Decor_Back_Menu = nullptr;
    engine::MenuItem* Decor_Back_Button = nullptr;
    engine::Menu* Decor_Close_Menu = nullptr;
    engine::MenuItem* Decor_Close_Button = nullptr;
    engine::Layer* Decor_Category_Page = nullptr;
    engine::Layer* Decor_Item_Page = nullptr;
    engine::Layer* Decor_Color_Page = nullptr;
    engine::Menu* Decor_Reset_Menu = nullptr;
    engine::MenuItem* Decor_Reset_Button = nullptr;
    engine::Sprite* Decor_Remove_Sprite = nullptr;
    std::array<engine::Menu*, 5> Decor_Category_Menus{};
    std::array<engine::MenuItem*, 5> Decor_Category_Buttons{};
    std::array<engine::Sprite*, 5> Decor_Category_Thumbs{};
    engine::Menu* Decor_Item_Reset_Menu = nullptr;
    engine::MenuItem* Decor_Item_Reset_Button = nullptr;
    engine::Sprite* Decor_Item_Remove_Sprite = nullptr;
    std::vector<engine::Menu*> Decor_Item_Menus;
    std::vector<engine::MenuItem*> Decor_Item_Buttons;
    std::vector<engine::Sprite*> Decor_Rug_Down_Thumbs;
    std::vector<engine::Sprite*> Decor_Wall_Dec_B_Thumbs;
    engine::Menu* Decor_Color_Reset_Menu = nullptr;
    engine::MenuItem* Decor_Color_Reset_Button = nullptr;
    engine::Sprite* Decor_Color_Remove_Sprite = nullptr;
    std::vector<engine::Menu*> Decor_Color_Menus;
    std::vector<engine::MenuItem*> Decor_Color_Buttons;
    std::vector<engine::Sprite*> Decor_Color_Stars;
    std::vector<engine::LabelTTF*> Decor_Color_Star_Labels;
    std::vector<engine::Sprite*> Decor_Color_Rug_Down_Thumbs;
    std::vector<engine::Sprite*> Decor_Color_Wall_Dec_B_Thumbs;
    std::vector<engine::Sprite*> Decor_Rug_Up_Thumbs;
    std::vector<engine::Sprite*> Decor_Wall_Dec_A_Thumbs;
    std::vector<engine::Sprite*> Decor_Wall_Dec_Thumbs;
    std::vector<engine::Sprite*> Decor_Floor_Dec_Thumbs;
    std::vector<engine::Sprite*> Decor_Floor_Dec_A_Thumbs;
    std::vector<engine::Sprite*> Decor_Floor_Dec_B_Thumbs;
    std::vector<engine::Sprite*> Decor_Wall_Thumbs;
    std::vector<engine::Sprite*> Decor_Wall_Up_Thumbs;
    std::vector<engine::Sprite*> Decor_Floor_Thumbs;
    std::vector<engine::Sprite*> Decor_Color_Rug_Up_Thumbs;
    std::vector<engine::Sprite*> Decor_Color_Wall_Dec_A_Thumbs;
    std::vector<engine::Sprite*> Decor_Color_Wall_Dec_Thumbs;
    std::vector<engine::Sprite*> Decor_Color_Floor_Dec_Thumbs;
    std::vector<engine::Sprite*> Decor_Color_Floor_Dec_A_Thumbs;
    std::vector<engine::Sprite*> Decor_Color_Floor_Dec_B_Thumbs;
    std::vector<engine::Sprite*> Decor_Color_Wall_Thumbs;
    std::vector<engine::Sprite*> Decor_Color_Wall_Up_Thumbs;
    std::vector<engine::Sprite*> Decor_Color_Floor_Thumbs;
    // The decorations of each room, index = view - 1.
    std::array<engine::Sprite*, 5> Room_Rug_Down{};
    std::array<engine::Sprite*, 5> Room_Rug{};
    std::array<engine::Sprite*, 5> Room_Wall_Dec_1_Down{};
    std::array<engine::Sprite*, 5> Room_Wall_Dec_1_Mid{};
    std::array<engine::Sprite*, 5> Room_Wall_Dec_1_Up{};
    std::array<engine::Sprite*, 5> Room_Wall_Dec_2_Down{};
    std::array<engine::Sprite*, 5> Room_Wall_Dec_2_Mid{};
    std::array<engine::Sprite*, 5> Room_Wall_Dec_2_Up{};
    std::array<engine::Sprite*, 5> Room_Floor_Dec_1_Shadow{};
    std::array<engine::Sprite*, 5> Room_Floor_Dec_1_Mid{};
    std::array<engine::Sprite*, 5> Room_Floor_Dec_1_Up{};
    std::array<engine::Sprite*, 5> Room_Floor_Dec_2_Shadow{};
    std::array<engine::Sprite*, 5> Room_Floor_Dec_2_Mid{};
    std::array<engine::Sprite*, 5> Room_Floor_Dec_2_Up{};

    // Bedroom menu, settings, tutorial
    engine::Layer* Bedroom_Menu_Panel = nullptr;
    engine::Menu* Bedroom_Menu_Close_Menu = nullptr;
    engine::MenuItem* Bedroom_Menu_Close_Button = nullptr;
    engine::Menu* Tutorial_Open_Menu = nullptr;
    engine::MenuItem* Tutorial_Open_Button = nullptr;
    engine::LabelTTF* Tutorial_Open_Label = nullptr;
    engine::Menu* Share_Open_Menu = nullptr;
    engine::MenuItem* Share_Open_Button = nullptr;
    engine::LabelTTF* Share_Open_Label = nullptr;
    engine::Menu* Setting_Open_Menu = nullptr;
    engine::MenuItem* Setting_Open_Button = nullptr;
    engine::LabelTTF* Setting_Open_Label = nullptr;
    engine::Layer* Settings_Panel = nullptr;
    engine::Menu* Sound_Toggle_Menu = nullptr;
    engine::MenuItem* Sound_Toggle_Button = nullptr;
    engine::Menu* Music_Toggle_Menu = nullptr;
    engine::MenuItem* Music_Toggle_Button = nullptr;
    engine::LabelTTF* Sound_Label = nullptr;
    engine::LabelTTF* Music_Label = nullptr;
    engine::LabelTTF* Alert_Label = nullptr;
    engine::Menu* Setting_Back_Menu = nullptr;
    engine::MenuItem* Setting_Back_Button = nullptr;
    engine::Menu* Setting_Close_Menu = nullptr;
    engine::MenuItem* Setting_Close_Button = nullptr;
    SwellingLayer* Tutorial_Panel = nullptr;
    engine::Menu* Tutorial_Prev_Menu = nullptr;
    engine::MenuItem* Tutorial_Prev_Button = nullptr;
    engine::Menu* Tutorial_Next_Menu = nullptr;
    engine::MenuItem* Tutorial_Next_Button = nullptr;
    engine::Menu* Tutorial_Close_Menu = nullptr;
    engine::MenuItem* Tutorial_Close_Button = nullptr;
    engine::Sprite* Tutorial_Picture_Sprite = nullptr;
    engine::LabelTTF* Tutorial_Text_Label_TTF = nullptr;
    engine::LabelBMFont* Tutorial_Text_Label_BMF = nullptr;

    // Level-up, gift and not-enough-coins popups, particles
    SwellingLayer* Level_Up_Panel = nullptr;
    engine::Sprite* Level_Up_Panel_Sprite = nullptr;
    engine::LabelTTF* Level_Up_Title_Label_TTF = nullptr;
    engine::LabelBMFont* Level_Up_Title_Label_BMF = nullptr;
    engine::LabelTTF* Level_Up_Text_Label_TTF = nullptr;
    engine::LabelBMFont* Level_Up_Text_Label_BMF = nullptr;
    engine::Sprite* Level_Up_Rays_Sprite = nullptr;
    engine::Sprite* Level_Up_Star_Sprite = nullptr;
    engine::LabelTTF* Level_Up_Level_Label = nullptr;
    engine::Menu* Level_Up_Ok_Menu = nullptr;
    engine::MenuItem* Level_Up_Ok_Button = nullptr;
    engine::LabelTTF* Level_Up_Ok_Label = nullptr;
    std::vector<engine::Sprite*> Level_Up_Thumbs;
    engine::Layer* Gift_Panel = nullptr;
    engine::Sprite* Gift_Panel_Sprite = nullptr;
    engine::Sprite* Gift_Box_Sprite = nullptr;
    engine::LabelTTF* Gift_Title_Label_TTF = nullptr;
    engine::LabelBMFont* Gift_Title_Label_BMF = nullptr;
    engine::LabelTTF* Gift_Text_Label_TTF = nullptr;
    engine::LabelBMFont* Gift_Text_Label_BMF = nullptr;
    engine::Menu* Gift_Share_Menu = nullptr;
    engine::MenuItem* Gift_Share_Button = nullptr;
    engine::Menu* Gift_Use_Menu = nullptr;
    engine::MenuItem* Gift_Use_Button = nullptr;
    engine::Sprite* Gift_Rays_Sprite = nullptr;
    engine::Menu* Gift_Later_Menu = nullptr;
    engine::MenuItem* Gift_Later_Button = nullptr;
    engine::Sprite* Gift_Coins_Sprite = nullptr;
    engine::Sprite* Daily_Gift_Sprite = nullptr;
    SwellingLayer* Not_Enough_Coins_Popup = nullptr;
    engine::Sprite* Not_Enough_Coins_Panel_Sprite = nullptr;
    engine::Menu* Get_Coins_Menu = nullptr;
    engine::MenuItem* Nec_Play_Button = nullptr;
    engine::Menu* Cancel_Coins_Menu = nullptr;
    engine::MenuItem* Nec_Close_Button = nullptr;
    engine::LabelTTF* Get_Coins_Label_TTF = nullptr;
    engine::LabelBMFont* Get_Coins_Label_BMF = nullptr;
    engine::LabelTTF* Cancel_Coins_Label_TTF = nullptr;
    engine::LabelBMFont* Cancel_Coins_Label_BMF = nullptr;
    engine::ParticleSystem* Eat_Particles = nullptr;
    engine::ParticleSystem* Selection_Particle = nullptr;
    engine::ParticleSystem* Potion_Particles = nullptr;

    // ==============================================================================================
    // Rooms, panels, navigation, back key, touch
    // ==============================================================================================

    // --- Rooms (ZubPlayarea_Rooms.cpp and one file a room) -------------------------------------
    // The frame every room shares: a colour layer tagged `view` with panel, floor, wall, glow and
    // middle strip; the five sprites go to `parts` in that order.
    engine::Layer* Create_Room_Frame(int view, engine::Color4B colour, engine::Vec2 at, engine::Color3B floorTint,
                                     engine::Color3B wallTint, std::array<engine::Sprite**, 5> parts);
    void Create_Bathroom();
    void Create_Bathroom_Potion_Display();
    void Create_Pee_And_Poo();
    void Create_Laboratory();
    void Create_Gameroom();
    void Create_Gameroom_Toys();
    // --- Mini-game list (ZubPlayarea_MinigameList.cpp) ---
    void Create_Minigame_List();
    // A list entry: pushes its game's scene over the home (item: the pressed entry).
    void Minigame_Select_Action(engine::Ref* item);
    void Create_Kitchen();
    void Create_Bedroom();
    // The room layer of view 1..5; null for any other number.
    engine::Layer* Get_View(int view) const;

    // --- Panels (ZubPlayarea_Panels.cpp) --------------------------------------------------------
    // A panel is open while it exists and is not parked away: at y 0 or above, or at rest anywhere
    // above its parked place at y -1024 (a list scrolled down: the mini-game list reaches -30, the
    // food pages and the potion shop -10). One sliding below 0 is not open.
    static bool Is_Panel_Open(const engine::Node* panel);
    // The shared part of opening a panel: sound, room touches off, panel and backdrop to (0, 0) at
    // once (seconds 0) or by a move, room buttons hidden, room menus off, a swallowing popup on.
    void Open_Panel(engine::Node* panel, float seconds, const char* sound = "menu box button.ogg");
    // The shared part of closing one: sound, room touches on, panel and backdrop parked, a
    // swallowing popup off, the room's title, buttons, title panel and menus back.
    void Close_Panel(engine::Node* panel, float seconds);
    void Enable_Button_Touches();
    void Disable_Button_Touches();
    void Hide_Buttons();
    void Show_Buttons();
    void Show_View_Display_Panel();
    void Hide_View_Display_Panel();
    void Close_All_Popup();

    // --- Navigation (ZubPlayarea_Navigation.cpp) -------------------------------------------------
    // Slides the next (+1) or previous (-1) room in, wrapping 5 <-> 1.
    void Page_View(int direction);
    // Shows room `view` at once, as the status-bar shortcuts do.
    void Jump_To_View(int view);
    void Fade_Out_Soap_Bubbles();
    // Stops the three game-room activities and hides the ball, rope and trampoline.
    void Stop_Gameroom_Activities();

    // --- Back key (ZubPlayarea_BackKey.cpp) -------------------------------------------------------
    void onBackKey() override;
    // Closes the first open panel in the fixed order; false when none was open.
    bool Close_First_Open_Panel();
    void Leave_To_Title();

    // --- Touch (ZubPlayarea_Touch.cpp) ---------------------------------------------------------------
    void onTouchesBegan(const engine::TouchSet& touches) override;
    void onTouchesMoved(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;
    // The touch in layer space, stored in Touch_Point.
    void Read_Touch(const engine::TouchSet& touches);
    engine::Rect Zub_Box() const;
    bool Pay_For_Mess(engine::Sprite* mess, int coins);
    void Pick_Up_Potion();
    void Pick_Up_Food();
    void Scroll_Vertical_Lists();
    void Scroll_Decor_Pages();
    // True when a closet page took the move (the last step that can act).
    bool Scroll_Closet_Pages();
    void Open_Daily_Gift();
    void Open_Food_Page_From_Menu();
    void Switch_Zub();
    void Run_Get_new_Zub(float dt = 0);

    // --- Operations of later concerns, called by the rooms, panels and touches
    //     (ZubPlayarea_Pending.cpp until their concerns land) ---------------------------------------
    // second builder's panels
    void Create_Food_Menu();
    void Create_Closet_Panel();
    void Create_Bedroom_Menu_Panels();
    void Create_Decor_Panel();
    void Create_Level_Up_Gift_Nec_Popups();
    // room buttons
    void Potion_Button_Action_Bathroom(engine::Ref* sender);
    void Next_Button_Action_Bathroom(engine::Ref* sender);
    void Prev_Button_Action_Bathroom(engine::Ref* sender);
    void Zub_Id_Button_Action_Laboratory(engine::Ref* sender);
    void Next_Btn_Action_Multiple_Zub(engine::Ref* sender);
    void Prev_Btn_Action_Multiple_Zub(engine::Ref* sender);
    void MiniGame_Button_Action_Gameroom(engine::Ref* sender);
    void Next_Button_Action_Gameroom(engine::Ref* sender);
    void Prev_Button_Action_Gameroom(engine::Ref* sender);
    void Food_Button_Action_Kitchen(engine::Ref* sender);
    void Next_Button_Action_Kitchen(engine::Ref* sender);
    void Prev_Button_Action_Kitchen(engine::Ref* sender);
    void Closet_Button_Action_Bedroom(engine::Ref* sender);
    void Menu_Button_Action_Bedroom(engine::Ref* sender);
    void Night_Lamp_Button_Action_Bedroom(engine::Ref* sender);
    // panel closers the back key, paging and the shortcuts use
    void Close_Action_Closet();
    void Back_Action_Closet();
    void Close_Customization_Action();
    void Back_Customization_Action();
    void Close_Potion_Action();
    void Close_Food_Menu_Action(engine::Ref* sender);
    void Back_Food_Menu_Action(engine::Ref* sender);
    void Close_Zub_Id_Popup();
    void Close_Photosave_Action();
    void Tutorial_Action_Prev();
    void Back_Setting_Action();
    void Close_Menu_Action_Bedroom();
    void Close_Minigames_Level_Action();
    void Not_Enough_Coins_Popup_Action(engine::Ref* sender);
    void Wake_Up_Zub();
    // touch steps of the closet, decoration, washing, feeding, potions and game room
    void Closet_Unlock_Tap();
    void Closet_Buy_Tap();
    void Decor_Unlock_Tap();
    void Decor_Buy_Tap();
    void Soap_Pick_Up();
    void Shower_Pick_Up();
    void Soap_Rub();
    void Shower_Rub();
    void Soap_Put_Back();
    void Shower_Put_Back();
    void Food_Drop();
    void Potion_Drop();
    void Gameroom_Start_Activity(int activity);
    // petReacts: the touch is on the pet too and the pet is still.
    void Gameroom_Kick_Ball(bool petReacts);
    void restartRope(float dt = 0);
    void Ohh_Expression_Rope_Game();
    void Gameroom_Trampoline_Jump();

    // --- Potions, game-room play, sleep, bedroom panels, photo, gift buttons, identity card --------
    // potions (ZubPlayarea_Potions.cpp; the shop's nodes in ZubPlayarea_PotionShop.cpp)
    void Create_Potion_Shop();
    // A BUY button; its tag 201 + k names potion k.
    void Buy_Potions_Action(engine::Ref* sender);
    // The translated name of potion 1..8; none for any other number.
    std::optional<std::string> Get_Potion_Text(int potion) const;
    // 0 none held, 1 exactly one kind held, 2 two or more kinds.
    int Get_Potion_Item_Count() const;
    // Shows kind k in the bathroom: picture, "name (count)" and Visible_Potion.
    void Show_Potion(int kind);
    void Show_No_Potion();
    // The effect of kind k on an accepting pet; false when the potion is refused and kept.
    bool Give_Potion(int kind);
    // game room (ZubPlayarea_GameroomPlay.cpp; the ball's world in ZubPlayarea_BallWorld.cpp)
    void Page_Gameroom_Activity(int direction);
    // Opens every activity the pet's level has reached (GameroomUnlocks.h) and takes the lock off
    // the one shown when it opens.
    void Unlock_Gameroom_Activities();
    // A tap while the rope runs and the pet is idle: the pet jumps it.
    void Gameroom_Rope_Jump();
    void Start_Rope_Game(float dt = 0);
    void Check_Rope_Game_Collision(float dt = 0);
    void setRopeDown();
    void setRopeUp();
    void Ohh_Expression_Jump_Game(int taps);
    // The jump both activities share: lips, body, shadow; `height` in canvas units.
    void Run_Activity_Jump(float height);
    // A star step two times in five.
    void Maybe_Update_Zub_Level();
    // sleep (ZubPlayarea_Sleep.cpp)
    void Sleep_Zub();
    void Increse_Energy(float dt = 0);
    // bedroom menu, settings, tutorial (nodes: ZubPlayarea_BedroomPanels.cpp; behaviour:
    // ZubPlayarea_BedroomMenu.cpp)
    void Setting_Open_Action(engine::Ref* sender);
    void Close_Setting_Action(engine::Ref* sender);
    void Menu_Setting_Action(engine::Ref* sender);
    void Tutorial_Open_Action(engine::Ref* sender);
    void Tutorial_Action_Next(engine::Ref* sender);
    void Close_Tutorial_Action(engine::Ref* sender);
    void Show_Tutorial_Page(int page);
    void Share_Open_Action(engine::Ref* sender);
    // photo (ZubPlayarea_Photo.cpp)
    void Create_Photo_Panel();
    void Photosave_Action(engine::Ref* sender);
    // identity card and pet chooser (ZubPlayarea_IdCard.cpp)
    void Create_Zub_Id_Card();
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    // The chooser's tick: shown exactly while the pet shown is the current one.
    void Show_Chooser_Zub(int zub);

    // --- Popup backdrop and the unlock and buy tags (ZubPlayarea_PopupTags.cpp) --------------------
    void Create_Dim_Overlay();
    void Create_Unlock_Panel_Nodes();

    // --- Catalogue records (ZubPlayarea_Catalogue.cpp) --------------------------------------------
    // The clothes and room palettes (the palettes half of Fill_Catalogue_Tables).
    void Fill_Catalogue_Palettes();
    // The store key of the closet's current choice: its bought flag, or its unlocked flag.
    std::string Closet_Selection_Key(bool bought) const;
    // Catch-up unlocking after a level-up: clothes below the new level, then decorations (which
    // also lets touches through the loading cover again).
    void Check_Unlock_1(float dt = 0);
    void Check_Unlock_3(float dt = 0);
    // The bought flag of the closet's / decoration picker's current choice; false for no choice.
    bool isItemUnlocked() const;
    bool isCustomizationItemUnlocked() const;
    // The flags of the current choice, null when category, item or colour is out of range.
    Colour_Flags* Closet_Selection_Flags();
    const Catalogue_Row* Closet_Selection_Row() const;
    Colour_Flags* Decor_Selection_Flags();
    const Catalogue_Row* Decor_Selection_Row() const;

    // --- Closet (ZubPlayarea_ClosetPanel.cpp, ZubPlayarea_Closet.cpp) -----------------------------
    void Closet_Thumb_Action(engine::Ref* sender);
    void Closet_Show_Item(int category);
    void Closet_Subitem_Action(engine::Ref* sender);
    void Closet_Show_Item_Color(int category, int item);
    void Closet_Subitem_Color_Action(engine::Ref* sender);
    void Show_Closet_Price_Unlock();
    void Show_and_Scale_Unlock_Panel();
    void Show_Buy_Now_Panel();
    void Hide_Unlock_Panel();
    // Hides the unlock tag, the buy tag, both captions and both numbers.
    void Hide_Unlock_And_Buy_Tags();
    // The tags for a choice: locked (unlock tag pulsing, buy tag dimmed), owned (no tags) or for
    // sale (buy tag). The buy tag pops once when shown (only without the unlock tag unless
    // `popUnderUnlock`). True when the choice is owned.
    bool Show_Lock_And_Price(bool locked, bool owned, int unlockCost, int price, bool popUnderUnlock);
    // Pays `cost` from the balance and stores it; short of coins, opens the not-enough-coins popup
    // and changes nothing (false).
    bool Pay_Coins(int cost);
    void Save_Wear_Data_Closet();
    void Reset_Action_Closet(engine::Ref* sender);
    void Reset_Zub_Wear_Closet();
    // Takes off an unbought try-on of `category` (back and close).
    void Undo_Closet_Try_On(int category);
    // Puts item `item` (from 1) of `category` in `colour` on the pet, with the changes it brings.
    void Dress_Zub(int category, int item, int colour);
    // Body colour on face, ears and eyelids; eye colour on the eye shines.
    void Tint_Zub_Body(engine::Color3B colour);
    void Tint_Zub_Eyes(engine::Color3B colour);
    std::string Get_Closet_Text(int entry) const;

    // --- Room decoration (ZubPlayarea_DecorPanel.cpp, ZubPlayarea_Decor.cpp) ----------------------
    void Create_Room_Decorations();
    void Customization_Thumb_Action(engine::Ref* sender);
    void Customization_Thumb_Action_Sub(engine::Ref* sender);
    void Customization_Thumb_Action_Sub_Color(engine::Ref* sender);
    void Save_Customization_Data();
    void Clear_Customization_Save_Data(int category);
    void Reset_Action_Customization(engine::Ref* sender);
    void Apply_Customization_Reset();
    // Takes back an unbought preview of the current category in the room shown.
    void Undo_Customization_Preview();
    // Shows item `item` (from 1) of `category` in `colour` in room `view`.
    void Show_Decoration(int view, int category, int item, int colour);
    // Puts one part of room `view` back to its default look (category 1..5), or all of it (0).
    void Reset_Room_Look(int view, int category);
    // The slot (ZubStoreKeys order) a choice of `category` and `item` is saved in; -1 for none.
    static int Decor_Slot_Of(int category, int item);
    void Write_Saved_Decor(int view, int slot, const Saved_Decor_Record& record);
    engine::Sprite* Get_Floor_Sprite() const;
    engine::Sprite* Get_Floor_Sprite(int view) const;
    std::vector<engine::Sprite*> Get_Wall_Sprite() const;
    std::vector<engine::Sprite*> Get_Wall_Sprite(int view) const;
    std::string Get_Customization_Text(int entry) const;
    void Set_Decor_Title(const std::string& text);

    // The food type's name 1..5 (ZubPlayarea_Texts.cpp).
    std::string Get_Food_Item_Text(int type) const;

    // --- Food menu, catalogue, cart and feeding (ZubPlayarea_FoodMenu.cpp, _FoodCart.cpp,
    //     _Feeding.cpp) --------------------------------------------------------------------------------
    // The nodes of one food page (type 1 meals, 2 drinks, 3 fruits, 4 veggies, 5 sweets), bound to
    // that page's own fields so one piece of code serves all five.
    struct Food_Page {
        int Type;
        engine::Layer*& Panel;
        engine::Menu*& Close_Menu;
        engine::MenuItem*& Close_Button;
        engine::Menu*& Back_Menu;
        engine::MenuItem*& Back_Button;
        std::span<engine::Layer*> Item_Layers;
        std::span<engine::Sprite*> Item_Sprites, Count_Sprites, Star_Sprites;
        std::span<engine::LabelTTF*> Name_TTF;
        std::span<engine::LabelBMFont*> Name_BMF;
        std::span<engine::LabelTTF*> Count_Labels;
        std::span<engine::LabelTTF*> Level_TTF;
        std::span<engine::LabelBMFont*> Level_BMF;
        std::span<engine::LabelTTF*> Food_Gain_TTF;
        std::span<engine::LabelBMFont*> Food_Gain_BMF;
        std::span<engine::LabelTTF*> Love_Gain_TTF;
        std::span<engine::LabelBMFont*> Love_Gain_BMF;
        std::span<engine::Menu*> Buy_Menus;
        std::span<engine::MenuItem*> Buy_Buttons;
        std::span<engine::LabelTTF*> Price_TTF;
        std::span<engine::LabelBMFont*> Price_BMF;
        std::span<engine::LabelTTF*> Unlock_TTF;
        std::span<engine::LabelBMFont*> Unlock_BMF;
    };
    Food_Page Food_Page_Of(int type);
    void Create_Food_Page(int type);
    static int Get_Food_Type(int index);
    static int Get_Food_Index(int index);
    // The translated name of item n - 1 of a type.
    std::string Get_Food_Text(int type, int n) const;
    // Kinds of food in the cart (not units).
    int Get_Food_Cart_Item_Count() const;
    void Buy_Meal_Action(engine::Ref* sender);
    void Buy_Drinks_Action(engine::Ref* sender);
    void Buy_Fruits_Action(engine::Ref* sender);
    void Buy_Veggies_Action(engine::Ref* sender);
    void Buy_Sweets_Action(engine::Ref* sender);
    // Buys one unit of the food behind a page's buy button, or unlocks it when it is locked.
    void Buy_Food(int type, engine::Ref* sender);
    // The plate shows food g and its cart count; the caption alone is "NAME (count)".
    void Show_Food_On_Plate(int food);
    std::string Food_Plate_Text(int food) const;
    // A page item's unlocked look: buy button, no lock star, level or caption, its price upright.
    void Show_Food_Unlocked(int type, int item);
    // The number a page label of the current variant shows (level, gains, price).
    static int Food_Label_Number(const engine::LabelTTF* ttf, const engine::LabelBMFont* bmf);
    void Do_Food_Progress();
    // Where a dragged food opens the mouth: the body's corner, the size of the face's box.
    engine::Rect Mouth_Area() const;
    // Catch-up after a level-up: every food below the level is unlocked, on its page too.
    void Check_Unlock_2(float dt = 0);

    // --- Stars, levels and the three popups (ZubPlayarea_Levels.cpp, ZubPlayarea_Popups.cpp) ----------
    void Update_Zub_Level();
    void Increse_Vum_Level(int add_level);
    // Unlocks every catalogue item of `level` and shows the thumbs of the new pictures.
    void Unlock_Items_Of_Level(int level);
    void Level_Up_OK_Action(engine::Ref* sender);
    void Open_NEC_Popup();
    // The gift popup's buttons (ZubPlayarea_GiftButtons.cpp).
    void Use_Gift_Action(engine::Ref* sender);
    void Use_Gift_Later_Action(engine::Ref* sender);
    void Facebook_Share_Gift_Action(engine::Ref* sender);

    // ==============================================================================================
    // Loading, saving, meters, frame update, expressions and idle animations
    // ==============================================================================================

    // The four status-bar meters. The float copies (Star_Value, Love_Value, Energy_Value,
    // Food_Value) are the pet's own values; setting or animating a meter updates its copy at once
    // (to the end value) and the bar shows it. Meter_Percentage is what the bar shows.
    enum class Meter { Star, Love, Energy, Food };
    float Meter_Percentage(Meter meter) const;
    void Set_Meter_Percentage(Meter meter, float percentage);
    // Moves a meter from one percentage to another over `duration` seconds; at once without a bar.
    void Animate_Meter(Meter meter, float from, float to, float duration);
    // The bar's node, null until the bars are built.
    engine::Node* Meter_Node(Meter meter) const;
    bool Is_Meter_Animating(Meter meter) const;

    // Loading (ZubPlayarea_Load.cpp)
    // The 10 s save.
    void Update_Zub_User_Data_Timer(float dt);
    void Open_First_Run_Tutorial();
    void Start_Mess_Animations();
    void Give_Daily_Gift();
    void Apply_Worn_Record(int index, const Wear_Record& record);
    void Apply_Saved_Decor(int view, int slot, const Saved_Decor_Record& record);

    // Saving, meters and coins (ZubPlayarea_Save.cpp)
    // Writes the moment the home loaded as the last-played time, the four meters cut to ints, and dirt.
    void Write_Zub_State(float star, float love, float energy, float food);
    void Update_Zub_Love();
    void Update_Zub_Food();
    void Update_Zub_Energy();
    void Do_Coin_Animation();
    // The rising coin of a reward at `at`, without the meter steps or the sound.
    void Show_Coin_Reward(engine::Vec2 at);
    void Reset_Coins_For_Tap(float dt = 0);
    void Update_Zub_Dust(float dt = 0);

    // Frame update rows (ZubPlayarea_Update.cpp)
    void Follow_Ball_With_Eyes(engine::Node* ball);
    void Show_Low_Meter_Faces();
    void Save_Second_Zub_Birth_Date();

    // Expressions (ZubPlayarea_Expressions.cpp)
    void Random_Expression();
    // A one-shot reset of the pet; a request while one is pending keeps the pending delay.
    void Request_Expression_Reset(float delay);
    void Zub_Jump_Main();
    void Zub_Jump_Expression_1();
    void Zub_Jump_Expression_2();
    void Zub_Jump_Expression_3();
    void Zub_Jump_Expression_4();
    void Zub_Jump_Expression_5();
    void Zub_Sliding_Expression();
    void Happy_Expression();
    void Eye_Close_Lip_Out();
    void Lip_Out_Expression();
    void Eating_Expression();
    void Mouth_Open_Expression();
    void Mouth_Close_Expression();
    void Tap_And_Hold_Expression();
    void ThermoMeterExpression();
    void Hungry_Expression();
    void StartRotateExpression();
    void StopRotateExpression();

    // Idle animations (ZubPlayarea_Idle.cpp)
    void Run_Breath_Expression();
    void Reset_All_Expression(float dt = 0);
    void Reset_Zub_AnchorPoint();
};

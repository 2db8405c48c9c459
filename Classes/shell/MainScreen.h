#pragma once
// The title scene layer: title picture in the player's language, the jumping pet, the play and
// language buttons, five particle effects; leads to the pet home or the language popup.
#include <engine/Geometry.h>
#include <engine/Layer.h>

namespace engine {
class FiniteTimeAction;
class Node;
class ParticleSystem;
class Scene;
class Sprite;
} // namespace engine

class MainScreen : public engine::Layer {
public:
    static constexpr int kLanguagePopupTag = 20891;
    static constexpr int kLanguagePopupZ = 10000;
    // How far a finger may wander on the play button and still count as a tap.
    static constexpr float kPlayTapDrift = 15;

    static MainScreen* create();
    // A new scene holding one new title layer.
    static engine::Scene* scene();
    bool init() override;
    ~MainScreen() override = default;

    void onTouchesBegan(const engine::TouchSet& touches) override;
    void onTouchesMoved(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;
    void onBackKey() override;

    // The idle animation, every 6 s.
    void Title_Animate(float dt);
    // The language popup closed itself.
    void Language_Popup_Closed() { Is_Language_Popup_Open = false; }
    bool isLanguagePopupOpen() const { return Is_Language_Popup_Open; }

    engine::Sprite* titleSprite() const { return Title_Sprite; }
    engine::Sprite* characterSprite() const { return Character_Sprite; }
    engine::Sprite* playButtonSprite() const { return Play_Button_Sprite; }
    engine::Sprite* languageButtonSprite() const { return Language_Button_Sprite; }

private:
    void Create_Sprites();
    void Run_Intro();
    void Create_Particles();
    void Run_Title_Flip();
    engine::FiniteTimeAction* Character_Reaction();
    void Open_Language_Popup();
    engine::Vec2 layerPoint(const engine::TouchSet& touches) const;

    engine::Vec2 Touch_Location;
    engine::Vec2 Touch_Start_Location;
    bool Is_Language_Popup_Open = false;
    engine::Sprite* Title_Background_Sprite = nullptr;
    engine::Sprite* Character_Sprite = nullptr;
    engine::Sprite* Title_Sprite = nullptr;
    engine::Sprite* Play_Button_Sprite = nullptr;
    engine::Sprite* Language_Button_Sprite = nullptr;
    engine::Vec2 Character_Home_Point;
    engine::Vec2 Title_Home_Point;
    engine::Vec2 Play_Button_Home_Point;
    engine::ParticleSystem* Heart_Particle = nullptr;
    engine::ParticleSystem* Star_Particle_R = nullptr;
    engine::ParticleSystem* Star_Particle_B = nullptr;
    engine::ParticleSystem* Star_Particle_Y = nullptr;
    engine::ParticleSystem* Star_Particle_Outline = nullptr;
};

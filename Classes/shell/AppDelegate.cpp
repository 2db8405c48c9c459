#include "shell/AppDelegate.h"

#include "shell/LanguageID.h"
#include "shell/MainScreen.h"
#include "shell/PetStateKeeper.h"

#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Scene.h>
#include <engine/Store.h>

bool AppDelegate::launchFinished() {
    auto& director = engine::Director::get();
    director.setApplication(this);
    director.setProjection(engine::Projection::TwoD);
    director.setDesignResolution({768, 1024}, engine::ResolutionPolicy::ExactFit);
    director.runWithScene(MainScreen::scene());
    director.audio().setMusicVolume(0.3f);
    director.audio().playMusic("BGM.ogg", true);
    director.store().setBool("ISGAMEPAUSED", false);
    director.store().flush();
    return true;
}

void AppDelegate::enteredBackground() {
    saveHomeIfLoaded();
    auto& director = engine::Director::get();
    director.stopAnimation();
    director.audio().pauseMusic();
    director.audio().pauseAllEffects();
}

void AppDelegate::willEnterForeground() {
    auto& director = engine::Director::get();
    director.startAnimation();
    director.audio().resumeMusic();
    director.audio().resumeAllEffects();
}

int AppDelegate::deviceLanguage() { return language::queryDeviceLanguage(); }

// Only the pet home carries the tag, on its scene and on its layer; before the home has read the
// stored pet it holds placeholder meters, and saving those would overwrite the real ones.
void AppDelegate::saveHomeIfLoaded() {
    auto* scene = engine::Director::get().runningScene();
    if (!scene || scene->tag() != kHomeTag) return;
    auto* home = dynamic_cast<PetStateKeeper*>(scene->childByTag(kHomeTag));
    if (home && home->hasLoadedPetState()) home->Update_Zub_User_Data();
}

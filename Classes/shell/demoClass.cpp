/*
 * Sends the game's requests to the host activity by method name over the director's bridge, and ad
 * requests as URLs through the application. The main-screen flag is kept in the director's store,
 * so these static calls need no instance.
 */
#include "shell/demoClass.h"

#include <engine/Application.h>
#include <engine/Director.h>
#include <engine/HostBridge.h>
#include <engine/Scene.h>
#include <engine/Settings.h>
#include <engine/Store.h>

demoClass* demoClass::create() { return engine::createAutoreleased<demoClass>(); }

engine::Scene* demoClass::scene() {
    auto* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

void demoClass::callHost(const std::string& method) {
    engine::Director::get().host().callStatic(kHostClass, method, kActivitySignature);
}

void demoClass::QUVPromotion_ShowMoreButton() { callHost("showMore"); }

void demoClass::QUVPromotion_HideMoreButton() { callHost("hideMore"); }

void demoClass::setMainScreen(bool isMainScreen) {
    auto& store = engine::Director::get().store();
    // Stored and flushed before the host is called, so the saved flag is already current when the
    // host method runs.
    store.setBool("isMainScreen", isMainScreen);
    store.flush();
    callHost(isMainScreen ? "mainScreenTrue" : "mainScreenFalse");
}

bool demoClass::isMainScreenTrue() { return engine::Director::get().store().getBool("isMainScreen"); }

void demoClass::getInstance() { callHost("getInstance"); }

void demoClass::setPopupLanguage(int language) {
    // The host method takes a Java string, so language 3 goes out as "3".
    engine::Director::get().host().callStatic(kHostClass, "call_multilang", kStringSignature, std::to_string(language));
}

void demoClass::requestAd(const std::string& unitSetting) {
    auto& director = engine::Director::get();
    // Without an application object the request is dropped silently. The setting's value follows
    // "admob" directly, with no separator added here.
    if (auto* app = director.application()) app->openURL("admob" + director.settings().get(unitSetting));
}

void demoClass::requestInterstitial() { requestAd(kInterstitialUnitSetting); }

void demoClass::ShowIadFullScreenAd() { requestAd(kFullScreenUnitSetting); }

void demoClass::ShowBanner() {
    engine::Director::get().host().callOnInstance(kHostClass, "getAd", kActivitySignature, "adshow", "()V");
}

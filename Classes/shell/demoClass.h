#pragma once
// Every call the game makes to the host activity: static methods of the host class by name and
// signature, and interstitial requests through the open-URL call. Only the static operations are used.
#include <engine/Layer.h>
#include <string>

namespace engine {
class Scene;
}

class demoClass : public engine::Layer {
public:
    static constexpr const char* kHostClass = "com/plorvane/MyVum/MyVum";
    // Signature of every argument-less host method (it returns the activity, which is ignored).
    static constexpr const char* kActivitySignature = "()Lcom/plorvane/MyVum/MyVum;";
    static constexpr const char* kStringSignature = "(Ljava/lang/String;)V";
    // Settings naming the two ad units: the game's requests, and the unused full-screen one.
    static constexpr const char* kInterstitialUnitSetting = "ad_unit_interstitial";
    static constexpr const char* kFullScreenUnitSetting = "ad_unit_fullscreen";

    static demoClass* create();
    static engine::Scene* scene();
    void onBackKey() override {}

    static void QUVPromotion_ShowMoreButton();
    static void QUVPromotion_HideMoreButton();
    // Stores the flag as "isMainScreen" (flushed), then tells the host.
    static void setMainScreen(bool isMainScreen);
    static bool isMainScreenTrue();
    // The title's back key: the host decides what it does.
    static void getInstance();
    // Hands the host a language index, written in decimal.
    static void setPopupLanguage(int language);
    // Asks the host for an interstitial advertisement of the game's ad unit; returns at once.
    static void requestInterstitial();
    static void ShowIadFullScreenAd();
    static void ShowBanner();

    // Nothing to do on this platform.
    static void QUVPromotion_ShowHomeScreenPopup() {}
    static void setMultiTouchOn(bool) {}
    static void Open_Share_Sheet() {}
    static void My_LanguageCodeIs(int) {}

private:
    static void callHost(const std::string& method);
    static void requestAd(const std::string& unitSetting);
};

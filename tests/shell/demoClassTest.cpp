/*
 * Checks which host calls, stored values and opened URLs the static demoClass functions produce. A
 * recording bridge takes the place of the platform host and notes each call's class path, method,
 * signature and argument, while the fake application collects opened URLs. Each test calls the
 * functions and then reads the records in order.
 */
#include "shell/demoClass.h"

#include <engine/Application.h>
#include <engine/Director.h>
#include <engine/RecordingHostBridge.h>
#include <engine/Settings.h>
#include <engine/Store.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

class Host : public engine::Application {
public:
    bool launchFinished() override { return true; }
    void enteredBackground() override {}
    void willEnterForeground() override {}
};

class demoClassTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        auto& director = engine::Director::get();
        auto host = std::make_unique<engine::RecordingHostBridge>();
        // The director owns the bridge after the move, so host_ and the list returned by calls()
        // must not be used after the reset in TearDown.
        host_ = host.get();
        director.setHost(std::move(host));
        director.setApplication(&app_);
    }
    void TearDown() override { engine::Director::reset(); }
    const std::vector<engine::HostCall>& calls() const { return host_->calls(); }
    engine::RecordingHostBridge* host_ = nullptr;
    Host app_;
};

TEST_F(demoClassTest, ArgumentlessCallsUseTheHostClassAndActivitySignature) {
    demoClass::QUVPromotion_ShowMoreButton();
    demoClass::QUVPromotion_HideMoreButton();
    demoClass::getInstance();
    ASSERT_THAT(host_->methods(), ElementsAre("showMore", "hideMore", "getInstance"));
    for (const auto& call : calls()) {
        EXPECT_EQ(call.classPath, "com/plorvane/MyVum/MyVum");
        // In JNI notation this is a method with no parameters that returns an object of the class
        // named above. The leading L and the closing semicolon belong to the signature, not to the
        // class path.
        EXPECT_EQ(call.signature, "()Lcom/plorvane/MyVum/MyVum;");
        EXPECT_FALSE(call.argument.has_value());
    }
}

TEST_F(demoClassTest, MainScreenFlagIsStoredThenReported) {
    auto& store = engine::Director::get().store();
    demoClass::setMainScreen(false);
    EXPECT_FALSE(demoClass::isMainScreenTrue());
    demoClass::setMainScreen(true);
    EXPECT_TRUE(store.getBool("isMainScreen"));
    EXPECT_TRUE(demoClass::isMainScreenTrue());
    EXPECT_THAT(host_->methods(), ElementsAre("mainScreenFalse", "mainScreenTrue"));
    // The cast has no runtime check and relies on the director's store being a MemoryStore. Two
    // flag changes must give at least two flushes, so neither value waits in memory for a later
    // write.
    EXPECT_GE(static_cast<engine::MemoryStore&>(store).flushCount(), 2u);
}

TEST_F(demoClassTest, LanguageGoesAsDecimalStringArgument) {
    demoClass::setPopupLanguage(11);
    demoClass::setPopupLanguage(0);
    // Asserted before indexing, since calls()[1] needs two entries to exist.
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_EQ(calls()[0].method, "call_multilang");
    EXPECT_EQ(calls()[0].signature, "(Ljava/lang/String;)V");
    EXPECT_EQ(calls()[0].argument, "11");
    // Zero is sent as the text "0", not left out as an absent argument.
    EXPECT_EQ(calls()[1].argument, "0");
}

TEST_F(demoClassTest, InterstitialOpensAdmobDirectlyFollowedByTheUnit) {
    engine::Director::get().settings().set(demoClass::kInterstitialUnitSetting, "ca-app-pub-1/2");
    engine::Director::get().settings().set(demoClass::kFullScreenUnitSetting, "ca-app-pub-3/4");
    demoClass::requestInterstitial();
    demoClass::ShowIadFullScreenAd();
    EXPECT_THAT(app_.openedURLs(), ElementsAre("admobca-app-pub-1/2", "admobca-app-pub-3/4"));
    EXPECT_TRUE(calls().empty());
}

TEST_F(demoClassTest, BannerAsksTheAdObjectToShow) {
    demoClass::ShowBanner();
    ASSERT_EQ(calls().size(), 1u);
    // This call has two stages: a getter fetches the object, then a method that takes nothing and
    // returns nothing is invoked on it.
    EXPECT_EQ(calls()[0].getter, "getAd");
    EXPECT_EQ(calls()[0].getterSignature, "()Lcom/plorvane/MyVum/MyVum;");
    EXPECT_EQ(calls()[0].method, "adshow");
    EXPECT_EQ(calls()[0].signature, "()V");
}

TEST_F(demoClassTest, PlatformlessOperationsCallNothing) {
    demoClass::QUVPromotion_ShowHomeScreenPopup();
    demoClass::setMultiTouchOn(true);
    demoClass::Open_Share_Sheet();
    demoClass::My_LanguageCodeIs(3);
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(app_.openedURLs().empty());
}

} // namespace

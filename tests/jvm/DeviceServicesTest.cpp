// What the device entry takes from the host's engine side over JNI: the folders and the language,
// the services it builds on them, open-URL calls and audio handed back to Java.
#include "DeviceServices.h"
#include "JniAudio.h"
#include "JvmSupport.h"

#include <engine/Application.h>
#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Settings.h>
#include <engine/Store.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

// The JVM normally calls this when it loads the library. Here the code is linked into the test, so
// the fixture calls it by hand to hand over the VM.
extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);

namespace {

const std::string kHelper = "com/plorvane/engine/EngineHelper";
const std::string kSound = "com/plorvane/engine/EngineSound";

// A minimal application, enough to be connected to the host and asked for its language and URLs
// without a game starting.
class NoGame : public engine::Application {
public:
    bool launchFinished() override { return true; }
    void enteredBackground() override {}
    void willEnterForeground() override {}
};

// Gives each test its own empty files and assets folders, tells the host about them through Java
// properties, and starts from a reset director with no recorded host calls.
class DeviceServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(jvmtest::startVm(), nullptr);
        JNI_OnLoad(jvmtest::startVm(), nullptr);
        // The process id keeps test processes running at the same time out of each other's
        // folders. The removal that follows clears what an earlier process with the same id may
        // have left.
        root_ = std::filesystem::temp_directory_path() / ("device-services-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "files");
        std::filesystem::create_directories(root_ / "assets");
        jvmtest::setProperty("myvum.files", (root_ / "files").c_str());
        jvmtest::setProperty("myvum.assets", (root_ / "assets").c_str());
        jvmtest::setProperty("myvum.language", "fr");
        engine::Director::reset();
        // Taking the calls also empties the record, so calls from an earlier test don't show up in
        // this one's expectations.
        jvmtest::takeCalls(kHelper);
        jvmtest::takeCalls(kSound);
    }
    void TearDown() override {
        // The director is reset first, so its services let go of the store before the folder
        // beneath it is deleted.
        engine::Director::reset();
        std::filesystem::remove_all(root_);
    }
    std::filesystem::path root_;
};

TEST_F(DeviceServicesTest, TheHostNamesTheFoldersAndTheLanguage) {
    jni::HostPaths paths = jni::askHost();
    // The files folder gains a trailing slash so that a file name can be appended directly; the
    // asset folder is passed on as the host gave it.
    EXPECT_EQ(paths.filesDir, (root_ / "files").string() + "/");
    EXPECT_EQ(paths.assetDir, (root_ / "assets").string());
    EXPECT_EQ(paths.language, "fr");

    // A host that answers nothing (null strings) leaves the safe values.
    jvmtest::setProperty("myvum.files", nullptr);
    jvmtest::setProperty("myvum.assets", nullptr);
    jvmtest::setProperty("myvum.language", nullptr);
    paths = jni::askHost();
    EXPECT_EQ(paths.filesDir, "./");
    EXPECT_EQ(paths.assetDir, "");
    EXPECT_EQ(paths.language, "en");
    EXPECT_FALSE(jni::env()->ExceptionCheck());
}

TEST_F(DeviceServicesTest, StoreSettingsAndWrittenFilesLiveInTheFilesFolder) {
    // The settings file has to exist before the services are installed, since its value is
    // expected right afterwards.
    std::ofstream(root_ / "files" / "settings.conf") << "ad_unit_interstitial=unit-7\n";
    std::ofstream(root_ / "assets" / "Title.png") << "png";
    jni::installDeviceServices(jni::askHost());
    auto& director = engine::Director::get();
    EXPECT_EQ(director.settings().get("ad_unit_interstitial"), "unit-7");
    EXPECT_EQ(director.files().writablePath(), (root_ / "files").string() + "/");
    EXPECT_EQ(director.files().fullPath("Title.png"), (root_ / "assets" / "Title.png").string());
    director.store().setInt("Coins", 42);
    director.store().flush();
    // The flush above writes the value out and the reset drops the services, so the 42 read after
    // the second install has to come from the file.
    engine::Director::reset();   // the process ends

    jni::installDeviceServices(jni::askHost());
    EXPECT_TRUE(std::filesystem::exists(root_ / "files" / "store.sqlite"));
    EXPECT_EQ(engine::Director::get().store().getInt("Coins"), 42) << "the store is the file, not memory";
}

TEST_F(DeviceServicesTest, OpenURLAndAdRequestsGoToTheEngineHelper) {
    NoGame app;
    jni::connectApplication(app, jni::askHost());
    EXPECT_EQ(app.languageCode(), "fr");
    // An ad request travels as an ordinary open-URL call with its own prefix, and reaches the
    // helper unchanged and in order.
    app.openURL("admobca-app-pub-0000/1111");
    app.openURL("https://example.org/more");
    EXPECT_EQ(jvmtest::takeCalls(kHelper), "openURL(admobca-app-pub-0000/1111)|openURL(https://example.org/more)");
}

TEST_F(DeviceServicesTest, AudioIsPlayedByTheHostsSoundSide) {
    // The contents don't matter because the recording host decodes nothing, but the files must
    // exist: a name that isn't found gives id 0 and no host call.
    std::ofstream(root_ / "assets" / "BGM.ogg") << "ogg";
    std::ofstream(root_ / "assets" / "tap.ogg") << "ogg";
    jni::installDeviceServices(jni::askHost());
    engine::Audio& audio = engine::Director::get().audio();
    audio.setMusicVolume(0.3f);
    audio.playMusic("BGM.ogg", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    unsigned first = audio.playEffect("tap.ogg");
    unsigned second = audio.playEffect("tap.ogg", true);
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(audio.playEffect("missing.ogg"), 0u) << "a sound no asset folder has is skipped";
    audio.stopEffect(second);
    audio.pauseMusic();
    audio.pauseAllEffects();
    // Volumes are limited to 1.0 before they are passed on, so both the getter and the host see
    // 1.0 for a request of 2.0.
    audio.setEffectsVolume(2.0f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.3f);
    // The ids returned to the caller are the ones sent to the host: the second effect is stopped
    // as number 2. The missing sound and the volume and playing queries leave no entry.
    EXPECT_EQ(jvmtest::takeCalls(kSound),
              "setMusicVolume(0.3)|playMusic(BGM.ogg,true)|playEffect(tap.ogg,false)|playEffect(tap.ogg,true)|stopEffect(2)|"
              "pauseMusic()|pauseAllEffects()|setEffectsVolume(1.0)");
}

} // namespace

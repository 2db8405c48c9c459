// Tours the screens the game has, headless on the placeholder pack alone, drawing each (so fonts
// and pictures drawn lazily are asked for too), and fails when the game asked for an asset that
// no root had. Extend the tour as screens are added.
#include "TempDir.h"
#include "runner/PlaceholderPack.h"
#include "runner/ScriptRunner.h"

#include <engine/Director.h>
#include <engine/FileSystem.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Returns the script as text, one command per line, with dir spliced into the screenshot paths.
std::string tour(const std::string& dir) {
    std::string t = R"(
# the title in English, its language popup, then the title in every other language
lang en
launch
wait 3
expect-scene MainScreen
expect-texture Zub_my-vum.png
screenshot )" + dir + R"(/title.png
tap 387 147
wait 1
expect-texture PopUp_Bg.png
screenshot )" + dir + R"(/popup.png
tap 680 840
wait 1
)";
    // A picture's place in this list is the language number stored below, from 0 for simplified
    // Chinese to 9 for Hindi, so the order must not change.
    const char* titles[] = {"Chinese-Simplified.png", "french.png", "german.png", "Spanish.png", "Russian.png", "Korean.png", "Japanese.png", "dutch.png", "Arabic.png", "hindi.png"};
    for (int language = 0; language < 10; ++language) {
        // The settings are stored before the restart, so the fresh title screen comes up in that
        // language.
        t += "store-set IsLocalAppLanguage bool true\nstore-set MyLanguageCode int " + std::to_string(language) +
             "\nrestart\nwait 3\nexpect-texture " + titles[language] + "\nscreenshot " + dir + "/title-" +
             std::to_string(language) + ".png\n";
    }
    t += R"(
# the pet home through its start-up, then its five rooms, each drawn
store-set MyLanguageCode int 10
restart
wait 3
tap 387 297
wait 8
expect-scene ZubPlayarea
)";
    // Each round checks one room and then taps on to the next, so the names must be in the order
    // the game shows them. The fifth tap leads round to the laboratory, which the script checks
    // again after the loop.
    for (const char* room : {"LABORATORY", "GAME ROOM", "BEDROOM", "KITCHEN", "BATHROOM"}) {
        // The rooms overwrite one picture, since drawing them is what makes the game ask for their
        // assets.
        t += std::string("expect-text ") + room + "\nscreenshot " + dir + "/room.png\ntap 718 512\nwait 0.5\n";
    }
    t += "expect-text LABORATORY\nback\nwait 2\nscreenshot " + dir + "/home-back.png\n";
    return t;
}

TEST(AssetTour, EveryAssetTheScreensAskForIsInThePack) {
    std::string pack = runner::placeholderPackDir();
    ASSERT_FALSE(pack.empty()) << "the placeholder pack was not generated";
    TempDir folder("asset-tour");
    const std::filesystem::path& dir = folder.path();

    runner::SessionConfig config;
    config.dataDir = dir.string();
    config.assetRoots = {pack};
    auto parsed = runner::parseScript(tour(dir.string()));
    ASSERT_FALSE(parsed.error);
    std::ostringstream out;
    std::set<std::string> missing;
    {
        runner::Session session(config);
        runner::ScriptRunner tour(session, out);
        auto summary = tour.run(parsed.script);
        EXPECT_EQ(summary.failed, 0) << out.str();
        // Read inside this block, while the session that ran the tour still exists.
        missing = engine::Director::get().files().missing();
    }
    std::filesystem::remove_all(dir);
    std::string names;
    for (const auto& name : missing) names += "\n  " + name;
    EXPECT_TRUE(missing.empty()) << "assets nobody has:" << names;
}

} // namespace

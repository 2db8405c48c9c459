// Tours the screens the game has, headless on the placeholder pack alone, and fails when the game
// asked for an asset that no root had. Extend the tour as screens are added.
#include "runner/PlaceholderPack.h"
#include "runner/ScriptRunner.h"

#include <engine/Director.h>
#include <engine/FileSystem.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace {

constexpr const char* kTour = R"(
# title screen, its language popup, then the pet home through its start-up
wait 3
expect-scene MainScreen
tap 600 840
wait 2
tap 387 147
wait 1
back
wait 1
tap 387 297
wait 8
expect-scene ZubPlayarea
back
wait 2
)";

TEST(AssetTour, EveryAssetTheScreensAskForIsInThePack) {
    std::string pack = runner::placeholderPackDir();
    ASSERT_FALSE(pack.empty()) << "the placeholder pack was not generated";
    auto dir = std::filesystem::temp_directory_path() / ("asset-tour-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);

    runner::SessionConfig config;
    config.dataDir = dir.string();
    config.assetRoots = {pack};
    auto parsed = runner::parseScript(kTour);
    ASSERT_FALSE(parsed.error);
    std::ostringstream out;
    std::set<std::string> missing;
    {
        runner::Session session(config);
        runner::ScriptRunner tour(session, out);
        auto summary = tour.run(parsed.script);
        EXPECT_EQ(summary.failed, 0) << out.str();
        missing = engine::Director::get().files().missing();
    }
    std::filesystem::remove_all(dir);
    std::string names;
    for (const auto& name : missing) names += "\n  " + name;
    EXPECT_TRUE(missing.empty()) << "assets nobody has:" << names;
}

} // namespace

// An asset folder that is not there is said once when the services are set up, not at each lookup.
#include "runner/Session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace {

TEST(SessionAssets, MissingAssetFolderIsLoggedOncePerLoad) {
    const auto dir = std::filesystem::temp_directory_path() / ("session-assets-" + std::to_string(::getpid()));
    runner::SessionConfig config;
    config.dataDir = dir.string();
    config.assetDir = (dir / "no such folder").string();
    auto said = [&](runner::Session& s) {
        const auto& lines = s.recordings().logLines;
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find("no such folder") != std::string::npos; });
    };
    {
        runner::Session session(config);   // the services are set up here
        EXPECT_EQ(said(session), 1);
        session.launch();                  // the recordings start afresh
        for (int i = 0; i < 300; ++i) session.frame(1.0f / 60);   // the title and its pictures, looked up
        EXPECT_EQ(said(session), 0);
    }
    config.assetDir = dir.string();   // a folder that is there says nothing
    runner::Session quiet(config);
    EXPECT_EQ(said(quiet), 0);
    std::filesystem::remove_all(dir);
}

} // namespace

/*
 * Checks which source wins when several of them give a value for the same setting, and what
 * reaches the log for lines that cannot be used. The fixture gives each test its own temporary
 * folder, a map to answer environment lookups and a list that collects log lines. A test first
 * writes its files and fills the map, then calls load with the folder and env(), and reads the
 * outcome through get. The masking test needs none of this and calls a static function directly.
 */
#include <engine/Log.h>
#include <engine/Settings.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;
using engine::Settings;

namespace {
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so it needs a writable string; afterwards pattern
        // holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "settingstest-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        engine::setLogSink([this](const std::string& line) { lines_.push_back(line); });
    }
    void TearDown() override {
        // The sink captured this, so it has to be detached before the fixture and its lines_ are
        // gone.
        engine::setLogSink({});
        fs::remove_all(dir_);
    }
    // The lookup reads env_ at the time of the call, and a name that is not in the map gives
    // nullopt, which stays distinct from a variable set to an empty string.
    Settings::Environment env() const {
        return [this](const std::string& v) -> std::optional<std::string> {
            auto it = env_.find(v);
            return it == env_.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
    }
    fs::path dir_;
    std::map<std::string, std::string> env_;
    std::vector<std::string> lines_;
};
} // namespace

TEST_F(SettingsTest, DefaultsWhenNothingIsConfigured) {
    Settings s;
    s.load(dir_.string(), env());
    EXPECT_EQ(s.get("analytics_collector"), "");
    EXPECT_EQ(s.get("analytics_tracking_id"), "UA-00000000-1");
    EXPECT_EQ(s.get("ad_unit_interstitial"), "");
    EXPECT_EQ(s.get("asset_dir"), "");
    EXPECT_EQ(s.get("no_such_setting"), "");
    // The folder is empty here, so a missing settings.conf and an unknown name both pass without a
    // log line.
    EXPECT_TRUE(lines_.empty());
}

TEST_F(SettingsTest, SetBeatsEnvironmentBeatsFileBeatsDefault) {
    std::ofstream(dir_ / "settings.conf") << "# build settings\n"
                                             "analytics_tracking_id = UA-1111-1\n"
                                             "ad_unit_interstitial=unit/home=with=equals\n"
                                             "asset_dir=/from/file\n"
                                             "data_dir=/data/file\n";
    // The variable is the setting's name in capitals after MYVUM_, so asset_dir is looked up as
    // MYVUM_ASSET_DIR.
    env_["MYVUM_ASSET_DIR"] = "/from/env";
    env_["MYVUM_DATA_DIR"] = "/data/env";
    Settings s;
    s.load(dir_.string(), env());
    s.set("data_dir", "/data/command-line");
    struct Case { const char* name; const char* value; };
    const Case cases[] = {
        {"analytics_tracking_id", "UA-1111-1"},                   // file over default
        {"ad_unit_interstitial", "unit/home=with=equals"},  // first '=' splits
        {"asset_dir", "/from/env"},                               // environment over file
        {"data_dir", "/data/command-line"},                       // set over everything
        {"analytics_collector", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(s.get(c.name), c.value) << c.name;
}

TEST_F(SettingsTest, FileNamedByTheEnvironmentAndBadLinesSkippedWithoutValues) {
    fs::path elsewhere = dir_ / "other.conf";
    std::ofstream(elsewhere) << "analytics_collector=https://collector.example\n"
                                "this line is broken secret-123\n"
                                "unknown_key=secret-456\n";
    // This file would win if the folder were searched regardless of MYVUM_SETTINGS.
    std::ofstream(dir_ / "settings.conf") << "analytics_collector=https://ignored.example\n";
    env_["MYVUM_SETTINGS"] = elsewhere.string();
    Settings s;
    s.load(dir_.string(), env());
    EXPECT_EQ(s.get("analytics_collector"), "https://collector.example");
    // One line for the text without '=' and one for the unknown key; the good first line adds
    // nothing.
    ASSERT_EQ(lines_.size(), 2u);
    for (const auto& line : lines_) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

TEST(SettingsMask, NeverShowsTheWholeValue) {
    for (std::string v : {"", "short", "UA-12345678-1", "ca-app-pub-1234567890123456/1234567890"}) {
        std::string m = Settings::masked(v);
        EXPECT_NE(m.find("(" + std::to_string(v.size()) + " chars)"), std::string::npos) << m;
        // Nothing past the first four characters ever shows.
        if (v.size() > 4) {
            // For "short" the rest is "t", so that letter may not appear anywhere in the masked
            // text, the "(5 chars)" part included.
            EXPECT_EQ(m.find(v.substr(4)), std::string::npos) << m;
        }
    }
}

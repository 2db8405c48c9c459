/*
 * Checks how a text key is turned into a string for the current language, using a property list
 * written to a temporary folder. The language comes from the fake device's code, or from the store
 * once the player has chosen one, and picks a column of the key's array. Tests write the table,
 * set the language, look up a key and compare the result with the column's text or the not-found
 * text.
 */
#include "TempDir.h"
#include "shell/LanguageID.h"
#include "shell/QuvMultiLanguageString.h"

#include <engine/Application.h>
#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Log.h>
#include <engine/Store.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace {

class Device : public engine::Application {
public:
    bool launchFinished() override { return true; }
    void enteredBackground() override {}
    void willEnterForeground() override {}
};

constexpr const char* kNotFound = "YOUR STRING IS NOT FOUND";

// A table with one full entry, one short array, one array holding a number, and one non-array.
const char* kTable = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>PLAY</key><array>
    <string>zh</string><string>fr</string><string>de</string><string>es</string><string>ru</string>
    <string>ko</string><string>ja</string><string>nl</string><string>ar</string><string>hi</string><string>en</string>
  </array>
  <key>SHORT</key><array><string>zh</string><string>fr</string></array>
  <key>MIXED</key><array>
    <string>zh</string><integer>5</integer><string>de</string><string>es</string><string>ru</string>
    <string>ko</string><string>ja</string><string>nl</string><string>ar</string><string>hi</string><string>en</string>
  </array>
  <key>PLAIN</key><string>not an array</string>
</dict></plist>)";

class QuvMultiLanguageStringTest : public ::testing::Test {
protected:
    // The director keeps only a pointer to device_, so TearDown resets it while the fixture's
    // members still exist.
    void SetUp() override {
        engine::Director::reset();
        dir_ = folder_.path();
        engine::Director::get().files().setAssetRoots({dir_.string()});
        engine::Director::get().setApplication(&device_);
    }
    void TearDown() override {
        engine::Director::reset();
    }
    void writeTable(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the cached file entries are dropped. Without the purge, a lookup made before the file
        // existed could still decide the next one.
        std::ofstream(dir_ / "MultiLanguage.plist") << text;
        engine::Director::get().files().purgeCachedEntries();
    }
    TempDir folder_{"shell-text"};
    std::filesystem::path dir_;
    Device device_;
};

TEST_F(QuvMultiLanguageStringTest, ReadsTheColumnOfTheCurrentLanguage) {
    writeTable(kTable);
    struct Case { const char* device; const char* expected; int language; };
    // The columns run from zh at 0 to en at 10. Device code "it" gives 11 and "ar" gives 10, and
    // both read the "en" text, so the Arabic column is not reached from the device code.
    const Case cases[] = {{"nl", "nl", 7}, {"it", "en", 11}, {"ar", "en", 10}, {"ja", "ja", 6}, {"zh", "zh", 0}};
    for (const auto& c : cases) {
        device_.setLanguageCode(c.device);
        EXPECT_EQ(QuvMultiLanguageString("PLAY"), c.expected) << c.device;
        EXPECT_EQ(LanguageID, c.language) << c.device;
    }
}

TEST_F(QuvMultiLanguageStringTest, PlayersChoiceWinsOverTheDevice) {
    writeTable(kTable);
    device_.setLanguageCode("fr");
    auto& store = engine::Director::get().store();
    store.setBool("IsLocalAppLanguage", true);
    // Column 8 holds "ar", which the device code alone does not select.
    store.setInt("MyLanguageCode", 8);
    EXPECT_EQ(QuvMultiLanguageString("PLAY"), "ar");
}

TEST_F(QuvMultiLanguageStringTest, EveryFailureGivesTheNotFoundText) {
    device_.setLanguageCode("fr");
    EXPECT_EQ(QuvMultiLanguageString("PLAY"), kNotFound);  // no table at all
    writeTable("this is not a property list");
    EXPECT_EQ(QuvMultiLanguageString("PLAY"), kNotFound);
    writeTable(kTable);
    EXPECT_EQ(QuvMultiLanguageString("ABSENT"), kNotFound);
    EXPECT_EQ(QuvMultiLanguageString("PLAIN"), kNotFound);
    // With French the column is 1, where MIXED holds an integer instead of a string.
    EXPECT_EQ(QuvMultiLanguageString("MIXED"), kNotFound);
    // A short array still serves the columns it has: French is column 1 of two, while German,
    // column 2, lies past its end.
    EXPECT_EQ(QuvMultiLanguageString("SHORT"), "fr");
    device_.setLanguageCode("de");
    EXPECT_EQ(QuvMultiLanguageString("SHORT"), kNotFound);
}

TEST_F(QuvMultiLanguageStringTest, StoredChoiceOutsideTheColumnsFindsNothing) {
    writeTable(kTable);
    auto& store = engine::Director::get().store();
    store.setBool("IsLocalAppLanguage", true);
    for (int bad : {-1, 12, 1000}) {
        store.setInt("MyLanguageCode", bad);
        EXPECT_EQ(QuvMultiLanguageString("PLAY"), kNotFound) << bad;
    }
    // 11 is the highest accepted choice. The array ends at index 10, yet 11 still finds the "en"
    // text, whereas 12 above finds nothing.
    store.setInt("MyLanguageCode", 11);
    EXPECT_EQ(QuvMultiLanguageString("PLAY"), "en");
}

TEST_F(QuvMultiLanguageStringTest, TableIsReadAfreshAtEveryCall) {
    device_.setLanguageCode("en");
    writeTable(kTable);
    EXPECT_EQ(QuvMultiLanguageString("PLAY"), "en");
    std::string changed = kTable;
    // 19 is the length of the text being replaced: 8 for the opening tag, 2 for "en" and 9 for the
    // closing tag. The first match lies in PLAY.
    changed.replace(changed.find("<string>en</string>"), 19, "<string>Play!</string>");
    writeTable(changed);
    EXPECT_EQ(QuvMultiLanguageString("PLAY"), "Play!");
}

// A missing, unreadable or partly damaged table is said once when it is loaded, not at each of
// the many lookups that follow; a table that changes is looked at again.
TEST_F(QuvMultiLanguageStringTest, TableProblemsAreLoggedOncePerLoad) {
    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& line) {
        // rfind with position 0 matches only at the start of the line, so this drops lines that
        // begin with that text.
        if (line.rfind("value of var_get_key", 0) != 0) lines.push_back(line);   // the language query's own line
    });
    device_.setLanguageCode("en");
    auto lookUpMany = [] {
        for (int i = 0; i < 20; ++i) QuvMultiLanguageString(i % 2 ? "PLAY" : "SHORT");
    };
    struct Step { const char* name; std::optional<std::string> table; const char* said; };
    // The order matters: the first step needs a folder with no table yet, and each later step
    // overwrites the table before it. The full table has three damaged entries, SHORT, MIXED and
    // PLAIN. The mended one is cut before SHORT, so half of its lookups ask for an absent key, and
    // that must log nothing.
    const Step steps[] = {
        {"missing", std::nullopt, "no \"MultiLanguage.plist\""},
        {"unreadable", std::string("<plist><dict><key>PLAY"), "cannot read"},
        {"three damaged entries", std::string(kTable), "3 entries"},
        {"mended", std::string(kTable).substr(0, std::string(kTable).find("<key>SHORT")) + "</dict></plist>", nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.table) writeTable(*step.table);
        lines.clear();
        lookUpMany();
        ASSERT_EQ(lines.size(), step.said ? 1u : 0u);
        if (step.said) {
            EXPECT_NE(lines[0].find(step.said), std::string::npos) << lines[0];
        }
    }
    // The sink refers to the local vector, so it is detached before the test returns.
    engine::setLogSink({});
}

} // namespace

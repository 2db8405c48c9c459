#include "shell/LanguageID.h"

#include <engine/Application.h>
#include <engine/Director.h>
#include <engine/Store.h>

#include <gtest/gtest.h>

namespace {

class DeviceApplication : public engine::Application {
public:
    bool launchFinished() override { return true; }
    void enteredBackground() override {}
    void willEnterForeground() override {}
};

struct StoredKeys {
    int setManually;       // "IsSeTLanguageManually"
    int tag;               // "LanguageTag"
    bool localLanguage;    // "IsLocalAppLanguage"
    int myLanguage;        // "MyLanguageCode"
};

struct LanguageCase {
    const char* device;
    StoredKeys keys;
    int expected;
};

constexpr StoredKeys kNothing{0, 0, false, 0};

class LanguageIDTest : public ::testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override {
        engine::Director::reset();
        engine::Director::get().setApplication(&app_);
    }
    void TearDown() override { engine::Director::reset(); }
    DeviceApplication app_;
};

TEST_P(LanguageIDTest, DeviceCodeAndStoredKeysGiveTheLanguage) {
    const auto& c = GetParam();
    app_.setLanguageCode(c.device);
    auto& store = engine::Director::get().store();
    store.setInt("IsSeTLanguageManually", c.keys.setManually);
    store.setInt("LanguageTag", c.keys.tag);
    store.setBool("IsLocalAppLanguage", c.keys.localLanguage);
    store.setInt("MyLanguageCode", c.keys.myLanguage);
    LanguageID = -1;
    language::recomputeLanguageID();
    EXPECT_EQ(LanguageID, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, LanguageIDTest, ::testing::Values(
    // Device language alone.
    LanguageCase{"zh", kNothing, 0}, LanguageCase{"fr", kNothing, 1}, LanguageCase{"de", kNothing, 2},
    LanguageCase{"es", kNothing, 3}, LanguageCase{"ru", kNothing, 4}, LanguageCase{"ko", kNothing, 5},
    LanguageCase{"ja", kNothing, 6}, LanguageCase{"nl", kNothing, 7}, LanguageCase{"hi", kNothing, 9},
    LanguageCase{"en", kNothing, 10},
    // Italian has no column of its own; Arabic, Hungarian and unknown codes read as English.
    LanguageCase{"it", kNothing, 11}, LanguageCase{"ar", kNothing, 10}, LanguageCase{"hu", kNothing, 10},
    LanguageCase{"pt", kNothing, 10},
    // The host's manual tag is a language index and wins over the device.
    LanguageCase{"en", {1, 5, false, 0}, 5}, LanguageCase{"fr", {1, 0, false, 0}, 0},
    LanguageCase{"de", {1, 8, false, 0}, 8}, LanguageCase{"ja", {1, 10, false, 0}, 10},
    LanguageCase{"ru", {1, 7, false, 0}, 7},
    // A tag out of range falls back to the device code, where Hungarian now counts (no column: 11).
    LanguageCase{"hu", {1, 11, false, 0}, 11}, LanguageCase{"nl", {1, -1, false, 0}, 7},
    // The tag counts only while the manual flag is exactly 1.
    LanguageCase{"nl", {2, 5, false, 0}, 7},
    // The player's choice wins over everything.
    LanguageCase{"nl", {1, 5, true, 8}, 8}, LanguageCase{"it", {0, 0, true, 0}, 0},
    LanguageCase{"zh", {0, 0, true, 10}, 10}));

TEST(LanguageQueryTest, RemembersTheHostKeysItRead) {
    engine::Director::reset();
    auto& store = engine::Director::get().store();
    store.setInt("IsSeTLanguageManually", 1);
    store.setInt("LanguageTag", 3);
    EXPECT_EQ(language::queryDeviceLanguage(), 5);
    EXPECT_EQ(isLanguage, 1);
    EXPECT_EQ(var_lang_set, 3);
    engine::Director::reset();
}

} // namespace

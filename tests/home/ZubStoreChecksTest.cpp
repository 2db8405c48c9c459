// Stored numbers are read against their domains: in range exactly as stored, outside it as the
// nearest bound (or the first pet), with one log line naming the key.
#include "GameRig.h"
#include "home/ZubStoreChecks.h"

#include <engine/Director.h>
#include <engine/Store.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

// Each row stores one int, reads it back through its reader and checks both the result and the
// log. Rows sit on the edges of the domains: 100 and 255 come back unchanged while 101 and 300
// drop to them, and INT_MAX - 1 is still a level while INT_MAX is not.
TEST(ZubStoreChecksTest, IntsReadWithinTheirDomainAndALineNamesAKeyOutsideIt) {
    struct Case {
        const char* key;
        // Readers that take a key and lambdas around those that take none share this column. The
        // lambdas ignore their argument, so such a row's key must be the one its reader looks up
        // itself.
        std::function<int(const std::string&)> read;
        int stored, read_as;
    };
    const Case cases[] = {
        {"ZUB_1_LOVE_PROGRESS", zubstore::readMeter, 37, 37},
        {"ZUB_1_LOVE_PROGRESS", zubstore::readMeter, 100, 100},
        {"ZUB_1_LOVE_PROGRESS", zubstore::readMeter, 101, 100},
        {"ZUB_1_ENERGY_PROGRESS", zubstore::readMeter, INT_MIN, 0},
        {"ZUB_1_DUST_OPACITY", zubstore::readDust, 255, 255},
        {"ZUB_1_DUST_OPACITY", zubstore::readDust, 300, 255},
        {"ZUB_1_FOOD_CART_0", zubstore::readCount, -1, 0},
        {"ZUB_1_FOOD_CART_0", zubstore::readCount, INT_MAX, INT_MAX},
        {"ZUB_1_LEVEL", zubstore::readLevel, -5, 0},
        {"ZUB_1_LEVEL", zubstore::readLevel, 61, 61},
        {"ZUB_1_LEVEL", zubstore::readLevel, 1000, 1000},
        {"ZUB_1_LEVEL", zubstore::readLevel, INT_MAX - 1, INT_MAX - 1},
        {"ZUB_1_LEVEL", zubstore::readLevel, INT_MAX, zubstore::kHighestLevel},
        {"Coins", [](const std::string&) { return zubstore::readCoins(); }, -2147483645, 0},
        {"Coins", [](const std::string&) { return zubstore::readCoins(); }, INT_MAX, INT_MAX},
        {"CURRENT_ZUB_NUMBER", [](const std::string&) { return zubstore::readZubNumber(); }, 2, 2},
        {"CURRENT_ZUB_NUMBER", [](const std::string&) { return zubstore::readZubNumber(); }, 3, 1},
        {"CURRENT_ZUB_NUMBER", [](const std::string&) { return zubstore::readZubNumber(); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        // The line counts below are absolute, so every row needs a rig of its own.
        GameRig rig;
        rig.director().store().setInt(c.key, c.stored);
        EXPECT_EQ(c.read(c.key), c.read_as);
        // A row needs no flag for logging: a value counts as outside exactly when it reads back
        // changed. For CURRENT_ZUB_NUMBER, 3 read as 1 expects a line and 2 read as 2 expects
        // none.
        const bool outside = c.stored != c.read_as;
        // This asserts because logLines()[0] is indexed below; a failure here ends the whole test,
        // later rows included.
        ASSERT_EQ(rig.logLines().size(), outside ? 1u : 0u);
        if (outside) {
            const std::string named = "store: \"" + std::string(c.key) + "\" holds " + std::to_string(c.stored) + ", out of ";
            const std::string readAs = "; read as " + std::to_string(c.read_as);
            EXPECT_NE(rig.logLines()[0].find(named), std::string::npos) << rig.logLines()[0];
            EXPECT_NE(rig.logLines()[0].find(readAs), std::string::npos) << rig.logLines()[0];
        }
    }
}

TEST(ZubStoreChecksTest, SizesReadWithinNoneToThreeStepsAndANonNumberReadsNone) {
    const float top = 3 * 0.2f;
    struct Case {
        float stored, read_as;
        bool logged;
    };
    const Case cases[] = {
        {0.4f, 0.4f, false}, {top, top, false}, {9999, top, true}, {-0.2f, 0, true},
        {std::numeric_limits<float>::quiet_NaN(), 0, true}, {std::numeric_limits<float>::infinity(), top, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        GameRig rig;
        rig.director().store().setFloat("GROTH_POTION_VALUE_ZUB_1", c.stored);
        // The comparison is exact, with no tolerance, so 0.4f must come through the store bit for
        // bit. The NaN row can be compared because its expected result is 0.
        EXPECT_EQ(zubstore::readSize("GROTH_POTION_VALUE_ZUB_1"), c.read_as);
        EXPECT_EQ(rig.logged("store: \"GROTH_POTION_VALUE_ZUB_1\" holds"), c.logged);
    }
}

TEST(ZubStoreChecksTest, AValueOutsideItsDomainReadsAsNothingSavedInOneLine) {
    GameRig rig;
    // The value is passed in, so nothing is stored first. 6 is the upper bound itself, which makes
    // the range inclusive.
    EXPECT_TRUE(zubstore::holdsWithin("ZUB_1_WEAR_ITEM_NO_FOR_THUMB_3", 6, 1, 6, "not worn"));
    EXPECT_TRUE(rig.logLines().empty());
    // The last argument is only the wording that ends the log line; the caller learns of the bad
    // value from the false result.
    EXPECT_FALSE(zubstore::holdsWithin("ZUB_1_WEAR_ITEM_NO_FOR_THUMB_3", 9999, 1, 6, "not worn"));
    ASSERT_EQ(rig.logLines().size(), 1u);
    EXPECT_NE(rig.logLines()[0].find("store: \"ZUB_1_WEAR_ITEM_NO_FOR_THUMB_3\" holds 9999, out of 1..6; read as not worn"),
              std::string::npos);
}

} // namespace

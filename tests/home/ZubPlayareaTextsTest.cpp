/*
 * Checks the home's texts against a generated table whose values name their own key and column, so
 * an expected string shows both which entry was looked up and which language column it came from.
 * The table is written and made the asset root before each test opens a home. The tests then read
 * the text getters, the room title built for a given device language, and the coin balance label.
 */
#include "TempDir.h"
#include "HomeFixture.h"
#include "shell/LanguageID.h"

#include <engine/FileSystem.h>
#include <engine/Label.h>

#include <filesystem>
#include <fstream>

namespace {

// A text table where every key of the home reads "<key>|<column>" in each of its eleven columns.
class ZubPlayareaTextsTest : public HomeFixture {
protected:
    void SetUp() override {
        dir_ = folder_.path();
        std::ofstream table(dir_ / "MultiLanguage.plist");
        table << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
        // The keys must match the looked-up text to the character: "IF IM HUNGRY, " ends in a
        // space and "IF IM DIRTY," does not. They go into the XML unescaped, so a new key
        // containing & or < would need escaping.
        for (const char* key : {"LABORATORY", "GAME ROOM", "BEDROOM", "KITCHEN", "BATHROOM", "IF IM DIRTY,",
                                "WASH ME!!", "TAKE GOOD CARE OF", "ME SO I CAN LEVEL UP", "AND UNLOCK NEW",
                                "ITEMS!!", "IF IM HUNGRY, ", "GIVE ME SOME", "FOOD!!", "VUM WILL SHRINK",
                                "ONE SIZE", "SETTING", "OK"}) {
            table << "<key>" << key << "</key><array>";
            for (int column = 0; column < 11; ++column) table << "<string>" << key << "|" << column << "</string>";
            table << "</array>\n";
        }
        table << "</dict></plist>\n";
        // Closing flushes the buffered text, so the table is complete on disk before a home reads
        // it.
        table.close();
        rig_.director().files().setAssetRoots({dir_.string()});
    }
    TempDir folder_{"home-texts"};
    std::filesystem::path dir_;
};

TEST_F(ZubPlayareaTextsTest, GettersLookEachLineUpAndJoinThem) {
    auto* home = openHome();
    struct Case {
        std::string text;
        const char* expected;
    };
    // View names run from 1 to 5, so 0 and 6 probe just outside both ends and get the fallback
    // text. "+100" carries no column mark because it is not looked up. The separators are compared
    // exactly: the last join of text 8 has no space before its line break.
    const Case cases[] = {
        {home->Get_View_Name(1), "LABORATORY|10"},
        {home->Get_View_Name(5), "BATHROOM|10"},
        {home->Get_View_Name(0), "YOUR TEXT NOT FOUND HERE"},
        {home->Get_View_Name(6), "YOUR TEXT NOT FOUND HERE"},
        {home->Get_Tutorial_Text(3), "IF IM DIRTY,|10 \n WASH ME!!|10 "},
        {home->Get_Tutorial_Text(4), "IF IM HUNGRY, |10 \n GIVE ME SOME|10 \n FOOD!!|10"},
        {home->Get_Tutorial_Text(8),
         "TAKE GOOD CARE OF|10 \n ME SO I CAN LEVEL UP|10 \n AND UNLOCK NEW|10\n ITEMS!!|10"},
        {home->Get_Tutorial_Text(9), "YOUR TEXT NOT FOUND HERE"},
        {home->Get_Menu_Bedroom_Text(4), "SETTING|10"},
        {home->Get_Menu_Bedroom_Text(1), "YOUR TEXT NOT FOUND HERE"},
        {home->Get_Potion_Extra_Text(2), "+100"},
        {home->Get_Potion_Extra_Text(4), "+100"},
        {home->Get_Potion_Extra_Text(7), "VUM WILL SHRINK|10 \n ONE SIZE|10"},
        {home->Get_Potion_Extra_Text(0), "YOUR TEXT NOT FOUND HERE"},
        {home->Get_Ok_Label_Text(), "OK|10"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

// English (and any language without a column) writes the bitmap-font title; the others the
// TrueType one. Only the one in use exists, and it shows the first room's name.
TEST_F(ZubPlayareaTextsTest, RoomTitleUsesTheLabelOfTheLanguage) {
    struct Case {
        const char* device;
        bool trueType;
        const char* title;
    };
    for (const Case c : {Case{"en", false, "LABORATORY|10"}, Case{"fr", true, "LABORATORY|1"},
                         Case{"hu", false, "LABORATORY|10"}}) {
        // Set before the home opens, since the title label is chosen while the home is built.
        // French reads column 1; Hungarian falls back to column 10, as English does.
        device_.setLanguageCode(c.device);
        auto* home = openHome();
        EXPECT_EQ(home->Check_Multi_Lang(), c.trueType) << c.device << " " << LanguageID;
        // Slot 0 holds the TrueType label and slot 1 the bitmap-font one.
        auto* shown = home->View_Title_Labels[c.trueType ? 0 : 1];
        auto* absent = home->View_Title_Labels[c.trueType ? 1 : 0];
        ASSERT_NE(shown, nullptr) << c.device;
        EXPECT_EQ(absent, nullptr) << c.device;
        EXPECT_EQ(shown->string(), c.title) << c.device;
        EXPECT_EQ(c.trueType, dynamic_cast<engine::LabelTTF*>(shown) != nullptr) << c.device;
    }
}

TEST_F(ZubPlayareaTextsTest, CoinBalanceStaysRightAlignedAgainstTheCoin) {
    // Without this flag the start counts as a first run, which shows 3000 coins instead of the
    // stored balance.
    store_->setBool("Is_First_Run_Done", true);
    store_->setInt("Coins", 98765);
    auto* home = openHome();
    EXPECT_EQ(home->Coin_Label->string(), "98765");
    // With the anchor on the right edge, x = 670 is where the last digit ends, and longer balances
    // grow to the left.
    EXPECT_EQ(home->Coin_Label->anchorPoint(), (engine::Vec2{1, 0.5f}));
    EXPECT_EQ(home->Coin_Label->position(), (engine::Vec2{670, 70}));
}

} // namespace

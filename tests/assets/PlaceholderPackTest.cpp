// The placeholder pack's generator run on a small manifest of its own: pictures carry no file
// name unless asked for, one-off particle files end, and captions get their translations.
#include "SourceDir.h"
#include "TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives an empty string instead of an error, so a search for expected
// text in it then finds nothing and the expectation fails.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Gives four bytes a pixel, rows from the top with no gaps between them. A picture that does not
// load gives an empty vector, so callers that compare pictures check the size first.
std::vector<std::uint8_t> pixels(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {};
    // RGBA32 fixes the order of the bytes in memory as R, G, B, A on any machine, which is why the
    // tests find alpha at offset 3 of each pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<std::uint8_t> out;
    for (int y = 0; y < rgba->h; ++y) {
        // A surface's pitch may be larger than its width times 4. Copying row by row leaves that
        // padding out, so (y * width + x) * 4 is a valid index into the result.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        out.insert(out.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return out;
}

class PlaceholderPackTest : public ::testing::Test {
protected:
    TempDir dir_{"placeholder-pack"};

    // Two pictures alike but for their names, the particle kinds, a translated and an English caption.
    std::filesystem::path manifest() {
        auto path = dir_.path() / "manifest.txt";
        // The stream is a temporary: it is closed, and the text written out, at the end of this
        // statement, before the generator's command can run.
        std::ofstream(path) << "picture | Left_A.png | 100x80 | button:left | #ff006e\n"
                               "picture | Left_B.png | 100x80 | button:left | #ff006e\n"
                               "picture | Strip.png | 60x100 | band:40-70 | #3a5a40\n"
                               "particle | Bite.plist | #e71d36 | burst 0.6\n"
                               "particle | Title.plist | #5fbf3f | continuous\n"
                               "caption | PLAY | P0 | JOUER | SPIELEN | JUGAR | P4 | P5 | P6 | SPELEN | P8 | P9 | PLAY\n"
                               "caption | OK\n";
        return path;
    }
    // Writes the manifest anew, then runs the generator through the shell and returns
    // std::system's status, 0 for success. The options stand unquoted so that an empty string adds
    // no argument; the paths are quoted so that spaces do not split them.
    int generate(const std::string& options, const std::filesystem::path& out) {
        const std::string command = std::string("'") + PLACEHOLDER_GEN + "' " + options + " '" + out.string() + "' '" + FREE_FONT +
                                    "' '" + manifest().string() + "' > '" + (dir_.path() / "log.txt").string() + "' 2>&1";
        return std::system(command.c_str());
    }
    // The generator on manifests of the test's own, its output in log.txt.
    template <typename... Paths>
    int generateFrom(const Paths&... manifests) {
        // The pack always lands in "pack" under the test's folder. The manifests follow the font
        // as separate quoted arguments, in the order they were passed.
        std::string command = std::string("'") + PLACEHOLDER_GEN + "' '" + (dir_.path() / "pack").string() + "' '" + FREE_FONT + "'";
        ((command += " '" + manifests.string() + "'"), ...);
        // The file redirection has to come before 2>&1, or the errors would miss the log. Each run
        // replaces log.txt, so it holds the latest run only.
        command += " > '" + (dir_.path() / "log.txt").string() + "' 2>&1";
        return std::system(command.c_str());
    }
};

TEST_F(PlaceholderPackTest, PicturesShowTheirFileNamesOnlyWhenAskedFor) {
    const auto plain = dir_.path() / "plain", named = dir_.path() / "named";
    ASSERT_EQ(generate("", plain), 0) << readFile(dir_.path() / "log.txt");
    ASSERT_EQ(generate("--asset-names", named), 0) << readFile(dir_.path() / "log.txt");
    const auto a = pixels(plain / "Left_A.png"), b = pixels(plain / "Left_B.png");
    // 100 x 80 pixels of 4 bytes are 32000. Without this check two pictures that both failed to
    // load would be empty and pass as equal below.
    ASSERT_EQ(a.size(), 100u * 80u * 4u);
    EXPECT_EQ(a, b);  // the same look, whatever the name
    EXPECT_NE(pixels(named / "Left_A.png"), pixels(named / "Left_B.png"));
    // The name must also change the picture against the plain pack, not just set the two named
    // ones apart.
    EXPECT_NE(pixels(named / "Left_A.png"), a);
}

TEST_F(PlaceholderPackTest, ABandIsClearAboveAndBelowItsRows) {
    ASSERT_EQ(generate("", dir_.path() / "pack"), 0) << readFile(dir_.path() / "log.txt");
    const auto strip = pixels(dir_.path() / "pack" / "Strip.png");
    ASSERT_EQ(strip.size(), 60u * 100u * 4u);
    // The row length 60 is the strip's width: pixel (30, 40) has its alpha at (40 * 60 + 30) * 4 +
    // 3 = 9723, within the 24000 bytes asserted above.
    auto alpha = [&](int x, int y) { return strip[(std::size_t(y) * 60 + x) * 4 + 3]; };
    // band:40-70 takes in its first row and leaves out its last: 39 and 70 are clear, 40 and 69
    // are opaque.
    for (int y : {0, 39, 70, 99}) EXPECT_EQ(alpha(30, y), 0) << y;
    for (int y : {40, 55, 69}) EXPECT_EQ(alpha(30, y), 255) << y;
}

TEST_F(PlaceholderPackTest, OneOffParticlesEndAndTheTitlesRunOn) {
    ASSERT_EQ(generate("", dir_.path() / "pack"), 0) << readFile(dir_.path() / "log.txt");
    // The seconds after "burst" become the duration; "continuous" becomes -1. The match is on
    // exact text, so a value written as 0.60 would fail.
    EXPECT_NE(readFile(dir_.path() / "pack" / "Bite.plist").find("<key>duration</key><real>0.6</real>"), std::string::npos);
    EXPECT_NE(readFile(dir_.path() / "pack" / "Title.plist").find("<key>duration</key><real>-1</real>"), std::string::npos);
}

TEST_F(PlaceholderPackTest, TheTextTableHoldsEachLanguagesCaption) {
    ASSERT_EQ(generate("", dir_.path() / "pack"), 0) << readFile(dir_.path() / "log.txt");
    const std::string table = readFile(dir_.path() / "pack" / "MultiLanguage.plist");
    EXPECT_NE(table.find("<key>PLAY</key>\n  <array>\n    <string>P0</string>\n    <string>JOUER</string>\n    <string>SPIELEN</string>"),
              std::string::npos);
    // A caption without translations reads English in every column.
    std::string english = "<key>OK</key>\n  <array>\n";
    // Eleven columns, as many as the values that follow the key in the PLAY line.
    for (int i = 0; i < 11; ++i) english += "    <string>OK</string>\n";
    EXPECT_NE(table.find(english), std::string::npos);
}

TEST_F(PlaceholderPackTest, AMalformedLineIsRefusedWithItsNumber) {
    auto path = dir_.path() / "bad.txt";
    // The comment line counts too, so the bad particle line is reported as number 2.
    std::ofstream(path) << "# fine\nparticle | Bite.plist | #e71d36 | forever\n";
    EXPECT_NE(generateFrom(path), 0);
    EXPECT_NE(readFile(dir_.path() / "log.txt").find("bad.txt:2: bad emission forever"), std::string::npos);
}

// Two concerns' manifests giving the same caption: the game would find only one of them.
TEST_F(PlaceholderPackTest, ACaptionKeyGivenTwiceIsRefusedNamingBothLines) {
    auto first = dir_.path() / "first.txt", second = dir_.path() / "second.txt";
    std::ofstream(first) << "caption | OK\ncaption | seconds\n";
    std::ofstream(second) << "# the same word again\ncaption | seconds | S0 | S1 | S2 | S3 | S4 | S5 | S6 | S7 | S8 | S9 | seconds\n";
    EXPECT_NE(generateFrom(first, second), 0);
    EXPECT_NE(readFile(dir_.path() / "log.txt").find("caption \"seconds\" twice: first.txt:2 and second.txt:2"), std::string::npos)
        << readFile(dir_.path() / "log.txt");
}

// The kitchen's foods as the pack draws them (the plate's frames by global number, the pages' rows
// by type and number): no two may share an outline, nor two rows a look, or a player cannot tell
// a banana from an apple.
TEST_F(PlaceholderPackTest, EachOfTheKitchensFoodsHasAnOutlineOfItsOwn) {
    // Each page with its number of rows: 6 + 6 + 5 + 5 + 11 = 33, one for each plate frame. Plates
    // count from 0, rows from 1.
    const char* const pages[][2] = {{"Zub_Meal_", "6"}, {"Zub_Drink_", "6"}, {"Zub_Fruits_", "5"}, {"Zub_Veggies_", "5"}, {"Zub_Sweets_", "11"}};
    std::set<std::string> plates, rows;
    for (int g = 0; g < 33; ++g) plates.insert("Zub_Food_On_Panel_" + std::to_string(g) + ".png");
    for (const auto& page : pages)
        for (int i = 1; i <= std::stoi(page[1]); ++i) rows.insert(page[0] + std::to_string(i) + ".png");
    std::ifstream in(std::string(MYVUM_SOURCE_DIR) + "/tools/assets/manifest.txt");
    auto foods = dir_.path() / "foods.txt";
    std::ofstream out(foods);
    std::string line;
    int found = 0;
    while (std::getline(in, line)) {
        // The prefix is 10 characters long, so the name runs from there to the next separator: in
        // "picture | Left_A.png | 100x80" that is at 20, giving 10 characters, "Left_A.png". Other
        // kinds of line give an empty name, which is in neither set.
        auto name = line.rfind("picture | ", 0) == 0 ? line.substr(10, line.find(" | ", 10) - 10) : "";
        if (plates.count(name) || rows.count(name)) { out << line << "\n"; ++found; }
    }
    // Unlike the temporaries in the other tests, this stream is still in scope, so it must be
    // closed for the generator to read all the lines.
    out.close();
    // 33 plates and 33 rows. A food renamed or dropped in the real manifest stops the test here.
    ASSERT_EQ(found, 66);
    ASSERT_EQ(generateFrom(foods), 0) << readFile(dir_.path() / "log.txt");
    // Keeps only whether each pixel is drawn at all, so two plates that differ just in colour
    // count as the same.
    auto outline = [](std::vector<std::uint8_t> rgba) {
        std::vector<bool> mask;
        for (std::size_t i = 3; i < rgba.size(); i += 4) mask.push_back(rgba[i] > 0);
        return mask;
    };
    // The look itself is the map's key. emplace leaves an existing entry alone, so on a clash
    // "first" still names the earlier picture for the message. Two pictures that fail to load
    // share the empty look and are reported too.
    auto allDistinct = [&](const std::set<std::string>& names, auto look) {
        std::map<decltype(look(std::string())), std::string> seen;
        for (const auto& name : names) {
            auto key = look(name);
            auto [first, fresh] = seen.emplace(key, name);
            EXPECT_TRUE(fresh) << name << " looks like " << first->second;
        }
    };
    allDistinct(plates, [&](const std::string& name) { return outline(pixels(dir_.path() / "pack" / name)); });
    // Rows are compared by all their bytes, so a different colour is enough here.
    allDistinct(rows, [&](const std::string& name) { return pixels(dir_.path() / "pack" / name); });
}

} // namespace

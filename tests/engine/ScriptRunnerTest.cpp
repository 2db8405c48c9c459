// The headless runner: its script language, its visibility rule, its checks and a whole run.
#include "TempDir.h"
#include "runner/CanvasQuery.h"
#include "runner/ClockSetting.h"
#include "runner/EditingKeys.h"
#include "runner/Expectations.h"
#include "runner/Options.h"
#include "runner/PlaceholderPack.h"
#include "runner/Script.h"
#include "runner/ScriptRunner.h"

#include <engine/Audio.h>
#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/EditBox.h>
#include <engine/FileSystem.h>
#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>
#include <engine/Store.h>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <unistd.h>
#include <sstream>

namespace {

using runner::parseScript;

// One accepted script line with the single command it must give; args leaves out the command word
// itself.
struct GoodLine {
    const char* line;
    const char* name;
    std::vector<std::string> args;
};

// Each line is parsed as a script of its own and must give exactly one command. Numbers are split
// at blanks, while a command that takes free text keeps the rest of the line whole: store-set
// splits off the key and the type, then "two words" stays one argument.
TEST(ScriptParser, ReadsEachCommandWithTheRestOfTheLineAsLastArgument) {
    // Blanks inside a text survive and those at its end go, so "Hello  world  " becomes "Hello
    // world" with its double blank. The last case has a tab in front and a carriage return behind,
    // as a file with Windows line ends would give.
    const GoodLine cases[] = {
        {"dt 0.02", "dt", {"0.02"}},
        {"tap 384 512", "tap", {"384", "512"}},
        {"down 1 2", "down", {"1", "2"}},
        {"down 1 2 3", "down", {"1", "2", "3"}},
        {"expect-text Hello  world  ", "expect-text", {"Hello  world"}},
        {"expect-texture Zub_Hat (3).png", "expect-texture", {"Zub_Hat (3).png"}},
        {"store-set Name string two words", "store-set", {"Name", "string", "two words"}},
        {"store-set Name string", "store-set", {"Name", "string"}},
        {"expect-store Name", "expect-store", {"Name"}},
        {"expect-host-arg call_multilang 10", "expect-host-arg", {"call_multilang", "10"}},
        {"expect-host-count getInstance 2", "expect-host-count", {"getInstance", "2"}},
        {"clock +3600", "clock", {"+3600"}},
        {"\t  back\r", "back", {}},
    };
    for (const auto& c : cases) {
        auto r = parseScript(c.line);
        ASSERT_FALSE(r.error) << c.line << ": " << r.error->message;
        // An assertion rather than an expectation, since the lines below index the first command.
        ASSERT_EQ(r.script.commands.size(), 1u) << c.line;
        EXPECT_EQ(r.script.commands[0].name, c.name) << c.line;
        EXPECT_EQ(r.script.commands[0].args, c.args) << c.line;
    }
}

TEST(ScriptParser, RejectsLinesItCannotReadAndSaysWhichLine) {
    // Wrong word, wrong number of arguments, wrong kind of number or a value out of range. Some
    // are near misses: 2023 has no 29 February, a blank stands where the clock needs its T, "+-5"
    // has two signs, and "tap 1 2 3" fails although "down 1 2 3" is accepted.
    const char* bad[] = {
        "fly 1 2", "tap 1", "tap 1 two", "tap 1 2 3", "frames 2.5", "dt 0", "dt -1", "wait -1",
        "clock 2024-13-01T00:00:00", "clock 2023-02-29T10:00:00", "clock 2024-01-01 10:00:00", "clock +", "clock +-5",
        "store-set Coins int ten", "store-set Coins bool maybe", "store-set Coins long 5", "store-set Coins int",
        "expect-host-count getInstance", "back now", "expect-text",
    };
    for (const char* line : bad) {
        auto r = parseScript(std::string("# a comment\n\nwait 1\n") + line + "\nwait 1\n");
        ASSERT_TRUE(r.error) << line;
        EXPECT_EQ(r.error->line, 4) << line;
    }
}

// A # opens a comment only as the first character after any indent. Behind a command word it
// belongs to the argument, so expect-text can look for a text that begins with it.
TEST(ScriptParser, SkipsCommentsAndBlankLinesButKeepsLineNumbers) {
    auto r = parseScript("# intro\n\n   # indented comment\nwait 1\nexpect-text # is part of a text\n");
    ASSERT_FALSE(r.error);
    ASSERT_EQ(r.script.commands.size(), 2u);
    EXPECT_EQ(r.script.commands[0].line, 4);
    EXPECT_EQ(r.script.commands[1].line, 5);
    EXPECT_EQ(r.script.commands[1].args[0], "# is part of a text");
}

// The date is checked against the calendar: 29 February passes in the leap year 2024, while 31
// April and hour 24 give an empty result. A leading plus makes the setting relative, with the
// offset in seconds and fractions allowed.
TEST(ClockSettingParse, ReadsAbsoluteAndRelativeTimes) {
    auto a = runner::parseClockSetting("2024-02-29T23:59:58");
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->relative);
    EXPECT_EQ(a->year, 2024);
    EXPECT_EQ(a->month, 2);
    EXPECT_EQ(a->day, 29);
    EXPECT_EQ(a->second, 58);
    auto r = runner::parseClockSetting("+90.5");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->relative);
    EXPECT_DOUBLE_EQ(r->seconds, 90.5);
    EXPECT_FALSE(runner::parseClockSetting("2024-02-29T24:00:00"));
    EXPECT_FALSE(runner::parseClockSetting("2024-04-31T10:00:00"));
}

// Environment lookups handed to parseOptions, so the result does not depend on the machine's own
// variables. A variable that is not set is an empty string here.
std::string fakeEnv(const char* name) { return std::string(name) == "HOME" ? "/home/p" : ""; }
// Sets both variables, so that a test shows which of the two wins.
std::string xdgEnv(const char* name) {
    std::string n = name;
    return n == "XDG_DATA_HOME" ? "/xdg" : n == "HOME" ? "/home/p" : "";
}
// Adds a third variable on top of the other two, for the next step in the order of precedence.
std::string dataDirEnv(const char* name) { return std::string(name) == "MYVUM_DATA_DIR" ? "/set" : xdgEnv(name); }

// The data folder is taken from the first source that has one: --data-dir, then MYVUM_DATA_DIR,
// then XDG_DATA_HOME, then HOME. The first two are used as given; the last two are general
// folders, so "myvum" is added below them, as in /xdg/myvum.
TEST(CommandLine, ReadsOptionsAndDefaultsTheDataFolder) {
    auto r = runner::parseOptions({"--assets", "/a", "--lang", "nl", "--headless", "--script", "-"}, fakeEnv);
    ASSERT_FALSE(r.error);
    EXPECT_EQ(r.options.assets, "/a");
    EXPECT_EQ(r.options.language, "nl");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.script, "-");
    EXPECT_EQ(r.options.dataDir, "/home/p/.local/share/myvum");
    EXPECT_FALSE(r.options.verbose);
    EXPECT_TRUE(runner::parseOptions({"--verbose"}, fakeEnv).options.verbose);
    EXPECT_EQ(runner::parseOptions({}, xdgEnv).options.dataDir, "/xdg/myvum");
    EXPECT_EQ(runner::parseOptions({"--data-dir", "/d"}, xdgEnv).options.dataDir, "/d");
    EXPECT_EQ(runner::parseOptions({}, dataDirEnv).options.dataDir, "/set");
    EXPECT_EQ(runner::parseOptions({"--data-dir", "/d"}, dataDirEnv).options.dataDir, "/d");
    // An option that lacks its value is an error, as is an unknown option; neither falls back to a
    // default.
    EXPECT_TRUE(runner::parseOptions({"--data-dir"}, fakeEnv).error);
    EXPECT_TRUE(runner::parseOptions({"--fullscreen"}, fakeEnv).error);
}

// A scene with a layer, built fresh for each visibility case.
class CanvasVisibility : public ::testing::Test {
protected:
    // The size is set by hand, so the border cases don't depend on how wide the font draws the
    // text. The label is centred on its position: it covers x 334 to 434 and y 492 to 532 on the
    // 768 by 1024 canvas.
    void SetUp() override {
        engine::Director::reset();
        scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        label = engine::LabelTTF::create("SHOWN", "Cheeseburger.ttf", 36);
        label->setContentSize({100, 40});
        label->setPosition(384, 512);
        layer->addChild(label);
    }
    void TearDown() override { engine::Director::reset(); }
    // True when a label with this text counts as visible, judged by the same check that the script
    // command's expectation rests on.
    bool shown() { return runner::expectText(scene, "SHOWN", true).ok; }

    // Plain pointers that the fixture does not delete; SetUp fills them anew for each test.
    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;
    engine::LabelTTF* label = nullptr;
};

// Each step changes one thing, and undoes the one before where that would hide the label too, so a
// failure points to a single rule. Hiding or shrinking the layer must hide the label below it.
TEST_F(CanvasVisibility, ALabelCountsOnlyWhenItAndItsAncestorsCanBeSeen) {
    EXPECT_TRUE(shown());
    label->setVisible(false);
    EXPECT_FALSE(shown());
    label->setVisible(true);
    layer->setVisible(false);
    EXPECT_FALSE(shown());
    layer->setVisible(true);
    label->setOpacity(0);
    EXPECT_FALSE(shown());
    // Opacity 1 of 255 can hardly be seen, yet it counts: only 0 hides a label.
    label->setOpacity(1);
    EXPECT_TRUE(shown());
    layer->setScale(0);
    EXPECT_FALSE(shown());
    layer->setScale(1);
    layer->setPosition(0, -1024);   // a parked panel
    EXPECT_FALSE(shown());
    // The shift is -511, which moves the label from y 492..532 to -19..21. A strip of 21 units is
    // on the canvas, and a partial overlap is enough.
    layer->setPosition(0, -1024 + 492 + 21);   // its top edge just inside
    EXPECT_TRUE(shown());
    // The shift of 434 puts the left edge at 334 + 434 = 768, the canvas width. Touching the
    // border without sharing any area counts as not shown.
    layer->setPosition(384 + 50, 0);   // left edge exactly on the right border: not overlapping
    EXPECT_FALSE(shown());
    // With false the expectation is turned round: it passes because the text is absent.
    EXPECT_TRUE(runner::expectText(scene, "SHOWN", false).ok);
}

TEST_F(CanvasVisibility, FindsPicturesAndReportsWhatIsShownWhenAbsent) {
    // This sprite has no picture, so the search for a texture name must pass over it without a
    // match.
    auto* sprite = engine::Sprite::create();
    sprite->setPosition(100, 100);
    layer->addChild(sprite);
    auto missing = runner::expectTexture(scene, "Zub_Play_button.png");
    EXPECT_FALSE(missing.ok);
    auto text = runner::expectText(scene, "PLAY", true);
    EXPECT_FALSE(text.ok);
    // A failed text check lists in quotes what is visible instead, which is what the reader of a
    // failing script gets to see.
    EXPECT_NE(text.found.find("\"SHOWN\""), std::string::npos) << text.found;
}

// Backspace is the desktop's back key except while a text field has the keyboard, wherever it sits.
TEST_F(CanvasVisibility, TextEntryHoldsTheKeyboardOnlyWhileABoxEdits) {
    // The box goes two levels below the scene's layer, so the check has to search the whole tree
    // and not just the layer's own children.
    auto* card = engine::Node::create();
    layer->addChild(card);
    auto* box = engine::EditBox::create({300, 50}, "");
    card->addChild(box);
    EXPECT_FALSE(runner::isEditingText(*scene));
    // Creating a box does not start editing. It starts here and ends with the return key, and the
    // answer must follow both changes.
    box->beginEditing();
    EXPECT_TRUE(runner::isEditingText(*scene));
    box->pressReturn();
    EXPECT_FALSE(runner::isEditingText(*scene));
}

// The scene object has no name of its own to compare, so its first layer's class stands for it.
// Without a scene the expectation fails in the ordinary way instead of following the null pointer.
TEST_F(CanvasVisibility, SceneIsTheClassOfTheFirstLayer) {
    EXPECT_TRUE(runner::expectScene(scene, "Layer").ok);
    auto wrong = runner::expectScene(scene, "MainScreen");
    EXPECT_FALSE(wrong.ok);
    EXPECT_EQ(wrong.found, "scene Layer");
    EXPECT_FALSE(runner::expectScene(nullptr, "Layer").ok);
}

TEST(StoreExpectation, ComparesByTheStoredTypeAndTreatsUnwrittenKeysAsZero) {
    engine::MemoryStore store;
    store.setInt("i", 7);
    store.setBool("b", true);
    store.setFloat("f", 0.25f);
    store.setString("s", "two words");
    // The expected value is text and is read according to the stored type. "1" is a yes for a
    // bool, "seven" matches no int, and a float has a small tolerance: 0.2505 is 0.0005 away from
    // 0.25 and passes, 0.252 is 0.002 away and fails. An unwritten key equals zero in any
    // spelling, and the empty text.
    struct Case { const char* key; const char* value; bool ok; };
    const Case cases[] = {
        {"i", "7", true}, {"i", "8", false}, {"i", "seven", false},
        {"b", "true", true}, {"b", "1", true}, {"b", "false", false},
        {"f", "0.2505", true}, {"f", "0.252", false},
        {"s", "two words", true}, {"s", "two", false},
        {"none", "0", true}, {"none", "false", true}, {"none", "", true}, {"none", "0.0", true}, {"none", "1", false},
    };
    for (const auto& c : cases) EXPECT_EQ(runner::expectStore(store, c.key, c.value).ok, c.ok) << c.key << " " << c.value;
}

// The recordings are filled by hand, so no game has to run. The last argument of expectHostCount
// asks for the exact number when true: two recorded setMainScreen calls fail an expected one.
TEST(RecordedExpectations, HostCallsSoundsLogAndUrls) {
    runner::Recordings r;
    r.hostCalls = {{"setMainScreen", "true"}, {"call_multilang", "10"}, {"setMainScreen", "false"}};
    r.sounds = {"BGM.ogg", "my vum.ogg"};
    r.logLines = {"value of var_get_key is=0", "Back Key Click"};
    EXPECT_TRUE(runner::expectHostCount(r, "setMainScreen", 2, true).ok);
    EXPECT_FALSE(runner::expectHostCount(r, "setMainScreen", 1, true).ok);
    EXPECT_TRUE(runner::expectHostCount(r, "call_multilang", 1, false).ok);
    EXPECT_FALSE(runner::expectHostCount(r, "getInstance", 1, false).ok);
    EXPECT_TRUE(runner::expectHostArg(r, "call_multilang", "10").ok);
    // Host arguments and sound names are compared whole, so "1" does not match "10". Log lines are
    // searched for a part, so "Key Click" finds "Back Key Click".
    EXPECT_FALSE(runner::expectHostArg(r, "call_multilang", "1").ok);
    EXPECT_TRUE(runner::expectSound(r, "my vum.ogg").ok);
    EXPECT_FALSE(runner::expectSound(r, "my vum").ok);
    EXPECT_TRUE(runner::expectLog(r, "Key Click").ok);
    EXPECT_FALSE(runner::expectLog(r, "Open Web View").ok);
}

// A whole run on a temporary data folder.
class ScriptRun : public ::testing::Test {
protected:
    void SetUp() override { config.dataDir = dir.string(); }
    // Builds a new session from config on each call, so a change to config takes effect at the
    // next run. The output of several runs in one test collects in the same stream. The parse
    // check is an EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
    runner::Summary run(const std::string& text) {
        auto parsed = parseScript(text);
        EXPECT_FALSE(parsed.error);
        runner::Session session(config);
        runner::ScriptRunner script(session, out);
        auto summary = script.run(parsed.script);
        // Both times are copied out here, since the session ends with this function and the tests
        // look at them afterwards.
        gameTime = engine::Director::get().gameTime();
        wallClock = engine::Director::get().clock().localTime();
        return summary;
    }

    // Must stay above dir: members are initialised in the order of their declaration, and dir
    // takes its path from this one.
    TempDir folder{"runner-test"};
    std::filesystem::path dir = folder.path();
    runner::SessionConfig config;
    std::ostringstream out;
    double gameTime = 0;
    std::tm wallClock{};
};

TEST_F(ScriptRun, AFailureNamesItsLineAndTheRunGoesOn) {
    auto summary = run("store-set Coins int 3\n\nexpect-store Coins 4\nexpect-store Coins 3\n");
    EXPECT_EQ(summary.passed, 1);
    EXPECT_EQ(summary.failed, 1);
    EXPECT_NE(out.str().find("line 3: expect-store Coins 4"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("found:    3 (int)"), std::string::npos) << out.str();
}

// The wait adds 1.05 and the two frames 0.1 each, 1.25 together. Rounding the wait up to eleven
// whole frames would give 1.3, so its length has to be kept although it is no multiple of dt.
TEST_F(ScriptRun, WaitAdvancesGameTimeInFrameSteps) {
    run("dt 0.1\nwait 1.05\nframes 2\n");
    EXPECT_NEAR(gameTime, 1.25, 1e-4);
}

// 09:30:00 plus 2 seconds of waiting plus the jump of 60 gives 09:31:02. Game time shows only the
// 2, so a jump moves the wall clock without running any frames.
TEST_F(ScriptRun, ClockRunsWithGameTimeAndJumpsWithoutIt) {
    run("clock 2024-03-01T09:30:00\nwait 2\nclock +60\n");
    const std::tm& t = wallClock;
    EXPECT_EQ(t.tm_hour, 9);
    EXPECT_EQ(t.tm_min, 31);
    EXPECT_EQ(t.tm_sec, 2);
    EXPECT_NEAR(gameTime, 2, 1e-4);
}

// The seed makes the game's draws those of a seeded source; a tilt reaches the layers that listen.
TEST_F(ScriptRun, SeedAndTiltReachTheGame) {
    // Keeps each reading it is handed, so the test can check both the values and how many arrived.
    struct Tilted : engine::Layer {
        std::vector<engine::Acceleration> seen;
        void onAcceleration(const engine::Acceleration& a) override { seen.push_back(a); }
    };
    // This test does not use run(): its own scene has to be on stage before the script's first
    // command.
    auto parsed = parseScript("seed 7\ntilt 0.1 -0.2 -0.97\n");
    ASSERT_FALSE(parsed.error);
    runner::Session session(config);
    auto* scene = engine::Scene::create();
    auto* layer = engine::createAutoreleased<Tilted>();
    layer->setAccelerometerEnabled(true);
    scene->addChild(layer);
    engine::Director::get().runWithScene(scene);
    // Gives the Director a turn with the new scene while no game time passes.
    engine::Director::get().tick(0);
    runner::ScriptRunner script(session, out);
    EXPECT_EQ(script.run(parsed.script).failed, 0);
    ASSERT_EQ(layer->seen.size(), 1u);
    EXPECT_NEAR(layer->seen[0].x, 0.1, 1e-6);
    EXPECT_NEAR(layer->seen[0].y, -0.2, 1e-6);
    EXPECT_NEAR(layer->seen[0].z, -0.97, 1e-6);
    // A fresh source with the same seed must give the same draws in the same order. This holds
    // only while nothing draws between the seed command and this point; a command that draws,
    // added to the script, would shift the sequence.
    engine::SeededRandom expected(7);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(engine::Director::get().random().arc4random(), expected.arc4random());
}

TEST_F(ScriptRun, DumpsWriteJson) {
    auto storeFile = (dir / "store.json").string();
    // The quotes are part of the value, as store-set takes the rest of the line. The dump has to
    // escape them to stay valid JSON.
    auto summary = run("store-set Name string say \"hi\"\ndump-store " + storeFile + "\n");
    EXPECT_EQ(summary.failed, 0) << out.str();
    std::ifstream in(storeFile);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("\"Name\": \"say \\\"hi\\\"\""), std::string::npos) << text;

    // The tree of the title: its layer's class, a picture, a caption and the node fields.
    config.assetRoots = {runner::placeholderPackDir()};
    auto treeFile = (dir / "tree.json").string();
    // A second session on the same data folder, now with the asset folder set above.
    summary = run("launch\nwait 3.2\ndump-tree " + treeFile + "\n");
    EXPECT_EQ(summary.failed, 0) << out.str();
    std::ifstream tin(treeFile);
    std::string tree((std::istreambuf_iterator<char>(tin)), {});
    // Each piece is searched for in the whole text, so this shows that a field occurs somewhere,
    // not on which node. The blanks after colons and commas are part of the match: a change in the
    // JSON layout fails here too.
    for (const char* field : {"\"class\": \"MainScreen\"", "\"texture\": \"Zub_Play_button.png\"", "\"text\": \"PLAY\"",
                              "\"tag\": ", "\"position\": [", "\"anchor\": [", "\"scale\": [", "\"rotation\": ",
                              "\"z\": ", "\"visible\": true", "\"opacity\": 255", "\"color\": [", "\"size\": [768, 1024]",
                              "\"children\": [{"})
        EXPECT_NE(tree.find(field), std::string::npos) << field;
}

} // namespace

namespace {

// Works on a session directly, because the unflushed write has to be made between launch and
// restart.
TEST_F(ScriptRun, RestartKeepsFlushedStoreWritesAndLosesTheRest) {
    runner::Session session(config);
    session.launch();
    auto& store = engine::Director::get().store();
    store.setInt("Flushed", 1);
    store.flush();
    store.setInt("Unflushed", 2);
    session.restart();
    // The store is asked for again through the Director; the reference from before the restart is
    // not used, as a restart makes the services anew. The lost key reads as 0, the default for a
    // key without a value.
    EXPECT_EQ(engine::Director::get().store().getInt("Flushed"), 1);
    EXPECT_EQ(engine::Director::get().store().getInt("Unflushed"), 0);
    EXPECT_TRUE(session.isLaunched());
}

} // namespace

namespace {

// What the screenshot tests need to know of an image. A width and height of 0 mean that it could
// not be read.
struct Picture {
    int width = 0, height = 0;
    std::set<std::uint32_t> colours;   // distinct RGB values
    std::uint32_t centre = 0;
};

// Loads the image, converts it to one known pixel layout and samples it. On failure it returns an
// empty Picture, so the caller's size check reports the problem.
Picture readPng(const std::string& path) {
    Picture p;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return p;
    // PNG files can load in different pixel layouts. RGBA32 puts the bytes in the order red,
    // green, blue, alpha on any machine, which the indexing below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made a surface of its own, so the loaded one can go now, whether or not the
    // conversion worked.
    SDL_FreeSurface(loaded);
    if (!rgba) return p;
    p.width = rgba->w;
    p.height = rgba->h;
    auto rgb = [&](int x, int y) {
        // Rows are stepped by pitch, not by width times 4, because SDL may pad them.
        const auto* px = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        // Packs red, green and blue into one number and drops alpha: 255, 128, 0 becomes 0xFF8000,
        // and black is 0.
        return std::uint32_t(px[0]) << 16 | std::uint32_t(px[1]) << 8 | px[2];
    };
    // Every fourth pixel both ways is enough to count colours: 192 by 256 samples on the full
    // canvas.
    for (int y = 0; y < rgba->h; y += 4)
        for (int x = 0; x < rgba->w; x += 4) p.colours.insert(rgb(x, y));
    p.centre = rgb(rgba->w / 2, rgba->h / 2);
    SDL_FreeSurface(rgba);
    return p;
}

// The title, once before and once after a restart: the renderer made for the first picture is kept,
// and the second picture must not draw from textures the restart freed.
TEST_F(ScriptRun, ScreenshotOfTheTitleIsTheWholeCanvasAndShowsIt) {
    config.assetRoots.push_back(runner::placeholderPackDir());
    std::filesystem::create_directories(dir);
    auto before = (dir / "before.png").string(), after = (dir / "after.png").string();
    // One script, so that both pictures come from the same session and runner; two calls of run()
    // would make a new pair for the second.
    auto summary = run("launch\nwait 3.5\nscreenshot " + before + "\nrestart\nwait 3.5\nscreenshot " + after + "\n");
    EXPECT_EQ(summary.failed, 0) << out.str();
    for (const auto& file : {before, after}) {
        Picture p = readPng(file);
        EXPECT_EQ(p.width, 768) << file;
        EXPECT_EQ(p.height, 1024) << file;
        // Background, title, pet and buttons: many colours, and no black where the background is.
        EXPECT_GT(p.colours.size(), 20u) << file;
        EXPECT_NE(p.centre, 0u) << file;
    }
}

// The folder in the path does not exist. The command is no expectation, yet its failure is counted
// and reported with its line like a failed check.
TEST_F(ScriptRun, ScreenshotThatCannotBeWrittenFailsItsLine) {
    auto summary = run("launch\nscreenshot " + (dir / "no-such-folder" / "t.png").string() + "\n");
    EXPECT_EQ(summary.failed, 1);
    EXPECT_NE(out.str().find("line 2: screenshot"), std::string::npos) << out.str();
}

// The session reads the data folder's settings file and the environment, so the window can be
// given its collector, tracking id, ad units and asset folder.
TEST_F(ScriptRun, SessionReadsTheSettingsOfItsDataFolder) {
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // session reads it. The lines have blanks around the equals sign or none; both forms must be
    // read.
    std::ofstream(dir / "settings.conf") << "ad_unit_interstitial = ca-app-pub-1/2\nanalytics_tracking_id=UA-9-9\n"
                                             "asset_dir=/from-file\n";
    config.assetRoots = {"/pack"};
    // An empty optional means that the variable is not set, and the file's value then stays. The
    // variable's name is the setting's key in capitals behind MYVUM_.
    config.environment = [](const std::string& v) -> std::optional<std::string> {
        if (v == "MYVUM_ANALYTICS_TRACKING_ID") return "UA-7-7";
        return std::nullopt;
    };
    struct Case {
        std::string assetDir;
        std::vector<std::string> roots;
    };
    // Without a folder in the config the file's asset_dir is used; a given one replaces it. Either
    // way it comes before the pack, and the order matters to the comparison of the roots.
    for (const Case& c : {Case{"", {"/from-file", "/pack"}}, Case{"/given", {"/given", "/pack"}}}) {
        config.assetDir = c.assetDir;
        runner::Session session(config);
        // Asks the Director at each call, so that after the restart it reads the new services and
        // not the old ones.
        auto settings = [] { return engine::Director::get().settings(); };
        EXPECT_EQ(settings().get("ad_unit_interstitial"), "ca-app-pub-1/2");
        EXPECT_EQ(settings().get("analytics_tracking_id"), "UA-7-7");   // the environment wins
        EXPECT_EQ(engine::Director::get().files().assetRoots(), c.roots) << c.assetDir;
        session.restart();   // a restart makes the services again and reads them again
        EXPECT_EQ(settings().get("ad_unit_interstitial"), "ca-app-pub-1/2");
    }
}

// Headless there is no sound device, but a sound no asset folder has is still noticed (the asset
// tour relies on it), logged once, and the play is recorded all the same.
TEST_F(ScriptRun, HeadlessSoundsAreLookedUpAsOnADevice) {
    config.assetRoots = {runner::placeholderPackDir()};
    runner::Session session(config);
    session.launch();
    auto& director = engine::Director::get();
    EXPECT_EQ(director.files().missing().count("BGM.ogg"), 0u);   // the title's music is in the pack
    // Played twice on purpose: the missing file must be logged once, while both plays must be
    // recorded.
    director.audio().playEffect("no such sound.ogg", false);
    director.audio().playEffect("no such sound.ogg", false);
    EXPECT_EQ(director.files().missing().count("no such sound.ogg"), 1u);
    const auto& lines = session.recordings().logLines;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("no such sound.ogg") != std::string::npos; }),
              1);
    // The recording shows what the game asked for, not what could be heard, so each of the two
    // calls leaves an entry.
    EXPECT_EQ(std::count(session.recordings().sounds.begin(), session.recordings().sounds.end(), "no such sound.ogg"), 2);
}

} // namespace

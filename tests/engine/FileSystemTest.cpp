#include <engine/FileSystem.h>
#include <engine/Log.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {
class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "fstest-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern holds the real folder name only
        // after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        assets_ = dir_ / "assets";
        pack_ = dir_ / "pack";
        fs::create_directories(assets_);
        fs::create_directories(pack_ / "sheets");
        // One root is given without a trailing slash and one with it; lookups must work for both
        // forms.
        files_.setAssetRoots({assets_.string(), pack_.string() + "/"});
        engine::setLogSink([this](const std::string& line) { lines_.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this, so it has to be removed before the fixture is destroyed.
        engine::setLogSink({});
        fs::remove_all(dir_);
    }
    static void put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

    fs::path dir_, assets_, pack_;
    engine::FileSystem files_;
    std::vector<std::string> lines_;
};
} // namespace

TEST_F(FileSystemTest, FindsNamesExactlyAsWrittenConfiguredFolderFirst) {
    put(assets_ / "Zub_Play_button.png", "real");
    put(pack_ / "Zub_Play_button.png", "placeholder");
    put(pack_ / "Kitchen Table (2) .png", "spaced");
    put(pack_ / "sheets" / "a..b.plist", "dots");
    const std::string binary = std::string("\x89PNG\0\r\n", 7) + std::string(100000, '\xff');
    put(pack_ / "binary.png", binary);

    EXPECT_EQ(files_.fullPath("Zub_Play_button.png"), (assets_ / "Zub_Play_button.png").string());
    EXPECT_EQ(files_.readAsset("Zub_Play_button.png").value_or(""), "real");
    EXPECT_EQ(files_.readAsset("Kitchen Table (2) .png").value_or(""), "spaced");
    EXPECT_EQ(files_.readAsset("sheets/a..b.plist").value_or(""), "dots");
    EXPECT_EQ(files_.readAsset("binary.png").value_or(""), binary);   // whole, zero bytes and all
    // Near misses of a spaced name are different names.
    EXPECT_FALSE(files_.exists("Kitchen Table (2).png"));
    EXPECT_FALSE(files_.exists("kitchen table (2) .png"));
    EXPECT_EQ(files_.missing(), (std::set<std::string>{"Kitchen Table (2).png", "kitchen table (2) .png"}));
    EXPECT_TRUE(lines_.empty());
}

TEST_F(FileSystemTest, RefusesNamesThatLeaveTheRoots) {
    // This file really exists one level above both roots, so a lookup that followed
    // "../secret.txt" would find it and fail the test.
    put(dir_ / "secret.txt", "outside");
    const char* refused[] = {"../secret.txt", "sheets/../../secret.txt", "..", "sheets/..",
                             "/etc/passwd", "", "sheets/.."};
    // "sheets/.." would only lead back to the root, yet it is refused too, as is the empty name.
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        // Cleared for each name, so a log line left by the previous one cannot satisfy the check.
        lines_.clear();
        EXPECT_EQ(files_.fullPath(name), "");
        EXPECT_FALSE(files_.readAsset(name).has_value());
        ASSERT_FALSE(lines_.empty());
        EXPECT_NE(lines_[0].find("refused"), std::string::npos);
    }
    EXPECT_TRUE(files_.missing().empty());
}

TEST_F(FileSystemTest, LookupsAreCachedUntilPurged) {
    put(pack_ / "Zub_bg.png", "x");
    std::string first = files_.fullPath("Zub_bg.png");
    ASSERT_FALSE(first.empty());
    put(assets_ / "Zub_bg.png", "override");  // appears later in the first root
    // The cached path still wins although the first root now has the file; only the purge makes
    // the new one visible.
    EXPECT_EQ(files_.fullPath("Zub_bg.png"), first);
    files_.purgeCachedEntries();
    EXPECT_EQ(files_.fullPath("Zub_bg.png"), (assets_ / "Zub_bg.png").string());
    fs::remove(assets_ / "Zub_bg.png");
    files_.purgeCachedEntries();
    // With the override deleted and the cache purged, the search falls through to the second root
    // again.
    EXPECT_EQ(files_.fullPath("Zub_bg.png"), first);
}

TEST_F(FileSystemTest, WritableFolderIsCreatedAndEndsWithSlash) {
    // Neither level exists yet, so setWritablePath has to create both.
    fs::path target = dir_ / "data" / "nested";
    files_.setWritablePath(target.string());
    EXPECT_EQ(files_.writablePath(), target.string() + "/");
    EXPECT_TRUE(fs::is_directory(target));
}

// A file where the writable folder should be: the log gives that reason, not "File exists".
TEST_F(FileSystemTest, AFileInTheWritableFolderPlaceIsSaidToBeNoFolder) {
    put(dir_ / "data", "a file");
    for (const fs::path& target : {dir_ / "data", dir_ / "data" / "nested"}) {
        SCOPED_TRACE(target.string());
        lines_.clear();
        files_.setWritablePath(target.string());
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_NE(lines_[0].find("(Not a directory)"), std::string::npos) << lines_[0];
    }
}

TEST_F(FileSystemTest, FoldersAreNotAssets) {
    // SetUp made this folder inside pack, so the name does exist on disk but is not a regular
    // file.
    EXPECT_FALSE(files_.exists("sheets"));
    EXPECT_FALSE(files_.readAsset("sheets").has_value());
}

namespace {

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A gate one thread waits at until another opens it (opening it twice is harmless).
struct Gate {
    std::atomic<bool> open{false};
    void release() {
        open = true;
        open.notify_all();
    }
    void wait() { open.wait(false); }
};

// Writes off the engine thread: a second write to a path waits for the first, so the one asked
// for last stays, whatever the threads' timing; a failure is logged on the engine thread. The
// first write is held until the engine thread is about to wait for it; a second write that did
// not wait would find it unfinished (and let it go itself).
TEST_F(FileSystemTest, BackgroundWritesToOnePathEndWithTheLastAndFailuresAreLogged) {
    const fs::path file = dir_ / "photo.png";
    Gate firstMayGo;
    std::atomic<bool> firstDone{false};
    files_.onWaitingForWrite([&](const std::string& path) {
        EXPECT_EQ(path, file.string());
        firstMayGo.release();
    });
    files_.writeInBackground(file.string(), [&] {
        firstMayGo.wait();
        std::ofstream(file) << "first";
        firstDone = true;
        return std::string();
    });
    bool secondSawFirstDone = false;
    files_.writeInBackground(file.string(), [&] {
        secondSawFirstDone = firstDone;
        firstMayGo.release();
        std::ofstream(file) << "second";
        return std::string();
    });
    files_.writeInBackground((dir_ / "other").string(), [] { return std::string("the disk is full"); });
    EXPECT_FALSE(files_.finishWrites());
    EXPECT_TRUE(secondSawFirstDone);
    EXPECT_EQ(contentOf(file), "second");
    EXPECT_EQ(std::count(lines_.begin(), lines_.end(), "Cannot write " + (dir_ / "other").string() + ": the disk is full"), 1);
    EXPECT_TRUE(files_.finishWrites());   // nothing left to wait for
}

} // namespace

#include <engine/Log.h>
#include <engine/SqliteStore.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using engine::SqliteStore;

namespace {
class SqliteStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "storetest-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = (dir_ / "store.sqlite").string();
        engine::setLogSink([this](const std::string& line) { lines_.push_back(line); });
    }
    void TearDown() override {
        engine::setLogSink({});
        fs::remove_all(dir_);
    }
    fs::path dir_;
    std::string path_;
    std::vector<std::string> lines_;
};
} // namespace

TEST_F(SqliteStoreTest, ReadsEachTypeBackAndConvertsAcrossTypes) {
    SqliteStore store(path_);
    store.setInt("Coins", 3000);
    store.setBool("Is_First_Run_Done", true);
    store.setFloat("GROTH_POTION_VALUE_ZUB_1", 0.25f);
    store.setDouble("d", -2.75);
    store.setString("ZUB_1_BDATE", "1-3-2024");
    store.setString("n", "42");
    store.setInt("one", 1);

    struct Case { const char* key; int i; bool b; double d; const char* s; };
    const Case cases[] = {
        {"Coins", 3000, false, 3000, "3000"},
        {"Is_First_Run_Done", 1, true, 1, "true"},
        {"GROTH_POTION_VALUE_ZUB_1", 0, false, 0.25, "0.25"},
        {"d", -2, false, -2.75, "-2.75"},   // int truncates toward zero
        {"ZUB_1_BDATE", 7, false, 7, "1-3-2024"},  // not a number: the fallback
        {"n", 42, false, 42, "42"},
        {"one", 1, false, 1, "1"},          // an int 1 is not a bool true
        {"never written", 7, false, 7, "fb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.getInt(c.key, 7), c.i);
        EXPECT_EQ(store.getBool(c.key), c.b);
        EXPECT_DOUBLE_EQ(store.getDouble(c.key, 7), c.d);
        EXPECT_EQ(store.getString(c.key, "fb"), c.s);
    }
    EXPECT_FLOAT_EQ(store.getFloat("GROTH_POTION_VALUE_ZUB_1"), 0.25f);
    EXPECT_TRUE(store.getBool("never written", true));
    EXPECT_EQ(store.getInt("never written"), 0);
    EXPECT_EQ(store.getString("never written"), "");
}

TEST_F(SqliteStoreTest, KeysAndValuesAreDataNotSql) {
    const std::string key = "x'); DROP TABLE kv; --";
    const std::string value = std::string("quote ' and nul \0 inside", 24);
    {
        SqliteStore store(path_);
        store.setString(key, value);
        store.setInt("ZUB_%d_LEVEL", 3);
        store.flush();
    }
    SqliteStore reopened(path_);
    EXPECT_EQ(reopened.getString(key), value);
    EXPECT_EQ(reopened.getInt("ZUB_%d_LEVEL"), 3);
    EXPECT_EQ(reopened.all().size(), 2u);
}

TEST_F(SqliteStoreTest, FlushedValuesSurviveReopenAndOverwriteChangesType) {
    {
        SqliteStore store(path_);
        store.setInt("Coins", 10);
        store.flush();
        store.setString("Coins", "many");
        store.setFloat("f", 1.5f);
        store.flush();
    }
    SqliteStore reopened(path_);
    auto all = reopened.all();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(std::get<std::string>(all["Coins"]), "many");
    EXPECT_EQ(std::get<float>(all["f"]), 1.5f);
    EXPECT_TRUE(reopened.movedAsideTo().empty());
}

// The child writes and flushes as fast as it can and reports each flushed index on a pipe;
// the parent kills it mid-loop. Every reported write must be in the file afterwards.
TEST_F(SqliteStoreTest, EveryFlushedWriteSurvivesSigkill) {
    int reported = -1;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SqliteStore store(path_);
            const std::string padding(3000, 'p');  // big rows: a kill lands inside a page write
            for (int i = reported + 1;; ++i) {
                store.setInt("k" + std::to_string(i), i);
                store.setString("pad" + std::to_string(i % 50), padding + std::to_string(i));
                store.setInt("last", i);
                store.flush();
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
            }
        }
        close(fds[1]);
        // Let the child get well into its loop, a different distance each round.
        const int wanted = 20 + round * 37;
        for (int got = 0; got < wanted; ++got) {
            int i = 0;
            ASSERT_EQ(read(fds[0], &i, sizeof i), ssize_t(sizeof i));
            reported = i;
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Writes flushed after the last read from the pipe also count.
        int i = 0;
        while (read(fds[0], &i, sizeof i) == ssize_t(sizeof i)) reported = i;
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status));

        SqliteStore store(path_);
        EXPECT_TRUE(store.movedAsideTo().empty());
        EXPECT_GE(store.getInt("last", -1), reported);
        for (int k = 0; k <= reported; ++k) ASSERT_EQ(store.getInt("k" + std::to_string(k), -1), k) << k;
    }
    EXPECT_TRUE(lines_.empty());
}

TEST_F(SqliteStoreTest, GarbageFileIsMovedAsideAndStoreStartsEmpty) {
    const std::string garbage = "this was never a database\n" + std::string(5000, '\x7f');
    std::ofstream(path_, std::ios::binary) << garbage;
    {
        SqliteStore store(path_);
        EXPECT_TRUE(store.all().empty());
        EXPECT_EQ(store.movedAsideTo(), path_ + ".corrupt");
        store.setInt("Coins", 5);
        store.flush();
    }
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find(path_ + ".corrupt"), std::string::npos) << lines_[0];
    std::ifstream kept(path_ + ".corrupt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);
    EXPECT_EQ(SqliteStore(path_).getInt("Coins"), 5);
}

TEST_F(SqliteStoreTest, DamagedDatabaseIsMovedAsideWithoutOverwritingAnEarlierOne) {
    {
        SqliteStore store(path_);
        for (int i = 0; i < 500; ++i) store.setString("key" + std::to_string(i), std::string(200, 'v'));
        store.flush();
    }
    std::ofstream(path_ + ".corrupt") << "earlier";
    {
        // Scribble over the middle pages, keeping the header: the file still looks like SQLite.
        std::fstream f(path_, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4096);
        const std::string junk(8192, '\xAB');
        f.write(junk.data(), std::streamsize(junk.size()));
    }
    SqliteStore store(path_);
    EXPECT_EQ(store.movedAsideTo(), path_ + ".corrupt-2");
    EXPECT_TRUE(store.all().empty());
    EXPECT_TRUE(fs::exists(path_ + ".corrupt-2"));
    std::ifstream earlier(path_ + ".corrupt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "earlier");
}

TEST_F(SqliteStoreTest, UnopenableLocationKeepsValuesInMemory) {
    SqliteStore store((dir_ / "no such folder" / "store.sqlite").string());
    store.setInt("Coins", 9);
    store.flush();
    EXPECT_EQ(store.getInt("Coins"), 9);
    ASSERT_FALSE(lines_.empty());
    EXPECT_NE(lines_.back().find("memory"), std::string::npos);
}

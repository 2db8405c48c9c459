#include <engine/Log.h>
#include <engine/SqliteStore.h>
#include <engine/Store.h>

#include "CountingVfs.h"
#include "InChild.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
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
    // A healthy save with a pet on it, closed cleanly.
    void saveCoins(int coins) {
        SqliteStore store(path_);
        store.setInt("Coins", coins);
        store.flush();
    }
    // Files next to the store that a move aside would have made.
    bool anythingMovedAside() const {
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().filename().string().find(".corrupt") != std::string::npos) return true;
        return false;
    }

    fs::path dir_;
    std::string path_;
    std::vector<std::string> lines_;
};

// Starts n children together (they wait on one pipe the parent closes) and returns the exit
// status of each.
std::vector<int> startTogether(int n, const std::function<int(int)>& body) {
    int gate[2];
    if (pipe(gate) != 0) return {};
    std::vector<pid_t> children;
    for (int k = 0; k < n; ++k) {
        pid_t child = fork();
        if (child == 0) {
            close(gate[1]);
            char c;
            while (read(gate[0], &c, 1) > 0) {}
            _exit(body(k));
        }
        children.push_back(child);
    }
    close(gate[0]);
    close(gate[1]);
    std::vector<int> codes;
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status));
    }
    return codes;
}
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
        {"Coins", 3000, true, 3000, "3000"},   // a number is a yes when it is not 0
        {"Is_First_Run_Done", 1, true, 1, "true"},
        {"GROTH_POTION_VALUE_ZUB_1", 0, true, 0.25, "0.25"},
        {"d", -2, true, -2.75, "-2.75"},    // int truncates toward zero
        {"ZUB_1_BDATE", 7, false, 7, "1-3-2024"},  // not a number: the fallback
        {"n", 42, true, 42, "42"},
        {"one", 1, true, 1, "1"},           // an int 1 is a yes, as the game wrote it elsewhere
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

// A file where the data folder should be (or on the way to it): the log line gives the operating
// system's reason for that, not a permission it never refused.
TEST_F(SqliteStoreTest, AFileWhereTheFolderShouldBeIsSaidToBeNoFolder) {
    const fs::path notAFolder = dir_ / "data";
    std::ofstream(notAFolder) << "a file";
    for (const fs::path& store : {notAFolder / "store.sqlite", notAFolder / "below" / "store.sqlite"}) {
        SCOPED_TRACE(store.string());
        lines_.clear();
        SqliteStore opened(store.string());
        EXPECT_FALSE(opened.onDisk());
        opened.setInt("Coins", 9);
        EXPECT_EQ(opened.getInt("Coins"), 9);
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_NE(lines_[0].find("Not a directory"), std::string::npos) << lines_[0];
        EXPECT_EQ(lines_[0].find("Permission denied"), std::string::npos) << lines_[0];
    }
}

// Rows written by another hand (an older build, the host, a tool) with the type it chose.
TEST_F(SqliteStoreTest, ValuesStoredAsAnotherTypeReadByTheirPlainMeaning) {
    { SqliteStore created(path_); }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    // type tags: 0 int, 1 bool, 4 text
    ASSERT_EQ(sqlite3_exec(other,
                           "INSERT INTO kv VALUES ('Is_First_Run_Done', 0, 1), ('Sound', 4, 'true'), ('Music', 4, 'FALSE'),"
                           " ('Three', 4, '3'), ('Word', 4, 'banana'), ('Coins', 0, 99999999999),"
                           " ('Debt', 0, -99999999999), ('Huge', 4, '99999999999999999999999')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);

    SqliteStore store(path_);
    EXPECT_TRUE(store.getBool("Is_First_Run_Done"));
    EXPECT_TRUE(store.getBool("Sound"));
    EXPECT_FALSE(store.getBool("Music", true));
    EXPECT_TRUE(store.getBool("Three"));
    EXPECT_TRUE(store.getBool("Word", true));   // no plain meaning: the caller's fallback
    EXPECT_FALSE(store.getBool("Word", false));
    EXPECT_EQ(store.getInt("Coins"), INT_MAX);
    EXPECT_EQ(store.getInt("Debt"), INT_MIN);
    EXPECT_EQ(store.getInt("Huge"), INT_MAX);
    EXPECT_EQ(std::get<int>(store.all()["Coins"]), INT_MAX);
    EXPECT_TRUE(lines_.empty());
}

// Another process holds the file past the busy timeout: this run works on memory, the file is
// left alone, and the next start finds the save.
TEST_F(SqliteStoreTest, LockedFileIsLeftAloneAndFoundAgainOnTheNextStart) {
    saveCoins(777);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        SqliteStore store(path_, 20);
        EXPECT_FALSE(store.onDisk());
        EXPECT_TRUE(store.movedAsideTo().empty());
        store.setInt("Coins", 3000);
        store.flush();
        EXPECT_EQ(store.getInt("Coins"), 3000);
    }
    sqlite3_close(holder);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("locked"), std::string::npos) << lines_[0];
    EXPECT_NE(lines_[0].find("memory"), std::string::npos) << lines_[0];
    EXPECT_FALSE(anythingMovedAside());
    SqliteStore next(path_);
    EXPECT_TRUE(next.onDisk());
    EXPECT_EQ(next.getInt("Coins"), 777);
}

// A file the process may not open, a read-only file and a read-only folder: the file is never
// moved or changed; what can be read is shown, and this run's changes stay in memory.
TEST_F(SqliteStoreTest, PermissionsNeverCostTheSave) {
    // reason: the operating system's words for what refused, in the log line
    struct Case { const char* name; bool saved; mode_t folder, file; int shown; const char* reason; };
    const Case cases[] = {
        {"file not readable", true, 0777, 0000, 0, "Permission denied"},
        {"read-only file", true, 0777, 0444, 777, "readonly"},
        {"read-only folder", true, 0555, 0644, 777, "Permission denied"},
        {"read-only folder, no save yet", false, 0555, 0, 0, "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.saved) saveCoins(777);
        if (c.saved) {
            ASSERT_EQ(chmod(path_.c_str(), c.file), 0);
        }
        ASSERT_EQ(chmod(dir_.c_str(), c.folder), 0);
        std::string report = inChild([&] {
            std::vector<std::string> lines;
            engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
            SqliteStore store(path_);
            std::string r = std::to_string(store.getInt("Coins")) + (store.onDisk() ? " disk" : " memory");
            store.setInt("Coins", 5);
            store.flush();
            r += " " + std::to_string(store.getInt("Coins")) + " " + std::to_string(lines.size());
            return r + (lines.empty() ? std::string() : " | " + lines[0]);
        }, true);
        ASSERT_EQ(chmod(dir_.c_str(), 0700), 0);
        EXPECT_EQ(report.substr(0, report.find(" |")), std::to_string(c.shown) + " memory 5 1") << report;
        EXPECT_NE(report.find("left as it is"), std::string::npos) << report;
        EXPECT_NE(report.find(c.reason), std::string::npos) << report;
        EXPECT_EQ(report.find("No such file"), std::string::npos) << report;
        EXPECT_FALSE(anythingMovedAside());
        if (!c.saved) {
            EXPECT_FALSE(fs::exists(path_));
            continue;
        }
        ASSERT_EQ(chmod(path_.c_str(), 0600), 0);
        EXPECT_EQ(SqliteStore(path_).getInt("Coins"), 777);
        fs::remove(path_);
    }
}

// A full or failing disk at start-up (here: the process may not grow any file) neither moves the
// save aside nor leaves an empty store behind.
TEST_F(SqliteStoreTest, DiskThatCannotBeWrittenAtStartUpKeepsTheSave) {
    struct Case { const char* name; bool saved; rlim_t limit; };
    const Case cases[] = {
        {"no write at all", true, 0},
        {"a few bytes left", true, 20000},
        {"new store on a full disk", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.saved) saveCoins(777);
        std::string report = inChild([&] {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{c.limit, c.limit};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("no limit");
            std::vector<std::string> lines;
            engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
            SqliteStore store(path_);
            for (int i = 0; i < 50; ++i) store.setString("pad" + std::to_string(i), std::string(1000, 'p'));
            store.setInt("Coins", 5);
            store.flush();
            return std::to_string(store.getInt("Coins")) + " " + std::to_string(lines.size()) +
                   (lines.empty() ? std::string() : " | " + lines[0]);
        });
        EXPECT_EQ(report.substr(0, 4), "5 1 ") << report;
        EXPECT_FALSE(anythingMovedAside());
        SqliteStore next(path_);
        EXPECT_TRUE(next.onDisk());
        EXPECT_EQ(next.getInt("Coins"), c.saved ? 777 : 0);
        EXPECT_EQ(next.getString("pad0"), "");
        fs::remove(path_);
    }
}

// Two processes writing on one data folder at the same time: every flushed write of both is kept.
TEST_F(SqliteStoreTest, TwoProcessesWritingAtOnceLoseNothing) {
    saveCoins(0);
    const int writes = 150;
    auto codes = startTogether(2, [&](int who) {
        int problems = 0;
        engine::setLogSink([&](const std::string&) { ++problems; });
        SqliteStore store(path_);
        for (int i = 0; i < writes; ++i) {
            store.setInt("p" + std::to_string(who) + "_" + std::to_string(i), i);
            store.setInt("Coins", i);
            store.flush();
        }
        return problems;
    });
    EXPECT_EQ(codes, (std::vector<int>{0, 0}));
    SqliteStore store(path_);
    for (int who = 0; who < 2; ++who)
        for (int i = 0; i < writes; ++i) ASSERT_EQ(store.getInt("p" + std::to_string(who) + "_" + std::to_string(i), -1), i);
    EXPECT_EQ(store.getInt("Coins"), writes - 1);
}

// Several starts at the same moment, on a fresh folder and on a saved game: none moves the
// store aside or runs on memory, and each one's first write lands.
TEST_F(SqliteStoreTest, StartsAtTheSameMomentNeverMoveTheStoreAside) {
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        if (round % 2) saveCoins(777);
        auto codes = startTogether(4, [&](int who) {
            int problems = 0;
            engine::setLogSink([&](const std::string&) { ++problems; });
            SqliteStore store(path_);
            store.setInt("start" + std::to_string(who), who + 1);
            store.flush();
            return problems + (store.onDisk() ? 0 : 10) + (store.movedAsideTo().empty() ? 0 : 20);
        });
        EXPECT_EQ(codes, (std::vector<int>{0, 0, 0, 0}));
        EXPECT_FALSE(anythingMovedAside());
        SqliteStore store(path_);
        for (int who = 0; who < 4; ++who) EXPECT_EQ(store.getInt("start" + std::to_string(who)), who + 1);
        EXPECT_EQ(store.getInt("Coins"), round % 2 ? 777 : 0);
        for (const char* side : {"", "-wal", "-shm"}) fs::remove(path_ + side);
    }
}

// The home reads energy, love, the id flag and the coins every frame: once the store is open,
// none of that reaches the files.
TEST_F(SqliteStoreTest, SteadyReadsLeaveTheFileAlone) {
    CountingVfs vfs;
    SqliteStore store(path_);
    store.setInt("ZUB_1_ENERGY_PROGRESS", 80);
    store.setInt("ZUB_1_LOVE_PROGRESS", 60);
    store.setBool("NEW_ZUB_ID_SAVED", true);
    store.setInt("Coins", 3000);
    store.flush();
    vfs.reset();
    for (int frame = 0; frame < 60; ++frame) {
        ASSERT_EQ(store.getInt("ZUB_1_ENERGY_PROGRESS"), 80);
        ASSERT_EQ(store.getInt("ZUB_1_LOVE_PROGRESS"), 60);
        ASSERT_TRUE(store.getBool("NEW_ZUB_ID_SAVED"));
        ASSERT_EQ(store.getString("Coins"), "3000");
        ASSERT_EQ(store.getInt("never written", -1), -1);
    }
    EXPECT_EQ(store.all().size(), 4u);
    EXPECT_EQ(vfs.calls(), 0u);
}

namespace {
void set(engine::Store& store, const std::string& key, const engine::Store::Value& value) {
    std::visit([&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, int>) store.setInt(key, v);
        else if constexpr (std::is_same_v<V, bool>) store.setBool(key, v);
        else if constexpr (std::is_same_v<V, float>) store.setFloat(key, v);
        else if constexpr (std::is_same_v<V, double>) store.setDouble(key, v);
        else store.setString(key, v);
    }, value);
}
} // namespace

// The periodic save writes what is mostly there already: only a write that changes the type or
// the value reaches the file, and what it wrote is what the next start reads.
TEST_F(SqliteStoreTest, WriteOfTheStoredValueLeavesTheFileAlone) {
    using V = engine::Store::Value;
    struct Case { const char* name; std::optional<V> stored; V written; bool reachesFile; const char* reads; };
    const Case cases[] = {
        {"same int", 3000, 3000, false, "3000"},
        {"same bool", true, true, false, "true"},
        {"same float", 0.25f, 0.25f, false, "0.25"},
        {"same double", 2.5, 2.5, false, "2.5"},
        {"same text", std::string("Vum"), std::string("Vum"), false, "Vum"},
        {"another int", 3000, 2999, true, "2999"},
        {"int 1 over a bool true", true, 1, true, "1"},
        {"double over a float of the same value", 0.25f, 0.25, true, "0.25"},
        {"-0 over 0", 0.0, -0.0, true, "-0"},
        {"number over its text", std::string("3"), 3, true, "3"},
        {"empty text over nothing written", std::nullopt, std::string(), true, ""},
    };
    CountingVfs vfs;
    {
        SqliteStore store(path_);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            if (c.stored) set(store, c.name, *c.stored);
            store.flush();
            vfs.reset();
            set(store, c.name, c.written);
            store.flush();
            EXPECT_EQ(vfs.calls() > 0, c.reachesFile);
            EXPECT_EQ(store.getString(c.name), c.reads);
        }
    }
    SqliteStore reopened(path_);
    auto all = reopened.all();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(all.count(c.name), 1u);
        EXPECT_EQ(all[c.name].index(), c.written.index());
        EXPECT_EQ(reopened.getString(c.name), c.reads);
    }
}

// Another writer of the file (another process, a tool): the next read shows what it committed,
// and a write is weighed against the file's value, not against what this store saw before.
TEST_F(SqliteStoreTest, ReadsAndWritesFollowWhatAnotherConnectionCommits) {
    SqliteStore store(path_);
    store.setInt("Coins", 100);
    store.setInt("ZUB_1_LEVEL", 2);
    store.flush();
    ASSERT_EQ(store.getInt("Coins"), 100);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    sqlite3_busy_timeout(other, 5000);
    auto run = [other](const char* sql) { return sqlite3_exec(other, sql, nullptr, nullptr, nullptr); };
    ASSERT_EQ(run("UPDATE kv SET value = 250 WHERE key = 'Coins'; INSERT INTO kv VALUES ('ZUB_2_LEVEL', 0, 5);"
                  " DELETE FROM kv WHERE key = 'ZUB_1_LEVEL'"),
              SQLITE_OK);
    EXPECT_EQ(store.getInt("Coins"), 250);
    EXPECT_EQ(store.getInt("ZUB_2_LEVEL"), 5);
    EXPECT_EQ(store.getInt("ZUB_1_LEVEL", -1), -1);
    EXPECT_EQ(store.all().size(), 2u);

    // The file says 7 now; the 250 this store last read is a change again.
    ASSERT_EQ(run("UPDATE kv SET value = 7 WHERE key = 'Coins'"), SQLITE_OK);
    store.setInt("Coins", 250);
    store.flush();
    EXPECT_EQ(SqliteStore(path_).getInt("Coins"), 250);

    ASSERT_EQ(run("INSERT INTO kv VALUES ('ZUB_2_NAME', 4, 'Bob')"), SQLITE_OK);
    {
        engine::StoreTransaction purchase(store);
        store.setInt("Coins", 200);
        store.flush();
        EXPECT_EQ(store.getString("ZUB_2_NAME"), "Bob");
    }
    sqlite3_close(other);
    SqliteStore reopened(path_);
    EXPECT_EQ(reopened.getInt("Coins"), 200);
    EXPECT_EQ(reopened.getString("ZUB_2_NAME"), "Bob");
    EXPECT_TRUE(lines_.empty());
}

namespace {
// One purchase as the game writes it, each write flushed: the price, what it buys, then an
// unlock's cost and its flag.
constexpr int kPurchaseWrites = 4;
void writePurchase(engine::Store& store, int writes) {
    const std::function<void()> steps[kPurchaseWrites] = {
        [&] { store.setInt("Coins", 2700); },
        [&] { store.setBool("ZUB_1_HAT_3_BOUGHT", true); },
        [&] { store.setInt("Coins", 2650); },
        [&] { store.setBool("ZUB_1_HAT_4_UNLOCKED", true); },
    };
    for (int i = 0; i < writes; ++i) {
        steps[i]();
        store.flush();
    }
}
// "none" before the purchase, "all" after it, anything else for a part of it.
std::string purchaseSeen(engine::Store& store) {
    const int coins = store.getInt("Coins");
    const bool bought = store.getBool("ZUB_1_HAT_3_BOUGHT"), unlocked = store.getBool("ZUB_1_HAT_4_UNLOCKED");
    if (coins == 3000 && !bought && !unlocked) return "none";
    if (coins == 2650 && bought && unlocked) return "all";
    return "part: " + std::to_string(coins) + (bought ? " bought" : "") + (unlocked ? " unlocked" : "");
}
} // namespace

// The process dies at each point of one purchase (inside the transaction after each of its
// flushed writes, and after its end): the file holds all of it or none of it, and a store that
// another process keeps open the whole time shows the same before and after the death.
TEST_F(SqliteStoreTest, APurchaseReachesTheFileWholeOrNotAtAllWhenTheProcessDies) {
    for (int point = 0; point <= kPurchaseWrites + 1; ++point) {
        SCOPED_TRACE("dies at point " + std::to_string(point));
        saveCoins(3000);
        const bool ended = point > kPurchaseWrites;
        int toChild[2], toParent[2];
        ASSERT_EQ(pipe(toChild), 0);
        ASSERT_EQ(pipe(toParent), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            char c = 0;
            if (read(toChild[0], &c, 1) != 1) _exit(1);
            SqliteStore store(path_);
            engine::StoreTransaction purchase(store);
            writePurchase(store, ended ? kPurchaseWrites : point);
            if (ended) purchase.end();
            if (write(toParent[1], &c, 1) != 1 || read(toChild[0], &c, 1) != 1) _exit(1);
            _exit(store.onDisk() ? 0 : 2);
        }
        // Opened after the fork: the child carries nothing of it.
        SqliteStore watcher(path_);
        ASSERT_EQ(purchaseSeen(watcher), "none");
        char c = 0;
        ASSERT_EQ(write(toChild[1], &c, 1), 1);
        ASSERT_EQ(read(toParent[0], &c, 1), 1);
        const std::string expected = ended ? "all" : "none";
        EXPECT_EQ(purchaseSeen(watcher), expected);
        ASSERT_EQ(write(toChild[1], &c, 1), 1);
        int status = 0;
        waitpid(child, &status, 0);
        for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]}) close(fd);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(purchaseSeen(watcher), expected);
        {
            SqliteStore reopened(path_);
            EXPECT_EQ(purchaseSeen(reopened), expected);
        }

        // The watcher's own purchase afterwards starts from what the file holds.
        watcher.setInt("Coins", watcher.getInt("Coins") - 50);
        watcher.flush();
        EXPECT_EQ(SqliteStore(path_).getInt("Coins"), ended ? 2600 : 2950);
        for (const char* side : {"", "-wal", "-shm"}) fs::remove(path_ + side);
    }
    EXPECT_TRUE(lines_.empty());
}

// A disk that refuses a write during the run (here: the process may not grow the journal, as
// under ulimit -f) ends the writing for the run: the reads go on showing what the player did,
// from memory, later changes too; the file keeps its last commit whole; one line gives the
// operating system's reason, for a small action as for one larger than SQLite's page cache.
TEST_F(SqliteStoreTest, ADiskThatRefusesAWriteTurnsTheRunToMemoryAndKeepsTheFileWhole) {
    struct Case { const char* name; std::size_t nameBytes; };
    const Case cases[] = {{"a small action", 3}, {"an action larger than the page cache", 8 << 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name(c.nameBytes, 'B');
        std::string report = inChild([&] {
            std::vector<std::string> lines;
            engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
            SqliteStore store(path_);
            store.setInt("Coins", 777);
            store.flush();
            std::signal(SIGXFSZ, SIG_IGN);
            const auto journal = rlim_t(fs::file_size(path_ + "-wal"));
            rlimit limit{journal, journal};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("no limit");
            engine::StoreTransaction purchase(store);
            store.setInt("Coins", 5);
            store.setString("ZUB_1_NAME", name);
            purchase.end();
            store.setInt("Bread", 1);
            store.flush();
            return std::to_string(store.getInt("Coins")) + (store.getString("ZUB_1_NAME") == name ? " named " : " unnamed ") +
                   std::to_string(store.getInt("Bread")) + (store.onDisk() ? " disk " : " memory ") +
                   std::to_string(lines.size()) + (lines.empty() ? std::string() : " | " + lines[0]);
        });
        EXPECT_EQ(report.substr(0, 20), "5 named 1 memory 1 |") << report;
        EXPECT_NE(report.find("File too large"), std::string::npos) << report;
        EXPECT_NE(report.find("memory only"), std::string::npos) << report;
        SqliteStore file(path_);
        EXPECT_EQ(file.getInt("Coins"), 777);
        EXPECT_EQ(file.getString("ZUB_1_NAME"), "");
        EXPECT_EQ(file.getInt("Bread"), 0);
        EXPECT_FALSE(anythingMovedAside());
        for (const char* side : {"", "-wal", "-shm"}) fs::remove(path_ + side);
    }
}

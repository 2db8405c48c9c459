// What the SQLite store costs the frames that use it: a read of a present key (the home reads four
// a frame), a write of the value already stored followed by a flush (the home's periodic save
// mostly writes what is there), and a read just after another connection committed (the copy in
// memory catches up with the file). Arg: keys in the store (a played game holds a few thousand
// catalogue flags). The cost of a changed write and its flush is bench_store's.
#include <engine/SqliteStore.h>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string keyName(int i) { return "ZUB_1_HAT_" + std::to_string(i) + "_COLOR_3_UNLOCKED"; }

// A store of the given size in a folder of its own, removed afterwards.
class FilledStore {
public:
    explicit FilledStore(int keys) {
        std::string pattern = (fs::temp_directory_path() / "benchstorereads-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir_ = pattern;
        store_ = std::make_unique<engine::SqliteStore>(path());
        for (int i = 0; i < keys; ++i) store_->setInt(keyName(i), i);
        store_->setInt("ZUB_1_ENERGY_PROGRESS", 80);
        store_->flush();
    }
    ~FilledStore() {
        store_.reset();
        fs::remove_all(dir_);
    }
    FilledStore(const FilledStore&) = delete;
    FilledStore& operator=(const FilledStore&) = delete;
    engine::SqliteStore& store() { return *store_; }
    std::string path() const { return (dir_ / engine::SqliteStore::fileName).string(); }

private:
    fs::path dir_;
    std::unique_ptr<engine::SqliteStore> store_;
};

void BM_StoreReadPresentKey(benchmark::State& state) {
    FilledStore filled(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(filled.store().getInt("ZUB_1_ENERGY_PROGRESS"));
}
BENCHMARK(BM_StoreReadPresentKey)->Arg(100)->Arg(1000)->Arg(5000)->Arg(20000);

void BM_StoreWriteUnchangedAndFlush(benchmark::State& state) {
    FilledStore filled(int(state.range(0)));
    for (auto _ : state) {
        filled.store().setInt("ZUB_1_ENERGY_PROGRESS", 80);
        filled.store().flush();
    }
}
BENCHMARK(BM_StoreWriteUnchangedAndFlush)->Arg(100)->Arg(1000)->Arg(5000)->Arg(20000);

// Another connection (another process sharing the data folder) commits one key, then the store
// reads: the price of noticing a change made elsewhere.
void BM_StoreReadAfterAnotherCommit(benchmark::State& state) {
    FilledStore filled(int(state.range(0)));
    sqlite3* other = nullptr;
    if (sqlite3_open(filled.path().c_str(), &other) != SQLITE_OK) std::abort();
    sqlite3_busy_timeout(other, 5000);
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(other, "UPDATE kv SET value = ?1 WHERE key = 'ZUB_1_ENERGY_PROGRESS'", -1, &update, nullptr);
    int n = 0;
    for (auto _ : state) {
        sqlite3_bind_int(update, 1, ++n);
        sqlite3_step(update);
        sqlite3_reset(update);
        // Only the read is timed: the other connection's commit is not this store's cost.
        auto start = std::chrono::steady_clock::now();
        const int seen = filled.store().getInt("ZUB_1_ENERGY_PROGRESS");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (seen != n) state.SkipWithError("the other commit was not seen");
    }
    sqlite3_finalize(update);
    sqlite3_close(other);
}
BENCHMARK(BM_StoreReadAfterAnotherCommit)
    ->Arg(100)->Arg(1000)->Arg(5000)->Arg(20000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

// Cost of one store write followed by a flush (the game flushes after every write), against a
// store that keeps the whole map in one XML file and rewrites it at every flush.
#include <engine/SqliteStore.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {
// The baseline: every flush serialises every key into one XML document.
class XmlFileStore {
public:
    explicit XmlFileStore(std::string path) : path_(std::move(path)) {}
    void setInt(const std::string& key, int value) { values_[key] = std::to_string(value); }
    void flush() {
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<userDefaultRoot>\n";
        for (const auto& [key, value] : values_) xml += "<" + key + ">" + value + "</" + key + ">\n";
        xml += "</userDefaultRoot>\n";
        std::FILE* f = std::fopen(path_.c_str(), "wb");
        if (!f) return;
        std::fwrite(xml.data(), 1, xml.size(), f);
        std::fclose(f);
    }

private:
    std::string path_;
    std::map<std::string, std::string> values_;
};

fs::path tempDir() {
    std::string pattern = (fs::temp_directory_path() / "benchstore-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

std::string keyName(int i) { return "ZUB_1_HAT_" + std::to_string(i) + "_COLOR_3_UNLOCKED"; }

// Arg: keys already in the store (a played game holds a few thousand catalogue flags).
void BM_SetFlush_SqliteVsXml(benchmark::State& state) {
    const int keys = int(state.range(0));
    fs::path dir = tempDir();
    {
        engine::SqliteStore sqlite((dir / "store.sqlite").string());
        XmlFileStore xml((dir / "store.xml").string());
        for (int i = 0; i < keys; ++i) {
            sqlite.setInt(keyName(i), i);
            xml.setInt(keyName(i), i);
        }
        sqlite.flush();
        xml.flush();

        using Clock = std::chrono::steady_clock;
        Clock::duration sqliteTime{}, xmlTime{};
        int n = 0;
        for (auto _ : state) {
            const std::string& key = keyName(n % keys);
            // Never the value the key holds: a write of the stored value does not reach the file.
            const int value = -1 - n;
            auto t0 = Clock::now();
            sqlite.setInt(key, value);
            sqlite.flush();
            auto t1 = Clock::now();
            xml.setInt(key, value);
            xml.flush();
            auto t2 = Clock::now();
            sqliteTime += t1 - t0;
            xmlTime += t2 - t1;
            ++n;
        }
        auto perOp = [n](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count() / n; };
        state.counters["sqlite_us"] = perOp(sqliteTime);
        state.counters["xml_us"] = perOp(xmlTime);
        state.counters["xml_over_sqlite"] = perOp(xmlTime) / perOp(sqliteTime);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_SetFlush_SqliteVsXml)->Arg(100)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();

#pragma once
// The key-value store on disk: one SQLite file in the writable folder, WAL journal.
// Writes collect in an open transaction; flush() commits them, after which they survive the
// process being killed at any moment. A file that cannot be read as a store is moved aside
// (kept, renamed with a ".corrupt" suffix) and the store starts empty. Engine thread only.
#include <engine/Store.h>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore : public Store {
public:
    // The file name the platform uses inside the writable folder.
    static constexpr const char* fileName = "store.sqlite";

    // Opens (or creates) the store at path. Never throws: a broken file is moved aside, and when
    // even a fresh file cannot be made the store lives in memory for this run (logged).
    explicit SqliteStore(std::string path);
    // Commits whatever was written since the last flush.
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // A value stored as another type converts: numbers into each other (truncated toward zero
    // for int), bool as 0/1, numbers into decimal text, text into a number when it is one.
    // A bool reads true only when it was written as a bool true.
    int getInt(const std::string& key, int fallback = 0) override;
    bool getBool(const std::string& key, bool fallback = false) override;
    float getFloat(const std::string& key, float fallback = 0) override;
    double getDouble(const std::string& key, double fallback = 0) override;
    std::string getString(const std::string& key, const std::string& fallback = "") override;
    void setInt(const std::string& key, int value) override;
    void setBool(const std::string& key, bool value) override;
    void setFloat(const std::string& key, float value) override;
    void setDouble(const std::string& key, double value) override;
    void setString(const std::string& key, const std::string& value) override;
    void flush() override;
    std::map<std::string, Value> all() override;

    const std::string& path() const { return path_; }
    // Where a broken file was moved at open, or "" when none was.
    const std::string& movedAsideTo() const { return movedAside_; }

private:
    struct Statements;
    bool open(const std::string& file, std::string& reason);
    void close();
    std::string moveAside();
    std::optional<Value> read(const std::string& key);
    void write(const std::string& key, const Value& value);
    void begin();

    std::string path_;
    std::string movedAside_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
    bool inTransaction_ = false;
};

} // namespace engine

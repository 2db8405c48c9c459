#pragma once
// The key-value store on disk: one SQLite file in the writable folder, WAL journal.
// Writes collect in an open transaction; flush() commits them, after which they survive the
// process being killed at any moment. Reads answer from a copy of every row kept in memory: it
// follows this store's own writes and is read again when another process has committed to the
// file (finding out that nobody has costs no system call). A write of the value already stored
// (same type, same value) leaves the file alone.
// Only a file that is not a database or is damaged is moved aside (kept, renamed with a
// ".corrupt" suffix) and replaced by an empty store. A file that is merely unusable this run
// (locked past the busy timeout, not permitted, read-only, in a folder that cannot be written,
// disk full or failing) is left as it is: the run works on memory, seeded with what the file
// holds when it can be read, and says so in one log line with the operating system's reason.
// A disk that refuses a write later in the run (full, past the process's file-size limit,
// failing) ends the writing the same way: the file keeps its last commit whole, and the run goes
// on in memory from the values the game has (the refused action's included), said in one line.
// Several processes may share the file: a write waits up to the busy timeout for another's.
// Engine thread only.
#include <engine/Store.h>
#include <map>
#include <memory>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class WalHeaderWatch;

class SqliteStore : public Store {
public:
    // The file name the platform uses inside the writable folder.
    static constexpr const char* fileName = "store.sqlite";

    // How long a write or the opening waits for another process holding the file.
    static constexpr int defaultBusyTimeoutMs = 5000;

    // Opens (or creates) the store at path. Never throws (see above for what happens instead).
    explicit SqliteStore(std::string path, int busyTimeoutMs = defaultBusyTimeoutMs);
    // Commits whatever was written since the last flush.
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // A value stored as another type converts where the meaning is plain (see StoreValue.h):
    // numbers into each other (toward zero and clamped for int), a bool from a number or from
    // "true"/"false", numbers into decimal text, text into a number when it is one.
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
    std::map<std::string, Value> all() override;

    // A flush commits what was written since the last one.
    const std::string& path() const { return path_; }
    // Where a broken file was moved at open, or "" when none was.
    const std::string& movedAsideTo() const { return movedAside_; }
    // False when this run's values live in memory only (the file was left untouched, or the disk
    // refused a write and the file keeps what was committed before).
    bool onDisk() const { return onDisk_; }

protected:
    void commit() override;

private:
    // Looked up by the key's bytes as SQLite hands them over, without making a string of them.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    using Rows = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
    struct Statements;
    struct Attempt;
    Attempt open(const std::string& file);
    void runInMemory(const std::string& reason, bool seed);
    // The disk refused a write: the rest of the run keeps its values in memory.
    void stopWriting(const std::string& reason);
    bool copyFrom(const std::string& file);
    void close();
    std::string moveAside();
    const Value* find(const std::string& key);
    void write(const std::string& key, const Value& value);
    void begin();
    void catchUp();
    int catchUpInTransaction();
    void resync();

    std::string path_;
    std::string movedAside_;
    int busyTimeoutMs_;
    bool onDisk_ = true;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
    bool inTransaction_ = false;
    // The copy the reads answer from, and the file's data version it was read at.
    Rows values_;
    long long dataVersion_ = 0;
    bool loaded_ = false;
    std::unique_ptr<WalHeaderWatch> watch_;
    bool catchUpFailing_ = false;
};

} // namespace engine

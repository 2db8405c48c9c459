#include <engine/Log.h>
#include <engine/SqliteStore.h>

#include "StoreValue.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace engine {
namespace {
// Type tags of the "type" column; the value column holds the matching SQLite type.
enum Tag : int { IntTag = 0, BoolTag = 1, FloatTag = 2, DoubleTag = 3, StringTag = 4 };

// A prepared statement that finalizes itself.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt); }
    bool prepare(sqlite3* db, const char* sql) { return sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK; }
};

// Resets a statement (and drops its bindings) whatever way the caller leaves.
struct ResetOnExit {
    sqlite3_stmt* stmt;
    ~ResetOnExit() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

bool exec(sqlite3* db, const char* sql, std::string* reason = nullptr) {
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK && reason) *reason = error ? error : sqlite3_errstr(rc);
    sqlite3_free(error);
    return rc == SQLITE_OK;
}

// Runs a pragma that answers with one text row and returns that text ("" on failure).
std::string pragmaText(sqlite3* db, const char* sql, std::string& reason) {
    Statement s;
    if (!s.prepare(db, sql)) {
        reason = sqlite3_errmsg(db);
        return {};
    }
    int rc = sqlite3_step(s.stmt);
    if (rc != SQLITE_ROW) {
        reason = sqlite3_errmsg(db);
        return {};
    }
    const unsigned char* text = sqlite3_column_text(s.stmt, 0);
    return text ? reinterpret_cast<const char*>(text) : "";
}

Store::Value columnValue(sqlite3_stmt* stmt, int tagColumn) {
    int valueColumn = tagColumn + 1;
    switch (sqlite3_column_int(stmt, tagColumn)) {
    case IntTag: return int(sqlite3_column_int64(stmt, valueColumn));
    case BoolTag: return sqlite3_column_int64(stmt, valueColumn) != 0;
    case FloatTag: return float(sqlite3_column_double(stmt, valueColumn));
    case DoubleTag: return sqlite3_column_double(stmt, valueColumn);
    default: {
        const void* text = sqlite3_column_text(stmt, valueColumn);
        int bytes = sqlite3_column_bytes(stmt, valueColumn);
        return text ? std::string(static_cast<const char*>(text), std::size_t(bytes)) : std::string();
    }
    }
}
} // namespace

struct SqliteStore::Statements {
    Statement select, upsert, selectAll;
};

SqliteStore::SqliteStore(std::string path) : path_(std::move(path)) {
    std::string reason;
    if (open(path_, reason)) return;
    close();
    movedAside_ = moveAside();
    if (!movedAside_.empty()) {
        log("store: \"%s\" cannot be read as a store (%s); moved aside to \"%s\", starting empty",
            path_.c_str(), reason.c_str(), movedAside_.c_str());
        std::string again;
        if (open(path_, again)) return;
        reason = again;
        close();
    }
    // Nothing on disk works (no folder, no permission): keep the game running on memory.
    log("store: \"%s\" cannot be opened (%s); keeping this run's values in memory only", path_.c_str(), reason.c_str());
    std::string ignored;
    if (!open(":memory:", ignored)) close();
}

SqliteStore::~SqliteStore() {
    flush();
    close();
}

bool SqliteStore::open(const std::string& file, std::string& reason) {
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    // WAL: a commit appends to the log, so a save cut short leaves the last committed state intact.
    // synchronous=NORMAL: a commit is in the OS's hands before COMMIT returns, which is what
    // survives the process being killed; only a power cut may lose the latest commits (never the file).
    std::string mode = pragmaText(db_, "PRAGMA journal_mode=WAL", reason);
    if (mode != "wal" && mode != "memory") {
        if (reason.empty()) reason = "journal mode " + mode;
        return false;
    }
    if (!exec(db_, "PRAGMA synchronous=NORMAL", &reason)) return false;
    std::string check = pragmaText(db_, "PRAGMA quick_check", reason);
    if (check != "ok") {
        if (reason.empty()) reason = "integrity check: " + check;
        return false;
    }
    if (!exec(db_, "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)", &reason))
        return false;
    statements_ = std::make_unique<Statements>();
    if (!statements_->select.prepare(db_, "SELECT type, value FROM kv WHERE key = ?1") ||
        !statements_->upsert.prepare(db_, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)") ||
        !statements_->selectAll.prepare(db_, "SELECT key, type, value FROM kv ORDER BY key")) {
        reason = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

void SqliteStore::close() {
    statements_.reset();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    inTransaction_ = false;
}

std::string SqliteStore::moveAside() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(path_, ec)) return {};
    std::string target = path_ + ".corrupt";
    for (int n = 2; fs::exists(target, ec); ++n) target = path_ + ".corrupt-" + std::to_string(n);
    fs::rename(path_, target, ec);
    if (ec) return {};
    // The journal files belong to the broken database; a new one must not pick them up.
    for (const char* side : {"-wal", "-shm"}) {
        if (fs::exists(path_ + side, ec)) fs::rename(path_ + side, target + side, ec);
    }
    return target;
}

void SqliteStore::begin() {
    if (inTransaction_ || !db_) return;
    std::string reason;
    if (exec(db_, "BEGIN", &reason)) inTransaction_ = true;
    else log("store: cannot start a write (%s)", reason.c_str());
}

void SqliteStore::flush() {
    if (!inTransaction_) return;
    std::string reason;
    if (exec(db_, "COMMIT", &reason)) {
        inTransaction_ = false;
        return;
    }
    log("store: flush failed (%s); the unsaved values are dropped", reason.c_str());
    exec(db_, "ROLLBACK");
    inTransaction_ = false;
}

std::optional<Store::Value> SqliteStore::read(const std::string& key) {
    if (!statements_) return std::nullopt;
    sqlite3_stmt* s = statements_->select.stmt;
    ResetOnExit reset{s};
    sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(s) != SQLITE_ROW) return std::nullopt;
    return columnValue(s, 0);
}

void SqliteStore::write(const std::string& key, const Value& value) {
    if (!statements_) return;
    begin();
    sqlite3_stmt* s = statements_->upsert.stmt;
    ResetOnExit reset{s};
    sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    std::visit([s](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, int>) {
            sqlite3_bind_int(s, 2, IntTag);
            sqlite3_bind_int64(s, 3, v);
        } else if constexpr (std::is_same_v<V, bool>) {
            sqlite3_bind_int(s, 2, BoolTag);
            sqlite3_bind_int64(s, 3, v ? 1 : 0);
        } else if constexpr (std::is_same_v<V, float>) {
            sqlite3_bind_int(s, 2, FloatTag);
            sqlite3_bind_double(s, 3, v);
        } else if constexpr (std::is_same_v<V, double>) {
            sqlite3_bind_int(s, 2, DoubleTag);
            sqlite3_bind_double(s, 3, v);
        } else {
            sqlite3_bind_int(s, 2, StringTag);
            sqlite3_bind_text(s, 3, v.data(), int(v.size()), SQLITE_TRANSIENT);
        }
    }, value);
    if (sqlite3_step(s) != SQLITE_DONE) log("store: write of \"%s\" failed (%s)", key.c_str(), sqlite3_errmsg(db_));
}

int SqliteStore::getInt(const std::string& key, int fallback) {
    auto v = read(key);
    return v ? storevalue::toInt(*v, fallback) : fallback;
}
bool SqliteStore::getBool(const std::string& key, bool fallback) {
    auto v = read(key);
    return v ? storevalue::toBool(*v) : fallback;
}
float SqliteStore::getFloat(const std::string& key, float fallback) {
    auto v = read(key);
    return v ? float(storevalue::toDouble(*v, fallback)) : fallback;
}
double SqliteStore::getDouble(const std::string& key, double fallback) {
    auto v = read(key);
    return v ? storevalue::toDouble(*v, fallback) : fallback;
}
std::string SqliteStore::getString(const std::string& key, const std::string& fallback) {
    auto v = read(key);
    return v ? storevalue::toString(*v) : fallback;
}

void SqliteStore::setInt(const std::string& key, int value) { write(key, value); }
void SqliteStore::setBool(const std::string& key, bool value) { write(key, value); }
void SqliteStore::setFloat(const std::string& key, float value) { write(key, value); }
void SqliteStore::setDouble(const std::string& key, double value) { write(key, value); }
void SqliteStore::setString(const std::string& key, const std::string& value) { write(key, value); }

std::map<std::string, Store::Value> SqliteStore::all() {
    std::map<std::string, Value> values;
    if (!statements_) return values;
    sqlite3_stmt* s = statements_->selectAll.stmt;
    ResetOnExit reset{s};
    while (sqlite3_step(s) == SQLITE_ROW) {
        const void* key = sqlite3_column_text(s, 0);
        int bytes = sqlite3_column_bytes(s, 0);
        values[std::string(static_cast<const char*>(key), std::size_t(bytes))] = columnValue(s, 1);
    }
    return values;
}

} // namespace engine

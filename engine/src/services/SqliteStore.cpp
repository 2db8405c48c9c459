#include <engine/Log.h>
#include <engine/SqliteStore.h>

#include "StoreValue.h"
#include "WalHeaderWatch.h"

#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>
#include <type_traits>
#include <utility>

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

// The operating system's error behind the last failure of db, or 0. SQLite keeps it for the
// failures it sees itself; one in writing the journal (a full disk, a file-size limit) is kept
// only by the journal file.
int systemError(sqlite3* db, int rc) {
    if (int err = sqlite3_system_errno(db)) return err;
    int primary = rc & 0xFF;
    if (primary != SQLITE_IOERR && primary != SQLITE_FULL) return 0;
    sqlite3_file* journal = nullptr;
    int err = 0;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) == SQLITE_OK && journal &&
        journal->pMethods)
        journal->pMethods->xFileControl(journal, SQLITE_FCNTL_LAST_ERRNO, &err);
    return err;
}

// What went wrong in a step, in words ("database is locked: Resource temporarily unavailable").
std::string describe(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (int err = db ? systemError(db, rc) : 0) text += std::string(": ") + std::strerror(err);
    return text;
}

// Only these mean the file itself is bad; every other failure (busy, locked, permissions, a full
// or failing disk) says nothing about the save in it.
bool meansCorrupt(int rc) {
    int primary = rc & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The disk takes no more: full, past the process's file-size limit (ulimit -f), or failing.
bool meansDiskRefused(int rc) {
    int primary = rc & 0xFF;
    return primary == SQLITE_FULL || primary == SQLITE_IOERR;
}

int exec(sqlite3* db, const char* sql, std::string* reason = nullptr) {
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK && reason) *reason = error ? error : sqlite3_errstr(rc);
    sqlite3_free(error);
    return rc;
}

// Runs a pragma that answers with one text row; on failure rc holds the error code.
std::string pragmaText(sqlite3* db, const char* sql, int& rc) {
    Statement s;
    rc = sqlite3_prepare_v2(db, sql, -1, &s.stmt, nullptr);
    if (rc != SQLITE_OK) return {};
    rc = sqlite3_step(s.stmt);
    if (rc != SQLITE_ROW) return {};
    rc = SQLITE_OK;
    const unsigned char* text = sqlite3_column_text(s.stmt, 0);
    return text ? reinterpret_cast<const char*>(text) : "";
}

int clampedInt(sqlite3_int64 v) {
    return int(std::clamp<sqlite3_int64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Store::Value columnValue(sqlite3_stmt* stmt, int tagColumn) {
    int valueColumn = tagColumn + 1;
    switch (sqlite3_column_int(stmt, tagColumn)) {
    case IntTag: return clampedInt(sqlite3_column_int64(stmt, valueColumn));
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

// Same type and the same bits: 0.0 over -0.0 is a change, and so is a NaN over another NaN.
bool sameValue(const Store::Value& a, const Store::Value& b) {
    if (a.index() != b.index()) return false;
    return std::visit([&b](const auto& x) {
        using V = std::decay_t<decltype(x)>;
        const V& y = std::get<V>(b);
        if constexpr (std::is_floating_point_v<V>) return std::memcmp(&x, &y, sizeof x) == 0;
        else return x == y;
    }, a);
}

// Steps a "SELECT key, type, value" statement to its end, bringing rows in line with it: a row
// whose value is unchanged is left as it is, so catching up with another process's commit costs
// little more than SQLite's own reading. seen counts the statement's rows. SQLITE_DONE when all came.
template <class Rows>
int readRows(sqlite3_stmt* s, Rows& rows, std::size_t& seen) {
    ResetOnExit reset{s};
    seen = 0;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const void* text = sqlite3_column_text(s, 0);
        std::string_view key(text ? static_cast<const char*>(text) : "", std::size_t(sqlite3_column_bytes(s, 0)));
        Store::Value value = columnValue(s, 1);
        ++seen;
        if (auto at = rows.find(key); at == rows.end()) rows.emplace(std::string(key), std::move(value));
        else if (!sameValue(at->second, value)) at->second = std::move(value);
    }
    return rc;
}

// Binds one row to the upsert statement and steps it; the statement is reset before this returns
// (the store may close it next), so a failure is described in failure before that.
int upsert(sqlite3_stmt* s, const std::string& key, const Store::Value& value, std::string& failure) {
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
    int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) failure = describe(sqlite3_db_handle(s), rc);
    return rc;
}

// The operating system's refusal of the folder the store lives in ("Permission denied",
// "Read-only file system", "No such file or directory", "Not a directory"), or "" when it would
// let the store's files be made there. SQLite's own error for such a folder names whichever file
// it tried last.
std::string folderRefusal(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) folder = ".";
    auto refused = [&folder](int err) { return "folder \"" + folder.string() + "\": " + std::strerror(err); };
    // A file where the folder should be: asked for write and search rights, it would answer
    // "Permission denied", which is not what is wrong.
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return refused(errno);
    if (!S_ISDIR(info.st_mode)) return refused(ENOTDIR);
    if (::access(folder.c_str(), W_OK | X_OK) == 0) return {};
    return refused(errno);
}
} // namespace

struct SqliteStore::Statements {
    Statement upsert, selectAll, dataVersion;
};

struct SqliteStore::Attempt {
    bool ok = false;
    bool corrupt = false;
    bool busy = false;
    std::string reason;
};

SqliteStore::SqliteStore(std::string path, int busyTimeoutMs) : path_(std::move(path)), busyTimeoutMs_(busyTimeoutMs) {
    Attempt first = open(path_);
    // Where waiting could deadlock (two processes setting up one new file), SQLite refuses at once
    // instead of waiting: try again until the busy timeout is spent.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(busyTimeoutMs_);
    while (!first.ok && first.busy && std::chrono::steady_clock::now() < deadline) {
        close();
        sqlite3_sleep(2);
        first = open(path_);
    }
    if (first.ok) return;
    close();
    std::string reason = first.reason;
    if (std::string refusal = folderRefusal(path_); !refusal.empty()) reason = refusal;
    // Held by another process all this while: reading it now would only wait as long again.
    bool readable = !first.busy;
    if (first.corrupt) {
        movedAside_ = moveAside();
        if (!movedAside_.empty()) {
            warn("store: \"%s\" cannot be read as a store (%s); moved aside to \"%s\", starting empty",
                path_.c_str(), first.reason.c_str(), movedAside_.c_str());
            Attempt fresh = open(path_);
            if (fresh.ok) return;
            close();
            reason = fresh.reason;
        }
        readable = false;
    }
    runInMemory(reason, readable);
}

SqliteStore::~SqliteStore() {
    commit();
    close();
}

SqliteStore::Attempt SqliteStore::open(const std::string& file) {
    Attempt a;
    auto fail = [&](int rc) {
        a.corrupt = meansCorrupt(rc);
        a.busy = (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED;
        a.reason = describe(db_, rc);
        return a;
    };
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db_, 1);
    // Before the first statement: another process starting at the same moment, or committing,
    // holds the file only briefly, and that is no reason to give up on it.
    sqlite3_busy_timeout(db_, busyTimeoutMs_);
    // Without write permission the file opens for reading only; it cannot serve as the store.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        a.reason = "attempt to write a readonly database";
        return a;
    }
    // WAL: a commit appends to the log, so a save cut short leaves the last committed state intact.
    // synchronous=NORMAL: a commit is in the OS's hands before COMMIT returns, which is what
    // survives the process being killed; only a power cut may lose the latest commits (never the file).
    std::string mode = pragmaText(db_, "PRAGMA journal_mode=WAL", rc);
    if (rc != SQLITE_OK) return fail(rc);
    if (mode != "wal") {
        a.reason = "journal mode " + mode;
        return a;
    }
    if ((rc = exec(db_, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(rc);
    std::string check = pragmaText(db_, "PRAGMA quick_check", rc);
    if (rc != SQLITE_OK) return fail(rc);
    if (check != "ok") {
        a.corrupt = true;
        a.reason = "integrity check: " + check;
        return a;
    }
    rc = exec(db_, "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
    if (rc != SQLITE_OK) return fail(rc);
    statements_ = std::make_unique<Statements>();
    if (!statements_->upsert.prepare(db_, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)") ||
        !statements_->selectAll.prepare(db_, "SELECT key, type, value FROM kv") ||
        !statements_->dataVersion.prepare(db_, "PRAGMA data_version"))
        return fail(sqlite3_extended_errcode(db_));
    watch_ = std::make_unique<WalHeaderWatch>(db_);
    watch_->remember();
    values_.clear();
    if ((rc = exec(db_, "BEGIN")) != SQLITE_OK) return fail(rc);
    rc = catchUpInTransaction();
    exec(db_, rc == SQLITE_OK ? "COMMIT" : "ROLLBACK");
    if (rc != SQLITE_OK) return fail(rc);
    a.ok = true;
    return a;
}

void SqliteStore::runInMemory(const std::string& reason, bool seed) {
    onDisk_ = false;
    values_.clear();
    if (seed && copyFrom(path_))
        warn("store: \"%s\" cannot be written (%s); left as it is, its values are shown, and this run's changes are "
            "kept in memory only and not saved", path_.c_str(), reason.c_str());
    else
        warn("store: \"%s\" cannot be opened (%s); left as it is, and this run's values are kept in memory only",
            path_.c_str(), reason.c_str());
}

bool SqliteStore::copyFrom(const std::string& file) {
    auto copy = [this](const std::string& name, int flags) {
        sqlite3* source = nullptr;
        int rc = sqlite3_open_v2(name.c_str(), &source, flags, nullptr);
        std::unique_ptr<sqlite3, int (*)(sqlite3*)> hold(source, sqlite3_close);
        if (rc != SQLITE_OK) return false;
        sqlite3_busy_timeout(source, busyTimeoutMs_);
        Statement rows;
        if (!rows.prepare(source, "SELECT key, type, value FROM kv")) return false;
        // All of it or nothing: half a pet is worse than a new one.
        Rows read;
        std::size_t seen = 0;
        if (readRows(rows.stmt, read, seen) != SQLITE_DONE) return false;
        values_ = std::move(read);
        return true;
    };
    if (copy(file, SQLITE_OPEN_READONLY)) return true;
    // In a read-only folder the journal's index cannot be made; a file closed cleanly has no
    // journal to replay, so it reads as it is.
    std::string uri = "file:";
    for (char c : file) {
        if (c == '%' || c == '?' || c == '#') uri += c == '%' ? "%25" : c == '?' ? "%3f" : "%23";
        else uri += c;
    }
    return copy(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

void SqliteStore::close() {
    watch_.reset();
    statements_.reset();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    inTransaction_ = false;
    loaded_ = false;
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

// Reads the file's data version and, when another connection has committed since the copy was
// read, every row again. Runs inside a transaction, so that the version and the rows agree.
int SqliteStore::catchUpInTransaction() {
    sqlite3_stmt* s = statements_->dataVersion.stmt;
    ResetOnExit reset{s};
    int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW) return rc;
    const long long version = sqlite3_column_int64(s, 0);
    if (loaded_ && version == dataVersion_) return SQLITE_OK;
    // Until it has all come, the version stays the old one, and the next look reads it again.
    std::size_t seen = 0;
    if ((rc = readRows(statements_->selectAll.stmt, values_, seen)) != SQLITE_DONE) return rc;
    if (seen != values_.size()) {
        // Another hand removed rows (the game never does): the copy is read afresh.
        Rows fresh;
        if ((rc = readRows(statements_->selectAll.stmt, fresh, seen)) != SQLITE_DONE) return rc;
        values_ = std::move(fresh);
    }
    dataVersion_ = version;
    loaded_ = true;
    return SQLITE_OK;
}

// Before a read or a write decides anything: the copy must hold what the file holds. While a
// write transaction of this store is open no one else can commit, and while the index header
// is as it was no one has; only otherwise is the file asked.
void SqliteStore::catchUp() {
    if (!db_ || inTransaction_ || !watch_->changed()) return;
    watch_->remember();
    int rc = exec(db_, "BEGIN");
    if (rc == SQLITE_OK) {
        rc = catchUpInTransaction();
        exec(db_, "COMMIT");
    }
    if (rc == SQLITE_OK) {
        catchUpFailing_ = false;
        return;
    }
    // Asked again at the next read; said once until it works again.
    watch_->forget();
    if (!std::exchange(catchUpFailing_, true))
        warn("store: cannot read what another process wrote to \"%s\" (%s); showing what was read before",
            path_.c_str(), describe(db_, rc).c_str());
}

// The copy read again from the file, whatever the data version says (after a rollback).
void SqliteStore::resync() {
    loaded_ = false;
    if (watch_) watch_->forget();
    catchUp();
}

void SqliteStore::begin() {
    if (inTransaction_ || !db_) return;
    std::string reason;
    // IMMEDIATE: the write lock is taken here, waiting for another process's commit if need be.
    if (exec(db_, "BEGIN IMMEDIATE", &reason) != SQLITE_OK) {
        warn("store: cannot start a write (%s)", reason.c_str());
        return;
    }
    inTransaction_ = true;
    // Another process may have committed between the caller's look and the lock.
    if (int rc = catchUpInTransaction(); rc != SQLITE_OK)
        warn("store: cannot read what another process wrote to \"%s\" (%s)", path_.c_str(), describe(db_, rc).c_str());
}

void SqliteStore::stopWriting(const std::string& reason) {
    if (inTransaction_) exec(db_, "ROLLBACK");
    Rows kept = std::move(values_);
    close();
    values_ = std::move(kept);
    onDisk_ = false;
    warn("store: \"%s\" cannot be written (%s); the file keeps what was saved before, and this run's changes are "
        "kept in memory only and not saved", path_.c_str(), reason.c_str());
}

void SqliteStore::commit() {
    if (!inTransaction_) return;
    std::string reason;
    if (int rc = exec(db_, "COMMIT", &reason); rc == SQLITE_OK) {
        inTransaction_ = false;
        // This commit changed the index header; looking now keeps the next reads free.
        catchUp();
        return;
    } else if (meansDiskRefused(rc)) {
        stopWriting(describe(db_, rc));
        return;
    }
    warn("store: flush failed (%s); the unsaved values are dropped", reason.c_str());
    exec(db_, "ROLLBACK");
    inTransaction_ = false;
    resync();
}

const Store::Value* SqliteStore::find(const std::string& key) {
    catchUp();
    auto at = values_.find(key);
    return at == values_.end() ? nullptr : &at->second;
}

void SqliteStore::write(const std::string& key, const Value& value) {
    catchUp();
    if (auto at = values_.find(key); at != values_.end() && sameValue(at->second, value)) return;
    if (!db_) {
        values_.insert_or_assign(key, value);
        return;
    }
    begin();
    std::string failure;
    int rc = upsert(statements_->upsert.stmt, key, value, failure);
    if (rc == SQLITE_DONE) {
        values_.insert_or_assign(key, value);
        return;
    }
    if (meansDiskRefused(rc)) {
        values_.insert_or_assign(key, value);
        stopWriting(failure);
        return;
    }
    warn("store: write of \"%s\" failed (%s)", key.c_str(), sqlite3_errmsg(db_));
    // Some failures take the whole transaction back with them.
    if (inTransaction_ && sqlite3_get_autocommit(db_)) {
        inTransaction_ = false;
        resync();
    }
}

int SqliteStore::getInt(const std::string& key, int fallback) {
    auto* v = find(key);
    return v ? storevalue::toInt(*v, fallback) : fallback;
}
bool SqliteStore::getBool(const std::string& key, bool fallback) {
    auto* v = find(key);
    return v ? storevalue::toBool(*v, fallback) : fallback;
}
float SqliteStore::getFloat(const std::string& key, float fallback) {
    auto* v = find(key);
    return v ? float(storevalue::toDouble(*v, fallback)) : fallback;
}
double SqliteStore::getDouble(const std::string& key, double fallback) {
    auto* v = find(key);
    return v ? storevalue::toDouble(*v, fallback) : fallback;
}
std::string SqliteStore::getString(const std::string& key, const std::string& fallback) {
    auto* v = find(key);
    return v ? storevalue::toString(*v) : fallback;
}

void SqliteStore::setInt(const std::string& key, int value) { write(key, value); }
void SqliteStore::setBool(const std::string& key, bool value) { write(key, value); }
void SqliteStore::setFloat(const std::string& key, float value) { write(key, value); }
void SqliteStore::setDouble(const std::string& key, double value) { write(key, value); }
void SqliteStore::setString(const std::string& key, const std::string& value) { write(key, value); }

std::map<std::string, Store::Value> SqliteStore::all() {
    catchUp();
    return {values_.begin(), values_.end()};
}

} // namespace engine

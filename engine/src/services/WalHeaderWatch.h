#pragma once
// Tells, without a system call, whether any connection may have committed to a WAL database since
// the last look: every commit rewrites the header of the database's shared-memory index (the
// "-shm" file, which SQLite maps into each process), so an unchanged header means an unchanged
// database. A header that changed says only "maybe" (a checkpoint rewrites it too); the data
// version answers for sure. Private to the SQLite store; engine thread only.
#include <array>

struct sqlite3;

namespace engine {

class WalHeaderWatch {
public:
    // Watches db's main database (nothing when db is null).
    explicit WalHeaderWatch(sqlite3* db = nullptr) : db_(db) {}
    // True unless the header is the one last remembered; also true when it cannot be seen (no
    // shared index, nothing remembered yet), so that the caller asks the database instead.
    bool changed() const;
    // Remembers the header as it is now. Call before asking the database, so that a commit made
    // while it is asked changes the header again and is not missed.
    void remember();
    // The next changed() is true.
    void forget() { known_ = false; }

private:
    // Both copies of the index header (the reader's and the writer's), 48 bytes each.
    using Header = std::array<unsigned char, 96>;
    bool look(Header& out) const;

    sqlite3* db_;
    Header seen_{};
    bool known_ = false;
};

} // namespace engine

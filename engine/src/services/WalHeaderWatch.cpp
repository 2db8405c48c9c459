#include "WalHeaderWatch.h"

#include <sqlite3.h>

namespace engine {
namespace {
// The size of one region of the shared index, fixed by the WAL format.
constexpr int kIndexRegion = 32768;
} // namespace

bool WalHeaderWatch::look(Header& out) const {
    if (!db_) return false;
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return false;
    const sqlite3_io_methods* io = file->pMethods;
    if (io->iVersion < 2 || !io->xShmMap) return false;
    // Without extending, this hands back the region SQLite already mapped (and maps nothing new).
    volatile void* region = nullptr;
    if (io->xShmMap(file, 0, kIndexRegion, 0, &region) != SQLITE_OK || !region) return false;
    // Another process may be writing it right now: a torn copy only reads as "changed".
    const volatile unsigned char* header = static_cast<const volatile unsigned char*>(region);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = header[i];
    return true;
}

bool WalHeaderWatch::changed() const {
    Header now;
    return !known_ || !look(now) || now != seen_;
}

void WalHeaderWatch::remember() { known_ = look(seen_); }

} // namespace engine

#pragma once
// SQLite's default file layer with a count of the calls on open files that go to the operating
// system (reads, writes, syncs, sizes, file and shared-memory locks, opens and closes), so that a
// test can see an operation leave the files alone. It becomes the default file layer while it
// lives, so a store opened meanwhile goes through it. One at a time; tests only.
#include <sqlite3.h>

class CountingVfs {
public:
    CountingVfs() : real_(sqlite3_vfs_find(nullptr)), vfs_(*real_) {
        installed_ = this;
        vfs_.zName = "counting";
        vfs_.szOsFile = int(sizeof(File)) + real_->szOsFile;
        vfs_.xOpen = &open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~CountingVfs() {
        sqlite3_vfs_unregister(&vfs_);
        installed_ = nullptr;
    }
    CountingVfs(const CountingVfs&) = delete;
    CountingVfs& operator=(const CountingVfs&) = delete;

    // Calls that reached the operating system's files since the last reset.
    unsigned long calls() const { return calls_; }
    void reset() { calls_ = 0; }

private:
    // The real file lives right behind this one in the block SQLite allocates.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };
    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
    static const sqlite3_io_methods* io(sqlite3_file* f) { return real(f)->pMethods; }
    static void count() { ++installed_->calls_; }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
        File* file = reinterpret_cast<File*>(f);
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        file->base.pMethods = nullptr;
        count();
        int rc = installed_->real_->xOpen(installed_->real_, name, file->real, flags, outFlags);
        if (file->real->pMethods) file->base.pMethods = &methods_;
        return rc;
    }
    static int close(sqlite3_file* f) { count(); return io(f)->xClose(real(f)); }
    static int read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) { count(); return io(f)->xRead(real(f), p, n, at); }
    static int write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) { count(); return io(f)->xWrite(real(f), p, n, at); }
    static int truncate(sqlite3_file* f, sqlite3_int64 size) { count(); return io(f)->xTruncate(real(f), size); }
    static int sync(sqlite3_file* f, int flags) { count(); return io(f)->xSync(real(f), flags); }
    static int fileSize(sqlite3_file* f, sqlite3_int64* size) { count(); return io(f)->xFileSize(real(f), size); }
    static int lock(sqlite3_file* f, int level) { count(); return io(f)->xLock(real(f), level); }
    static int unlock(sqlite3_file* f, int level) { count(); return io(f)->xUnlock(real(f), level); }
    static int reserved(sqlite3_file* f, int* out) { count(); return io(f)->xCheckReservedLock(real(f), out); }
    static int control(sqlite3_file* f, int op, void* arg) { return io(f)->xFileControl(real(f), op, arg); }
    static int sectorSize(sqlite3_file* f) { return io(f)->xSectorSize(real(f)); }
    static int characteristics(sqlite3_file* f) { return io(f)->xDeviceCharacteristics(real(f)); }
    // Mapping a region already mapped is a look at memory; growing one is counted by its lock.
    static int shmMap(sqlite3_file* f, int region, int size, int extend, void volatile** p) {
        return io(f)->xShmMap(real(f), region, size, extend, p);
    }
    static int shmLock(sqlite3_file* f, int offset, int n, int flags) { count(); return io(f)->xShmLock(real(f), offset, n, flags); }
    static void shmBarrier(sqlite3_file* f) { io(f)->xShmBarrier(real(f)); }
    static int shmUnmap(sqlite3_file* f, int deleteFlag) { count(); return io(f)->xShmUnmap(real(f), deleteFlag); }
    static int fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** p) { return io(f)->xFetch(real(f), at, n, p); }
    static int unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return io(f)->xUnfetch(real(f), at, p); }

    static constexpr sqlite3_io_methods methods_{3, &close, &read, &write, &truncate, &sync, &fileSize, &lock, &unlock,
                                                 &reserved, &control, &sectorSize, &characteristics, &shmMap, &shmLock,
                                                 &shmBarrier, &shmUnmap, &fetch, &unfetch};
    static inline CountingVfs* installed_ = nullptr;

    sqlite3_vfs* real_;
    sqlite3_vfs vfs_;
    unsigned long calls_ = 0;
};

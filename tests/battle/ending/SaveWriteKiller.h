#pragma once

// Kills the process at its n-th write to any SQLite file, for tests that prove what a save holds when
// the game dies in the middle of saving. A wrapping file system installed as SQLite's default counts
// every write that reaches a file (database and write-ahead log alike) and raises SIGKILL just before
// the chosen one, so the write never happens, as when the player's phone cuts the game off. Install it
// in a forked child before anything opens a database there.

#include <sqlite3.h>

#include <signal.h>

#include <cstring>

namespace dg::test {

class SaveWriteKiller {
public:
    // Becomes SQLite's default file system of this process; counting starts at KillAt.
    static void Install() {
        sqlite3_initialize();
        sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
        State& s = S();
        s.real = real;
        s.vfs = *real;
        s.vfs.zName = "dg-save-write-killer";
        s.vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        s.vfs.xOpen = &Open;
        sqlite3_vfs_register(&s.vfs, 1);
    }
    // The write numbered `n` (from 1, counted from now) kills the process; 0 kills none.
    static void KillAt(int n) {
        S().writes = 0;
        S().killAt = n;
    }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };
    struct State {
        sqlite3_vfs vfs{};
        sqlite3_vfs* real = nullptr;
        int writes = 0;
        int killAt = 0;
    };
    static State& S() {
        static State state;
        return state;
    }
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        File* f = reinterpret_cast<File*>(file);
        f->real = reinterpret_cast<sqlite3_file*>(f + 1);
        std::memset(f->real, 0, static_cast<std::size_t>(S().real->szOsFile));
        const int rc = S().real->xOpen(S().real, name, f->real, flags, outFlags);
        f->base.pMethods = f->real->pMethods != nullptr ? &Methods() : nullptr;
        return rc;
    }
    static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        State& s = S();
        if (s.killAt > 0 && ++s.writes == s.killAt) {
            ::raise(SIGKILL);
        }
        return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
    }
    static const sqlite3_io_methods& Methods() {
        static const sqlite3_io_methods methods = {
            3,
            [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); },
            [](sqlite3_file* f, void* d, int n, sqlite3_int64 o) {
                return Real(f)->pMethods->xRead(Real(f), d, n, o);
            },
            &Write,
            [](sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); },
            [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); },
            [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); },
            [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xLock(Real(f), lock); },
            [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xUnlock(Real(f), lock); },
            [](sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); },
            [](sqlite3_file* f, int op, void* arg) {
                return Real(f)->pMethods->xFileControl(Real(f), op, arg);
            },
            [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
            [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
            [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
                return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
            },
            [](sqlite3_file* f, int offset, int n, int flags) {
                return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
            },
            [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
            [](sqlite3_file* f, int remove) { return Real(f)->pMethods->xShmUnmap(Real(f), remove); },
            [](sqlite3_file* f, sqlite3_int64 o, int n, void** out) {
                return Real(f)->pMethods->xFetch(Real(f), o, n, out);
            },
            [](sqlite3_file* f, sqlite3_int64 o, void* p) {
                return Real(f)->pMethods->xUnfetch(Real(f), o, p);
            },
        };
        return methods;
    }
};

}  // namespace dg::test

#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace dg {

// Holds a data folder for one running game. The save and the preferences keep what they read in
// memory, so a second game on the same folder would write over the first one's changes without a
// word; the second one is refused instead. The lock is the kernel's (flock on the folder itself), so
// it ends with the process however the process ends, and nothing is left behind to clean up.
//
// Only the game takes it. The backend operator command works on the backend's database alone and
// meets a running game through SQLite's own locking, so it stays usable while the game runs.
class DataDirLock {
public:
    // The lock, or nothing with `error` set ("the game is already running on DIR").
    static std::unique_ptr<DataDirLock> Acquire(const std::filesystem::path& dataDir, std::string& error);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

private:
    explicit DataDirLock(int fd) : m_fd(fd) {}

    int m_fd = -1;
};

}  // namespace dg

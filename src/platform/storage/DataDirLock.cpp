/*
 * Takes an exclusive flock on the data folder without waiting, and returns an object whose open
 * descriptor keeps the lock until it is destroyed.
 */
#include "platform/storage/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dg {

std::unique_ptr<DataDirLock> DataDirLock::Acquire(const std::filesystem::path& dataDir, std::string& error) {
    // Close-on-exec keeps a program started by the game from inheriting the descriptor, and the
    // lock with it.
    const int fd = ::open(dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open " + dataDir.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    int rc = 0;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved first, because close may overwrite errno.
        const int why = errno;
        ::close(fd);
        error = why == EWOULDBLOCK ? "the game is already running on the data folder " + dataDir.string()
                                   : "cannot lock " + dataDir.string() + ": " + std::strerror(why);
        return nullptr;
    }
    return std::unique_ptr<DataDirLock>(new DataDirLock(fd));
}

DataDirLock::~DataDirLock() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

}  // namespace dg

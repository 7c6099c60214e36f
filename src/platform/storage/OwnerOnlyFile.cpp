#include "platform/storage/OwnerOnlyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace dg {
namespace {

constexpr std::array<const char*, 4> NAMES = {"", "-wal", "-shm", "-journal"};

std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix) {
    std::filesystem::path out = path;
    out += suffix;
    return out;
}

// A descriptor that closes itself.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

enum class Opened { Regular, Absent, Refused };

// Opens an existing file without following a link (non-blocking, so a FIFO planted under the name
// does not hang the game) and makes sure it is a regular file.
Opened OpenExisting(const std::filesystem::path& path, Fd& out, std::string& error) {
    out.fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (out.fd < 0) {
        if (errno == ENOENT) {
            return Opened::Absent;
        }
        error = errno == ELOOP
                    ? path.string() + " is a symbolic link; the game follows no links in its data folder"
                    : "cannot open " + path.string() + ": " + std::strerror(errno);
        return Opened::Refused;
    }
    struct stat st {};
    if (::fstat(out.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = path.string() + " is not a regular file";
        return Opened::Refused;
    }
    return Opened::Regular;
}

// Opens `path` and each of its sidecars in turn and hands each to `visit(file, fd, opened)`; stops with
// false at the first refusal, or when `visit` returns false.
template <class Visit>
bool EachFile(const std::filesystem::path& path, std::string& error, const Visit& visit) {
    for (const char* suffix : NAMES) {
        const std::filesystem::path file = WithSuffix(path, suffix);
        Fd fd;
        const Opened opened = OpenExisting(file, fd, error);
        if (opened == Opened::Refused || !visit(file, fd, opened)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool OwnerOnlyFile::Check(const std::filesystem::path& path, bool create, std::string& error) {
    bool raced = false;
    const bool ok = EachFile(path, error, [&](const std::filesystem::path& file, Fd& fd, Opened opened) {
        if (opened != Opened::Absent || file != path) {
            return true;
        }
        if (!create) {
            error = path.string() + " does not exist";
            return false;
        }
        // Made owner-only from its first moment; O_EXCL so that nothing planted in the meantime is
        // taken over.
        fd.fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd.fd < 0) {
            raced = errno == EEXIST;
            error = "cannot create " + file.string() + ": " + std::strerror(errno);
            return false;
        }
        // The umask may have taken bits away, never added any; put back exactly owner read and write.
        ::fchmod(fd.fd, 0600);
        return true;
    });
    // Something appeared under the name meanwhile: it is checked like any existing file.
    return ok || (raced && Check(path, false, error));
}

bool OwnerOnlyFile::Tighten(const std::filesystem::path& path, std::string& error) {
    return EachFile(path, error, [&](const std::filesystem::path& file, Fd& fd, Opened opened) {
        struct stat st {};
        if (opened == Opened::Regular && ::fstat(fd.fd, &st) == 0 && (st.st_mode & 07777) != 0600 &&
            ::fchmod(fd.fd, 0600) != 0) {
            error = "cannot make " + file.string() + " owner-only: " + std::strerror(errno);
            return false;
        }
        return true;
    });
}

bool OwnerOnlyFile::Prepare(const std::filesystem::path& path, bool create, std::string& error) {
    return Check(path, create, error) && Tighten(path, error);
}

std::optional<std::string> OwnerOnlyFile::Problem(const std::filesystem::path& path) {
    std::string error;
    if (EachFile(path, error, [](const std::filesystem::path&, Fd&, Opened) { return true; })) {
        return std::nullopt;
    }
    return error;
}

}  // namespace dg

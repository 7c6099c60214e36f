#include "platform/util/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dg {

RegularFile::Result RegularFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    Result result;
    const std::string name = path.string();
    // Non-blocking, so that opening a FIFO nobody writes to returns at once; the type check below then
    // refuses it. A regular file reads the same either way.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        result.error = "cannot read " + name + ": " + std::strerror(errno);
        return result;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        result.error = name + " is not a regular file";
        return result;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        ::close(fd);
        result.error = name + " is larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    }
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            result.error = "cannot read " + name + ": " + std::strerror(error);
            return result;
        }
        if (n == 0) {
            break;
        }
        // The file may grow while it is read; the limit holds all the same.
        if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            result.error = name + " is larger than " + std::to_string(maxBytes) + " bytes";
            return result;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    result.text = std::move(text);
    return result;
}

}  // namespace dg

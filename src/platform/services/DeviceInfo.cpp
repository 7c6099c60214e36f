/*
 * Asks the system for its names once, at construction, and for free space on each call unless a
 * value was set.
 */
#include "platform/services/DeviceInfo.h"

#include <sys/statvfs.h>
#include <sys/utsname.h>

#include <limits>
#include <system_error>

namespace dg {

namespace {

constexpr const char* UNKNOWN = "Unknown";

}  // namespace

DeviceInfo::DeviceInfo(std::filesystem::path dataFolder) : m_dataFolder(std::move(dataFolder)) {
    utsname names{};
    if (uname(&names) == 0) {
        m_operatingSystem = std::string(names.sysname) + " " + names.release + " " + names.machine;
        m_deviceName = names.nodename;
    }
    // Reached empty when uname fails, so callers get a readable word either way.
    if (m_operatingSystem.empty()) {
        m_operatingSystem = UNKNOWN;
    }
    if (m_deviceName.empty()) {
        m_deviceName = UNKNOWN;
    }
}

std::optional<std::int64_t> DeviceInfo::FreeStorageMB() const {
    if (m_freeStorageMB) {
        return m_freeStorageMB;
    }
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(m_dataFolder, error);
    if (error) {
        return std::nullopt;
    }
    // Climbs until something exists: with /data/save missing, /data is measured. A path that is
    // its own parent is the root, where the climb must stop.
    while (!std::filesystem::exists(folder, error)) {
        if (!folder.has_parent_path() || folder.parent_path() == folder) {
            return std::nullopt;
        }
        folder = folder.parent_path();
    }
    struct statvfs stats {};
    if (statvfs(folder.c_str(), &stats) != 0 || stats.f_frsize == 0) {
        return std::nullopt;
    }
    // Blocks free to an unprivileged writer, turned into megabytes without overflowing on a large
    // disk: whole megabytes' worth of blocks first, then the remainder.
    constexpr unsigned long long MIB = 1024ULL * 1024ULL;
    const unsigned long long blocks = stats.f_bavail;
    const unsigned long long blockSize = stats.f_frsize;
    // With 2,621,440 blocks of 4096 bytes, the quotient 2 gives 8192 and the remainder 524,288
    // gives 2048, together 10,240 MB.
    const unsigned long long megabytes = (blocks / MIB) * blockSize + (blocks % MIB) * blockSize / MIB;
    constexpr auto MAX = static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(megabytes > MAX ? MAX : megabytes);
}

}  // namespace dg

/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with all its
 * contents when the object dies, so it must outlive whatever still uses that path.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace dg::bench {

// A data folder of its own for one benchmark's platform, removed afterwards.
class BenchTempFolder {
public:
    explicit BenchTempFolder(const char* prefix) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        // mkdtemp writes over the six X's in place, so it needs a mutable string; on failure
        // Path() stays empty.
        const char* made = ::mkdtemp(pattern.data());
        if (made != nullptr) {
            m_dir = made;
        }
    }
    ~BenchTempFolder() {
        if (!m_dir.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(m_dir, ec);
        }
    }
    BenchTempFolder(const BenchTempFolder&) = delete;
    BenchTempFolder& operator=(const BenchTempFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& Path() const { return m_dir; }

private:
    std::filesystem::path m_dir;
};

}  // namespace dg::bench

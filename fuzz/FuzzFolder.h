#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace dg::fuzz {

// A fresh folder for a fuzz target's files, in memory where the machine has it: each input writes
// and syncs files, which on a disk would be most of the time spent.
inline std::filesystem::path MakeFolder(const std::string& name) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / ("dg-fuzz-" + name + "-XXXXXX")).string();
    const char* made = ::mkdtemp(pattern.data());
    if (made == nullptr) {
        std::abort();
    }
    return made;
}

}  // namespace dg::fuzz

#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace dg {

// Reads a file that someone named on the command line (a run hand-over, a scenario). Only a regular
// file is read, and only up to a limit: a FIFO or a terminal would block the game, a device such as
// /dev/zero would never end, and a folder would read as nothing at all.
class RegularFile {
public:
    struct Result {
        std::optional<std::string> text;
        std::string error;  // "PATH is not a regular file", ... when there is no text

        [[nodiscard]] bool Ok() const { return text.has_value(); }
    };

    static Result Read(const std::filesystem::path& path, std::size_t maxBytes);
};

}  // namespace dg

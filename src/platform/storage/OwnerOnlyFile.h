#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace dg {

// The files of the data folder hold the account's login identifier and the player's progress. None is
// ever reached through a symbolic link (a dangling link would carry the identifier out of the folder,
// a link to another file would let a mode change land on that file), each is made with
// O_CREAT | O_EXCL | O_NOFOLLOW, and its mode is set through the open descriptor, never by name.
// The SQLite sidecars beside a file ("-wal", "-shm", "-journal") are held to the same rules.
class OwnerOnlyFile {
public:
    // Refuses a link or anything but a regular file at `path` or its sidecars; makes `path` empty at
    // 0600 when it is absent and `create` is set. Changes no mode of an existing file. False with
    // `error` set when refused, or when `path` is absent and may not be made.
    static bool Check(const std::filesystem::path& path, bool create, std::string& error);
    // Sets `path` and its existing sidecars to 0600, each through a descriptor opened without
    // following links.
    static bool Tighten(const std::filesystem::path& path, std::string& error);
    // Check, then Tighten.
    static bool Prepare(const std::filesystem::path& path, bool create, std::string& error);
    // "PATH is a symbolic link" (or not a regular file) for `path` and its sidecars; nothing when each
    // is absent or a regular file.
    static std::optional<std::string> Problem(const std::filesystem::path& path);
};

}  // namespace dg

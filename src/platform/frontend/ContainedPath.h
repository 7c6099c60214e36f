#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dg {

// A file named by a relative path inside one folder of the game's data (art named by a manifest, a sound
// named by its clip key). Whatever the name says, the file read is inside that folder: an absolute path,
// a ".." part, or a link leading out is refused, so a listed name can never reach another file of the
// machine.
class ContainedPath {
public:
    // A folder of the game's data: $DG_DATA_DIR/<name> when that variable is set (an installed copy),
    // else <name> in the source tree's data/.
    [[nodiscard]] static std::filesystem::path DataFolder(std::string_view name);
    // Why the name is refused before any file is looked at, or empty when it may be resolved.
    [[nodiscard]] static std::string Refusal(std::string_view relative);
    // The existing file the name leads to, with every link followed, when it lies inside `folder`;
    // otherwise nothing, and `why` says what was wrong (empty when the file simply is not there).
    [[nodiscard]] static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& folder,
                                                                      std::string_view relative,
                                                                      std::string& why);
};

}  // namespace dg

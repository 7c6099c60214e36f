#include "platform/frontend/ContainedPath.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#ifndef DG_DATA_DIR
#define DG_DATA_DIR "data"
#endif

namespace dg {

namespace fs = std::filesystem;

fs::path ContainedPath::DataFolder(std::string_view name) {
    const char* env = std::getenv("DG_DATA_DIR");
    const fs::path base = env != nullptr && *env != '\0' ? env : DG_DATA_DIR;
    return base / name;
}

std::string ContainedPath::Refusal(std::string_view relative) {
    if (relative.empty()) {
        return "no file is named";
    }
    if (relative.find('\0') != std::string_view::npos) {
        return "the name holds a NUL byte";
    }
    if (relative.front() == '/' || relative.front() == '\\' || fs::path(relative).has_root_name()) {
        return "an absolute path is not allowed";
    }
    for (const fs::path& part : fs::path(relative)) {
        if (part == "..") {
            return "a \"..\" part is not allowed";
        }
    }
    // A backslash reads as a plain name character here but as a separator elsewhere: keep names portable.
    if (relative.find('\\') != std::string_view::npos) {
        return "a backslash is not allowed";
    }
    return {};
}

std::optional<fs::path> ContainedPath::Resolve(const fs::path& folder, std::string_view relative,
                                               std::string& why) {
    why = Refusal(relative);
    if (!why.empty()) {
        return std::nullopt;
    }
    std::error_code ec;
    const fs::path root = fs::canonical(folder, ec);
    if (ec) {
        return std::nullopt;  // no folder, so no file: not an error of the name
    }
    const fs::path file = fs::canonical(root / fs::path(relative), ec);
    if (ec) {
        return std::nullopt;
    }
    // Compare part by part: "/data/art-other" must not pass as inside "/data/art".
    if (std::mismatch(root.begin(), root.end(), file.begin(), file.end()).first != root.end()) {
        why = "it leads outside its folder";
        return std::nullopt;
    }
    if (!fs::is_regular_file(file, ec)) {
        why = "it is not a regular file";
        return std::nullopt;
    }
    return file;
}

}  // namespace dg

// The master loader: the first byte picks one of the master files, the rest is its text; the other
// files are absent. Whatever the text, the load reports its problems with file and entry and never
// throws or crashes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzFolder.h"
#include "core/master/MasterFiles.h"
#include "core/master/MasterLoader.h"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = dg::fuzz::MakeFolder("master");
    return folder;
}

std::vector<std::string> Files() {
    std::vector<std::string> files;
    for (int rare = 0; rare < static_cast<int>(dg::MasterFiles::RARE_KEYS.size()); ++rare) {
        files.push_back(dg::MasterFiles::CharFile(rare));
        files.push_back(dg::MasterFiles::WeponFile(rare));
    }
    files.emplace_back(dg::MasterFiles::ITEMS);
    files.emplace_back(dg::MasterFiles::MONSTERS);
    files.emplace_back(dg::MasterFiles::PICTURES);
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> files = Files();
    if (size == 0) {
        return 0;
    }
    const std::string& file = files[data[0] % files.size()];
    const std::filesystem::path path = Folder() / file;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    const dg::MasterLoadResult result = dg::MasterLoader::Load(Folder());
    std::filesystem::remove(path);
    // The absent files alone make the load fail; a broken one must add at least its own error.
    if (result.Ok() || result.errors.size() < files.size() - 1) {
        __builtin_trap();
    }
    for (const auto& e : result.errors) {
        if (e.file.empty() || e.message.empty()) {
            __builtin_trap();
        }
    }
    return 0;
}

/*
 * Fills one result from the activities' files, giving each file its own table while all reads add
 * to one shared error list. The reads don't depend on each other, so a failed one leaves the rest
 * to run.
 */
#include "core/content/ActivityLoader.h"

#include <string>

#include "core/content/ActivityFiles.h"
#include "core/master/MasterReader.h"

namespace dg {

namespace {

template <class T>
void ReadFile(const std::filesystem::path& dir, std::string_view name, T& out,
              std::vector<ContentError>& errors) {
    const std::string file(name);
    MasterReader::json j;
    // Parsing runs only on JSON that was read; otherwise `out` keeps its default, empty members.
    if (MasterReader::ReadFile(dir / file, file, j, errors)) {
        MasterReader(file, errors).File(j, out);
    }
}

}  // namespace

ActivityLoadResult ActivityLoader::Load(const std::filesystem::path& dir) {
    ActivityLoadResult result;
    ReadFile(dir, ActivityFiles::DUNGEONS, result.tables.dungeons, result.errors);
    ReadFile(dir, ActivityFiles::RECIPES, result.tables.recipes, result.errors);
    ReadFile(dir, ActivityFiles::GATYA, result.tables.gatya, result.errors);
    ReadFile(dir, ActivityFiles::KAITEI, result.tables.kaitei, result.errors);
    ReadFile(dir, ActivityFiles::SUIKA_SHOP, result.tables.suikaShop, result.errors);
    return result;
}

}  // namespace dg

#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dg {

// Which sprite keys have art files: the list in the art folder's manifest.tsv, one sprite per line as
// "key<TAB>file[<TAB>pixels per unit]", the file relative to the art folder. Blank lines and lines
// starting with '#' are skipped. A line that cannot be used (wrong number of fields, no key, a file name
// that could reach outside the folder, a pixels-per-unit that is not a positive number, a key listed
// twice) is refused with its reason and its key keeps the placeholder; the rest of the list still holds.
class ArtManifest {
public:
    static constexpr const char* FILE_NAME = "manifest.tsv";
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100.0f;
    static constexpr std::size_t MAX_BYTES = 1u << 20;

    struct Entry {
        std::string file;
        float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;
    };

    [[nodiscard]] static ArtManifest Parse(std::string_view text);
    // The folder's manifest; no manifest at all is an empty list and no error (the game ships no art).
    [[nodiscard]] static ArtManifest Load(const std::filesystem::path& folder);

    [[nodiscard]] const Entry* Find(std::string_view key) const;
    [[nodiscard]] std::size_t Size() const { return m_entries.size(); }
    // One line per refusal, "manifest.tsv line N: ...".
    [[nodiscard]] const std::vector<std::string>& Errors() const { return m_errors; }

private:
    std::map<std::string, Entry, std::less<>> m_entries;
    std::vector<std::string> m_errors;
};

}  // namespace dg
